#pragma once

#include "rgb.h"

#include <optional>
#include <span>
#include <string_view>

namespace colour {

// One of the named colours of style sheets.
struct CssNamedColour
{
    std::string_view name; // in lower case, as CSS lists it
    Rgb colour;
};

// The 148 named colours of CSS Color 4, both spellings of grey among them ("gray",
// "darkslategrey", ...). The window's readout names only the sixteen of names.h.
std::span<const CssNamedColour> cssNamedColours();

// The colour of a CSS name given in any case, or of "Fuschia", the window's own spelling;
// nothing for any other word.
std::optional<Rgb> cssNamedColour(std::string_view name);

} // namespace colour
