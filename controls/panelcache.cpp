/*
 * A proxy over the application's style draws each line-edit panel into a pixmap once, keyed on all
 * that shapes its look, and later copies it out of the shared QPixmapCache. Other elements,
 * options that are not frames, and painters under a scaling transform go to the base style
 * unchanged. The proxy is made once for each base style.
 */
#include "panelcache.h"

#include "styleproxy.h"

#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QProxyStyle>
#include <QStyleOptionFrame>
#include <bit>

namespace {

class CachedPanelStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option);
        // Under a scaling transform the copied pixels would be stretched, so such painters draw
        // the panel afresh.
        if (element != PE_PanelLineEdit || !frame || painter->transform().isScaling()) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        painter->drawPixmap(option->rect.topLeft(), panel(*frame, painter, widget));
    }

private:
    QPixmap panel(const QStyleOptionFrame &frame, QPainter *painter, const QWidget *widget) const
    {
        const qreal ratio = painter->device()->devicePixelRatioF();
        // Everything the panel's look depends on: its size, state, colours and frame; the ratio
        // by its exact bits, which needs no decimal formatting of a floating-point number.
        const QString key = QStringLiteral("tintory-panel-%1x%2-%3-%4-%5-%6-%7")
                                .arg(frame.rect.width())
                                .arg(frame.rect.height())
                                .arg(int(frame.state))
                                .arg(frame.palette.cacheKey())
                                .arg(frame.lineWidth)
                                .arg(int(frame.features))
                                .arg(std::bit_cast<quint64>(ratio));
        QPixmap cached;
        if (QPixmapCache::find(key, &cached))
            return cached;
        // The pixmap holds device pixels: a 100x24 panel at ratio 1.5 gets 150x36. With the ratio
        // set, it is drawn back at 100x24 logical size.
        cached = QPixmap(frame.rect.size() * ratio);
        cached.setDevicePixelRatio(ratio);
        cached.fill(Qt::transparent);
        // The panel is drawn from the pixmap's origin, since the key leaves out the position;
        // drawPrimitive places the copy at the option's own corner.
        QStyleOptionFrame atOrigin = frame;
        atOrigin.rect.moveTopLeft(QPoint(0, 0));
        QPainter onPixmap(&cached);
        QProxyStyle::drawPrimitive(PE_PanelLineEdit, &atOrigin, &onPixmap, widget);
        onPixmap.end();
        // The cache may drop entries when it is full; a later miss only draws the panel again.
        QPixmapCache::insert(key, cached);
        return cached;
    }
};

} // namespace

QStyle *cachedPanelStyle()
{
    return proxyOverApplicationStyle<CachedPanelStyle>();
}
