#pragma once

#include <optional>
#include <string>

class QMimeData;
namespace colour {
struct Rgb;
}

// A colour as a copy gives it: the text, for any program, and the colour itself, for those
// that take colour data. The window's copy, its drag and a pick from the command line all
// give it this way.
QMimeData *colourMimeData(const std::string &text, const colour::Rgb &colour);
void copyColourToClipboard(const std::string &text, const colour::Rgb &colour);

// The colour that data holds, as a paste or a drop takes it: colour data first, then text
// that holds exactly one colour.
std::optional<colour::Rgb> colourIn(const QMimeData *data);
