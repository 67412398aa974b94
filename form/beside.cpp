/*
 * Places a window of a given size beside another rectangle on a screen. It tries the left and
 * right sides in the order asked, then below and above, and takes the first place that lies wholly
 * on the screen.
 */
#include "beside.h"

#include <algorithm>
#include <array>

namespace {

// The start of a span of this length, as near as the screen's span allows to where it wants.
int within(int wanted, int length, int screenStart, int screenLength)
{
    // A span longer than the screen gets an upper bound no lower than the start, so the clamp
    // keeps a valid range: a length of 900 on a screen of 800 from 0 gives max(0, -100) = 0.
    return std::clamp(wanted, screenStart,
                      std::max(screenStart, screenStart + screenLength - length));
}

} // namespace

QPoint besidePosition(const QRect &other, const QSize &size, const QRect &screen, bool leftFirst)
{
    const int alongY = within(other.top(), size.height(), screen.top(), screen.height());
    const int alongX = within(other.left(), size.width(), screen.left(), screen.width());
    const QPoint right(other.right() + 1, alongY);
    const QPoint left(other.left() - size.width(), alongY);
    const QPoint below(alongX, other.bottom() + 1);
    const QPoint above(alongX, other.top() - size.height());
    const std::array<QPoint, 4> sides =
        leftFirst ? std::array{left, right, below, above} : std::array{right, left, below, above};
    for (const QPoint &at : sides) {
        if (screen.contains(QRect(at, size)))
            return at;
    }
    // When no side fits, the window goes to the screen edge on the side with more room,
    // overlapping the other rectangle.
    const int roomRight = screen.right() - other.right();
    const int roomLeft = other.left() - screen.left();
    const int x = roomRight >= roomLeft ? screen.right() + 1 - size.width() : screen.left();
    return {within(x, size.width(), screen.left(), screen.width()), alongY};
}
