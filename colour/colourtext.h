#pragma once

#include "readout.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace colour {

// Colour text, in and out: what a paste or a drop of text sets, and what a copy gives.
//
// A text is taken when, white space around it (space, tab, CR, LF, FF, VT) aside, it is
// exactly one of:
//   #RRGGBB, RRGGBB, #RGB    hex digits in either case; #RGB stands for #RRGGBB
//   rgb(r, g, b)             "rgb" in any case, "(" straight after it
//   r, g, b                  the window's own decimal form, its leading space optional
//   a name                   one of the sixteen the window shows, in any case, or "Fuchsia"
// where r, g and b are 0 to 255 in one to three decimal digits (leading zeros allowed, no
// sign), and spaces and tabs may stand on either side of each comma and inside the
// parentheses. Everything else finds no colour: other text or characters, a line break or a
// bracket out of place, a fourth value or a missing one, two colours, and any text longer
// than maxColourTextLength bytes, which is refused without being read.
std::optional<Rgb> parseColour(std::string_view text);

// Far longer than any colour text with the white space a copy may bring along; a clipboard
// holding megabytes is refused at once. A caller holding a longer text may pass only its first
// maxColourTextLength + 1 bytes: the answer is the same.
inline constexpr std::size_t maxColourTextLength = 256;

// The two forms a copy gives. Each component is first clamped to 0..255, as the swatch is,
// so both always parse back to the same colour.
std::string cssHex(Rgb colour); // "#RRGGBB", uppercase, always six digits
std::string cssRgb(Rgb colour); // "rgb(r, g, b)"

// The form to copy for the format box's text: cssRgb when it reads exactly
// decimalFormat ("Decimal RGB"), cssHex for any other text.
std::string copyText(Rgb colour, std::string_view format);

} // namespace colour
