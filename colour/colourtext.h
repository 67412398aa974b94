#pragma once

#include "colourreading.h"
#include "readout.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace colour {

// Colour text, in and out: what a paste or a drop of text sets, and what a copy gives.

// The colour of a text as readColour (colourreading.h) reads it, without the reason when
// there is none.
std::optional<Rgb> parseColour(std::string_view text);

// The forms a copy can give. Each component is first clamped to 0..255, as the swatch is,
// so every form parses back to the same colour (hsl and oklch as closely as their digits
// allow, below).
std::string cssHex(Rgb colour); // "#RRGGBB", uppercase, always six digits
std::string cssRgb(Rgb colour); // "rgb(r, g, b)"
// "hsl(210, 50%, 40%)": hue in whole degrees 0 to 359, saturation and lightness in whole
// per cent, each rounded to nearest; a grey is "hsl(0, 0%, l%)". Whole numbers land within
// a few units of the colour when read back, not always on it.
std::string cssHsl(Rgb colour);
// "oklch(62.80% 0.2577 29.23)": lightness in per cent with two decimals, chroma with four,
// hue in degrees with two, from 0.00 to 359.99; a grey (chroma under greyChroma, oklab.h)
// has chroma 0.0000 and hue 0.00. Read back, it gives the colour or one next to it.
std::string cssOklch(Rgb colour);

// The form to copy for the format box's text: cssRgb when it reads exactly
// decimalFormat ("Decimal RGB"), cssHex for any other text.
std::string copyText(Rgb colour, std::string_view format);

// The colour text forms by name, for choosing one outside the format box (a command line's
// "--format hex|rgb|hsl|oklch").
enum class TextForm
{
    hex,
    rgb,
    hsl,
    oklch,
};

// The form named "hex", "rgb", "hsl" or "oklch", in any case; nothing for any other name.
std::optional<TextForm> textFormNamed(std::string_view name);
// The form's name in lower case, as textFormNamed takes it.
std::string_view textFormName(TextForm form);
// The colour in that form: cssHex, cssRgb, cssHsl or cssOklch.
std::string colourText(Rgb colour, TextForm form);

} // namespace colour
