#include "channelscrollbar.h"

#include "styleproxy.h"

#include <QKeyEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionFocusRect>
#include <QStyleOptionSlider>

namespace {

// Keeps the scroll-bar behaviour the same whatever the desktop style: some styles jump to
// the clicked spot on a trough click, offer a context menu, or hide the bar when idle.
class TroughPagingStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        switch (hint) {
        case SH_ScrollBar_LeftClickAbsolutePosition:
        case SH_ScrollBar_MiddleClickAbsolutePosition:
        case SH_ScrollBar_ContextMenu:
        case SH_ScrollBar_Transient:
            return 0;
        default:
            return QProxyStyle::styleHint(hint, option, widget, returnData);
        }
    }
};

} // namespace

ChannelScrollBar::ChannelScrollBar(QWidget *parent) : QScrollBar(Qt::Horizontal, parent)
{
    setStyle(proxyOverApplicationStyle<TroughPagingStyle>());
    setFocusPolicy(Qt::StrongFocus);
    setContextMenuPolicy(Qt::NoContextMenu);
    setSingleStep(1);
    // The value follows the thumb only when it is let go: dragging raises Scroll,
    // letting go raises Change once more.
    setTracking(false);
    connect(this, &QAbstractSlider::valueChanged, this, &ChannelScrollBar::Change);
    connect(this, &QAbstractSlider::sliderMoved, this, &ChannelScrollBar::Scroll);
}

void ChannelScrollBar::keyPressEvent(QKeyEvent *event)
{
    // The toolkit's scroll bar swaps Left and Right (it inverts its keys for vertical bars
    // and applies that to horizontal ones too). Left and Up go towards 0, Right and Down
    // towards the maximum, Page Up and Page Down by the large change.
    const bool mirrored = isRightToLeft();
    SliderAction action = SliderNoAction;
    switch (event->key()) {
    case Qt::Key_Left:
        action = mirrored ? SliderSingleStepAdd : SliderSingleStepSub;
        break;
    case Qt::Key_Right:
        action = mirrored ? SliderSingleStepSub : SliderSingleStepAdd;
        break;
    case Qt::Key_Up:
        action = SliderSingleStepSub;
        break;
    case Qt::Key_Down:
        action = SliderSingleStepAdd;
        break;
    case Qt::Key_PageUp:
        action = SliderPageStepSub;
        break;
    case Qt::Key_PageDown:
        action = SliderPageStepAdd;
        break;
    case Qt::Key_Home:
        action = SliderToMinimum;
        break;
    case Qt::Key_End:
        action = SliderToMaximum;
        break;
    default:
        QScrollBar::keyPressEvent(event);
        return;
    }
    triggerAction(action);
    event->accept();
}

void ChannelScrollBar::paintEvent(QPaintEvent *event)
{
    QScrollBar::paintEvent(event);
    if (!hasFocus())
        return;
    // Most styles draw no focus mark on a scroll bar; keyboard users need to see one.
    QStyleOptionSlider slider;
    initStyleOption(&slider);
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect =
        style()
            ->subControlRect(QStyle::CC_ScrollBar, &slider, QStyle::SC_ScrollBarSlider, this)
            .adjusted(2, 2, -2, -2);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
}
