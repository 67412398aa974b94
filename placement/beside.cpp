#include "beside.h"

#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <array>
#include <utility>

namespace {

// The start of a span of this length, as near as the screen's span allows to where it wants.
int within(int wanted, int length, int screenStart, int screenLength)
{
    return std::clamp(wanted, screenStart,
                      std::max(screenStart, screenStart + screenLength - length));
}

// The four places beside the other window, in the order they are tried.
std::array<QPoint, 4> placesBeside(const QRect &other, const QSize &size, const QRect &screen,
                                   bool leftFirst)
{
    const int alongY = within(other.top(), size.height(), screen.top(), screen.height());
    const int alongX = within(other.left(), size.width(), screen.left(), screen.width());
    const QPoint right(other.right() + 1, alongY);
    const QPoint left(other.left() - size.width(), alongY);
    const QPoint below(alongX, other.bottom() + 1);
    const QPoint above(alongX, other.top() - size.height());
    return leftFirst ? std::array{left, right, below, above}
                     : std::array{right, left, below, above};
}

} // namespace

QPoint besidePositionClear(const QRect &other, const QList<QRect> &open, const QSize &size,
                           const QRect &screen, bool leftFirst)
{
    if (open.isEmpty())
        return besidePosition(other, size, screen, leftFirst);
    QList<QRect> taken{other};
    taken += open;
    for (const QRect &next : taken) {
        for (const QPoint &at : placesBeside(next, size, screen, leftFirst)) {
            const QRect place(at, size);
            const bool clear = std::none_of(taken.begin(), taken.end(), [&](const QRect &window) {
                return window.intersects(place);
            });
            if (clear && screen.contains(place))
                return at;
        }
    }
    return besidePosition(other, size, screen, leftFirst);
}

namespace {

QMargins drawnMargins(const QWidget *window)
{
    const QWindow *handle = window->windowHandle();
    if (handle && window->isVisible())
        return handle->frameMargins();
    const QRect frame = window->frameGeometry();
    const QRect inside = window->geometry();
    return {inside.left() - frame.left(), inside.top() - frame.top(),
            frame.right() - inside.right(), frame.bottom() - inside.bottom()};
}

// Moves a window so that its frame, of these margins, has its corner at this point. Once the
// window exists, by where its inside goes, so that the frame Qt last saw for it plays no part.
void moveFrameTo(QWidget *window, const QPoint &at, const QMargins &margins)
{
    if (!window->testAttribute(Qt::WA_WState_Created)) {
        window->move(at); // placed by its frame when first shown
        return;
    }
    const QPoint inside = at + QPoint(margins.left(), margins.top());
    window->move(inside + window->pos() - window->geometry().topLeft());
}

} // namespace

QRect drawnFrame(const QWidget *window)
{
    return window->geometry().marginsAdded(drawnMargins(window));
}

void placeBeside(QWidget *view, QWidget *window, const QList<QRect> &open)
{
    view->adjustSize();
    const QRect windowFrame = drawnFrame(window);
    // A view about to open has no frame: the window manager gives it one like the window's.
    const QMargins margins = drawnMargins(window);
    const QSize outer = view->size().grownBy(margins);
    const QRect screen = window->screen()->availableGeometry();
    const bool leftFirst = window->layoutDirection() == Qt::RightToLeft;
    const QPoint at = besidePositionClear(windowFrame, open, outer, screen, leftFirst);
    const std::optional<BesideTogether> together =
        QRect(at, outer).intersects(windowFrame)
            ? besideTogether(windowFrame, outer, screen, leftFirst)
            : std::nullopt;
    if (together) {
        moveFrameTo(window, together->windowAt, margins);
        moveFrameTo(view, together->besideAt, margins);
    } else {
        moveFrameTo(view, at, margins);
    }
}

QPoint besidePosition(const QRect &other, const QSize &size, const QRect &screen, bool leftFirst)
{
    const int alongY = within(other.top(), size.height(), screen.top(), screen.height());
    const int alongX = within(other.left(), size.width(), screen.left(), screen.width());
    const QPoint right(other.right() + 1, alongY);
    const QPoint left(other.left() - size.width(), alongY);
    const QPoint below(alongX, other.bottom() + 1);
    const QPoint above(alongX, other.top() - size.height());
    // Right and left need the room across, below and above the room down; along the other
    // way the window is kept on the screen, from its top or left edge when it is larger.
    const std::array<std::pair<QPoint, bool>, 4> besides{
        {{right, true}, {left, true}, {below, false}, {above, false}}};
    const auto fits = [&](const QPoint &at, bool across) {
        return across ? at.x() >= screen.left() && at.x() + size.width() <= screen.right() + 1
                      : at.y() >= screen.top() && at.y() + size.height() <= screen.bottom() + 1;
    };
    const std::array<int, 4> order = leftFirst ? std::array{1, 0, 2, 3} : std::array{0, 1, 2, 3};
    for (int side : order) {
        const auto &[at, across] = besides[std::size_t(side)];
        if (fits(at, across))
            return at;
    }
    const int roomRight = screen.right() - other.right();
    const int roomLeft = other.left() - screen.left();
    const int x = roomRight >= roomLeft ? screen.right() + 1 - size.width() : screen.left();
    return {within(x, size.width(), screen.left(), screen.width()), alongY};
}

std::optional<BesideTogether> besideTogether(const QRect &window, const QSize &size,
                                             const QRect &screen, bool leftFirst)
{
    if (window.width() + size.width() > screen.width())
        return std::nullopt;
    const int alongY = within(window.top(), size.height(), screen.top(), screen.height());
    // Leftwards for the other on the right, rightwards for it on the left.
    const int toLeft = std::max(0, window.right() + size.width() - screen.right());
    const int toRight = std::max(0, screen.left() + size.width() - window.left());
    const bool onRight = leftFirst ? toLeft < toRight : toLeft <= toRight;
    const QRect moved = window.translated(onRight ? -toLeft : toRight, 0);
    const QPoint besideAt =
        onRight ? QPoint(moved.right() + 1, alongY) : QPoint(moved.left() - size.width(), alongY);
    return BesideTogether{moved.topLeft(), besideAt};
}
