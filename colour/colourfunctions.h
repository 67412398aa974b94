#pragma once

#include "rgb.h"

#include <optional>
#include <string_view>

namespace colour {

// A colour function of style sheets, read: its nearest 8-bit sRGB colour (a colour sRGB
// cannot show brought in first, as CSS Color 4 maps it) and its alpha, from 0 to 1.
struct FunctionColour
{
    Rgb colour;
    double alpha = 1;
};

// Exactly one colour function, its name in any case with "(" straight after it and nothing
// after its ")": rgb(), rgba(), hsl(), hsla(), hwb(), lab(), lch(), oklab(), oklch() or
// color(). Nothing for any other text. The grammar is CSS Color 4's: blanks between the
// values and the alpha after a "/", or, for rgb() and hsl() alone, commas between them all
// (and then no "none"). Blanks are spaces and tabs.
std::optional<FunctionColour> readColourFunction(std::string_view text);

} // namespace colour
