#pragma once

// --help laid out for a terminal: lines at most 80 columns wide as the terminal shows them,
// where an East Asian wide character takes two columns and a combining mark none, broken
// between words (or between two wide characters, as Chinese and Japanese break), never
// inside a colour form such as rgb(r, g, b). In a language that reads right to left, the names
// of each row of options stand isolated, so that their column holds on a terminal that orders
// a line by its letters' direction.

#include <QList>
#include <QString>
#include <utility>

namespace helptext {

inline constexpr int terminalWidth = 80;

// How many columns the text takes on a terminal.
int displayWidth(QStringView text);

// The text flowed into lines of at most `width` columns (a piece longer than that stands
// alone on its line). A line break in the text counts as a space between words, or as
// nothing between two wide characters.
QStringList flowed(const QString &text, int width);

// A paragraph of running text, or a table whose rows start with spaces and hold their
// description after a gap of two spaces or more ("  -style NAME    Draw ..."): flowed to
// the terminal's width, a row's description continuing under itself.
QString laidOut(const QString &paragraph);

// The options' table: each option's names beside its description, the descriptions in one
// column, on the next line when the names leave no room.
QString optionsTable(const QList<std::pair<QString, QString>> &rows);

} // namespace helptext
