#include "channelstrip.h"

#include "websafe.h"

#include <QPainter>
#include <QStyleOptionFocusRect>

ChannelStrip::ChannelStrip(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void ChannelStrip::showReach(const colour::ChannelReach &newReach, int now, bool webSafeOnly)
{
    reach = newReach;
    value = now;
    webSafe = webSafeOnly;
    update();
}

QSize ChannelStrip::sizeHint() const
{
    // A pixel for each value, and a frame of two for the focus.
    return {256 + 4, 18};
}

void ChannelStrip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect area = rect().adjusted(2, 2, -2, -2);
    painter.fillRect(area, palette().color(QPalette::Base));
    const int step = webSafe ? colour::unitsPerLevel : 1;
    // Right to left the strip runs as the mirrored scroll bars do: 0 at the right end.
    if (layoutDirection() == Qt::RightToLeft) {
        painter.translate(width(), 0);
        painter.scale(-1, 1);
    }
    const auto columnOf = [&](int at) { return area.left() + at * area.width() / 256; };
    for (int at = 0; at <= 255; at += step) {
        // A web-safe level stands for the values nearest it.
        const int from = webSafe ? std::max(0, at - step / 2) : at;
        const int to = webSafe ? std::min(256, at + step / 2 + 1) : at + 1;
        const colour::StripReach reached = reach[std::size_t(at)];
        const int height = reached == colour::StripReach::aaa  ? area.height()
                           : reached == colour::StripReach::aa ? area.height() / 2
                                                               : 2;
        const QColor colour = reached == colour::StripReach::aaa  ? QColor(0x1B, 0x5E, 0x20)
                              : reached == colour::StripReach::aa ? QColor(0x66, 0xBB, 0x6A)
                                                                  : QColor(0xC6, 0x28, 0x28);
        const QRect column(columnOf(from), area.bottom() + 1 - height,
                           std::max(1, columnOf(to) - columnOf(from)), height);
        painter.fillRect(column, colour);
    }
    // The bar's value: a line three pixels wide through the strip, in the window's text colour.
    const int marked = columnOf(value);
    painter.fillRect(QRect(marked - 1, area.top(), 3, area.height()),
                     palette().color(QPalette::WindowText));
    painter.setPen(palette().color(hasFocus() ? QPalette::Highlight : QPalette::Mid));
    painter.drawRect(rect().adjusted(hasFocus() ? 0 : 1, hasFocus() ? 0 : 1, -1, -1));
    if (hasFocus())
        painter.drawRect(rect().adjusted(1, 1, -2, -2));
}
