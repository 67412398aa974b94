#pragma once

// What each of the storm's actions must do to the window, worked out from the window's state
// before it and the colour core alone, never by asking the window.

#include "readout.h"
#include "websafe.h"

#include <QColor>
#include <QList>
#include <QScrollBar>
#include <QString>
#include <QStyle>
#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

class QLineEdit;
class QWidget;

namespace storm {

// What the readout is computed from.
struct Inputs
{
    std::array<int, 3> positions{};
    std::int16_t factor = 0;
    QString format;
    bool operator==(const Inputs &) const = default;
};

// What an action must leave behind, where it says.
struct Expected
{
    std::optional<QList<int>> positions;
    std::optional<bool> checked;
    std::optional<QWidget *> focus;
    std::optional<QString> format;
    std::optional<std::vector<int>> changes; // the bars' Changes, in order
    std::optional<bool> refused;             // whether the refusal shows
    QString refusal;
    std::optional<std::pair<QLineEdit *, QString>> boxText; // a text box and what it reads
    std::optional<QString> clipboardText;                   // what a copy left in the clipboard
    std::optional<QColor> clipboardColour;                  // and as colour data
    int exits = 0;                                          // how many times Exit runs
};

// The window's state that the expectations start from.
struct Before
{
    QList<int> positions;
    std::int16_t factor = 0;
    bool webSafe = false;
    QString format;
};

inline int afterPartClick(const QScrollBar *bar, QStyle::SubControl part)
{
    const int value = bar->value();
    switch (part) {
    case QStyle::SC_ScrollBarAddLine:
        return qMin(value + 1, bar->maximum());
    case QStyle::SC_ScrollBarSubLine:
        return qMax(value - 1, 0);
    case QStyle::SC_ScrollBarAddPage:
        return qMin(value + bar->pageStep(), bar->maximum());
    default:
        return qMax(value - bar->pageStep(), 0);
    }
}

inline int afterKey(const QScrollBar *bar, Qt::Key key)
{
    const int value = bar->value();
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        return qMax(value - 1, 0);
    case Qt::Key_Right:
    case Qt::Key_Down:
        return qMin(value + 1, bar->maximum());
    case Qt::Key_PageUp:
        return qMax(value - bar->pageStep(), 0);
    case Qt::Key_PageDown:
        return qMin(value + bar->pageStep(), bar->maximum());
    case Qt::Key_Home:
        return 0;
    case Qt::Key_End:
        return bar->maximum();
    default:
        return value;
    }
}

// A short click on a picture button moves every channel that can move one step, once.
inline QList<int> afterOneStep(QList<int> positions, std::int16_t factor, bool up)
{
    for (int &position : positions) {
        const auto at = static_cast<std::int16_t>(position);
        if (up && colour::canBrighten(at, factor))
            ++position;
        else if (!up && colour::canDarken(at))
            --position;
    }
    return positions;
}

// What Alt+W, Alt+M and Alt+X, or a click on their controls, must do.
inline Expected afterClicking(Qt::Key accessKey, const Before &before)
{
    Expected expected;
    if (accessKey == Qt::Key_W) {
        // Switching on takes the nearest level; switching off keeps the colour exactly.
        const bool on = !before.webSafe;
        QList<int> switched = before.positions;
        for (int &position : switched) {
            position = on ? colour::nearestLevel(static_cast<std::int16_t>(position))
                          : position * colour::unitsPerLevel;
        }
        expected.checked = on;
        expected.positions = switched;
    } else if (accessKey == Qt::Key_M) {
        QList<int> snapped = before.positions;
        if (!before.webSafe) {
            for (int &position : snapped)
                position = colour::snapToWebSafe(static_cast<std::int16_t>(position));
        }
        expected.positions = snapped;
    } else {
        expected.exits = 1;
    }
    return expected;
}

// An action that moves no bar and changes neither the mode nor the format, nor says that it
// found no colour.
inline Expected nothingMoves(const Before &before)
{
    Expected expected;
    expected.positions = before.positions;
    expected.checked = before.webSafe;
    expected.format = before.format;
    expected.changes = std::vector<int>();
    expected.refused = false;
    return expected;
}

// The one way in: the colour taken sets the bars that differ, red first, each to its nearest
// level in web-safe mode; the mode and the format stay. A way in that finds no colour
// changes nothing and says so.
inline Expected wayIn(const Before &before, const std::optional<colour::Rgb> &taken,
                      const QString &refusal)
{
    Expected expected = nothingMoves(before);
    expected.refusal = refusal;
    expected.refused = !taken;
    if (!taken)
        return expected;
    const std::array<int, 3> components{taken->red, taken->green, taken->blue};
    for (int index = 0; index < 3; ++index) {
        const int position =
            before.webSafe ? colour::nearestLevel(static_cast<std::int16_t>(components[index]))
                           : components[index];
        if (position != (*expected.positions)[index])
            expected.changes->push_back(index);
        (*expected.positions)[index] = position;
    }
    return expected;
}

// The colour the positions stand for, which the swatch shows and a copy gives.
inline colour::Rgb shownColour(const QList<int> &positions, std::int16_t factor)
{
    return {positions[0] * factor, positions[1] * factor, positions[2] * factor};
}

// What the readout must show for these inputs.
inline colour::Readout readoutOf(const Inputs &inputs)
{
    return colour::readout(static_cast<std::int16_t>(inputs.positions[0] * inputs.factor),
                           static_cast<std::int16_t>(inputs.positions[1] * inputs.factor),
                           static_cast<std::int16_t>(inputs.positions[2] * inputs.factor),
                           inputs.format.toStdString());
}

} // namespace storm
