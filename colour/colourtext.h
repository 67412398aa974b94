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
//   hsl(h, s%, l%)           "hsl" or "hsla" in any case, "(" straight after it; either
//   hsl(h, s%, l%, alpha)    with commas between the values,
//   hsl(h s% l%)             or with blanks between them and the alpha after a "/"
//   hsl(h s% l% / alpha)
//   oklch(L C h)             "oklch" in any case, "(" straight after it; blanks between the
//   oklch(L C h / alpha)     values, the alpha after a "/"
// where r, g and b are 0 to 255 in one to three decimal digits (leading zeros allowed, no
// sign), and spaces and tabs may stand on either side of each comma and "/" and inside the
// parentheses; where values are separated by blanks alone, at least one must stand there.
//
// The numbers of hsl() and oklch() are written as in style sheets: an optional sign, digits
// with an optional fraction or a fraction alone (5, -2.5, .5, not 5.) and an optional
// exponent (1e3, 2.5E-2). A number too large for a double finds no colour; one too small to
// tell from 0 is 0.
//   h      the hue in degrees, any number (it wraps around the circle), "deg" in any case
//          straight after it or nothing; no other angle unit
//   s%, l% saturation and lightness, a number with "%" straight after it; each is clamped
//          to 0%..100%
//   L      oklch's lightness, a number from 0 to 1 or a percentage; above 1 (100%) it is
//          white, below 0 black
//   C      oklch's chroma, a number or a percentage (100% is 0.4); below 0 it is 0
//   alpha  1 or 100% only: the colour must be opaque, as the window shows it
// The colour is the nearest 8-bit one; an oklch() colour outside sRGB is first brought in
// as style sheets do (srgbInGamut in gamut.h), losing chroma, never clipped channel by
// channel alone.
//
// Everything else finds no colour: other text or characters, a line break or a bracket out
// of place, a fourth value or a missing one, a missing "%", any other alpha, "none", a
// mix of commas and blanks in hsl(), commas in oklch(), two colours, and any text longer
// than maxColourTextLength bytes, which is refused without being read.
std::optional<Rgb> parseColour(std::string_view text);

// Far longer than any colour text with the white space a copy may bring along; a clipboard
// holding megabytes is refused at once. A caller holding a longer text may pass only its first
// maxColourTextLength + 1 bytes: the answer is the same.
inline constexpr std::size_t maxColourTextLength = 256;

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
