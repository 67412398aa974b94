#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

class QWidget;

// Where a window of this outer size (frame included) goes beside another window's frame, in a
// screen's free area: on the side with room for all of it, never over the other window. The
// first of right, left, below and above that has room wins (left first where the language
// reads from the right), lined up with the other window's top or left edge as far as the
// screen lets it (a window higher or wider than the screen starts at its top or left). On a screen
// too small for the two side by side, it goes at the screen's edge on the roomier side, all of it
// on the screen, over as little of the other as it can.
QPoint besidePosition(const QRect &other, const QSize &size, const QRect &screen,
                      bool leftFirst = false);

// The same, where windows already beside it (`open`, frames) are kept clear too: the first
// place beside the other window, then beside each open one in turn, that lies on the screen
// and over none of them. Where the screen has no such place, as besidePosition.
QPoint besidePositionClear(const QRect &other, const QList<QRect> &open, const QSize &size,
                           const QRect &screen, bool leftFirst = false);

// The frame the window manager has drawn around a shown window, as it stands now. A widget's
// own frameGeometry() keeps the frame it saw when it last moved: a window shown again that the
// window manager frames only after that (it sends the frame's extents late when busy) keeps
// no frame, or a wrong one, there until it next moves.
QRect drawnFrame(const QWidget *window);

// Moves a view that is about to open beside the window, clear of the open views' frames;
// where neither side of the window has room, the window and the view move as one group
// (besideTogether), the user having asked to see both.
void placeBeside(QWidget *view, QWidget *window, const QList<QRect> &open = {});

// Where a window and another of this outer size beside it go when neither side of the window
// has room: the window moves across by the least distance that puts the other beside it, both
// whole on the screen (right first, or left first where the language reads from the right,
// when both sides ask the same). Nothing when the screen is too narrow for the two side by
// side.
struct BesideTogether
{
    QPoint windowAt;
    QPoint besideAt;
};
std::optional<BesideTogether> besideTogether(const QRect &window, const QSize &size,
                                             const QRect &screen, bool leftFirst = false);
