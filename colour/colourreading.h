#pragma once

#include "rgb.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace colour {

// Reading one colour from text, as a paste, a drop, a middle click and the command line take
// it, with the reason when there is none.
//
// A text is read when, white space around it (space, tab, CR, LF, FF, VT) aside, it is
// exactly one opaque colour of CSS Color 4, any case:
//   #RGB, #RGBA, #RRGGBB, #RRGGBBAA   and the bare six digits RRGGBB
//   rgb(), rgba()      three numbers (any sign, fractions, exponents: clamped to 0..255,
//                      then rounded, halves up) or per cents of 255; commas between them
//                      all (no mix of numbers and per cents then) or blanks and "/ alpha"
//   hsl(), hsla()      a hue, then saturation and lightness in per cent (with blanks
//                      between them also as plain numbers); clamped to 0..100%
//   hwb()              a hue, whiteness and blackness
//   lab(), lch()       CIE Lab and LCh of the D50 white, adapted to D65 (Bradford)
//   oklab(), oklch()   OKLab and its polar form
//   color(SPACE r g b) srgb, srgb-linear, display-p3, a98-rgb, prophoto-rgb, rec2020, xyz,
//                      xyz-d50, xyz-d65
//   a name             one of the 148 of CSS (cssnames.h), or "Fuschia"
//   r, g, b            the window's own decimal form: 0 to 255, one to three digits each
// A hue is a number of degrees or an angle in deg, grad, rad or turn. "none" stands for a
// component as CSS defines it (it counts as 0) in the forms with blanks. A colour outside
// sRGB is brought in as CSS Color 4 maps it (srgbInGamut, gamut.h), and the result is the
// nearest 8-bit colour. Blanks (spaces and tabs) may stand around each value, separator and
// parenthesis inside; a line break may not.
//
// A declaration copied from a style sheet gives its value: "color: #3a7bc8;",
// "background-color: rgb(0 128 255) !important;" (any property's name, "!important" and a
// ";" at the end each optional). A shorthand declaration gives the one colour among its values
// ("border: 1px solid #ccc;"); with two colours ("border-color: red blue"), or a value taken
// from elsewhere (var(), env(), attr()), it gives none, and says which.
//
// The alpha: exactly opaque is read (none given, 1, 100%, or above, which CSS clamps to 1;
// FF in hex). A colour with transparency, "transparent" and "currentcolor" are refused, each
// with its own reason, and so is any other text: other characters, two colours, CSS syntax
// beyond colours (calc(), escapes, comments), and any text longer than
// maxColourTextLength bytes, which is refused without being read. Reading takes time in
// proportion to the text.

// Far longer than any colour text with the white space a copy may bring along; a clipboard
// holding megabytes is refused at once. A caller holding a longer text may pass only its first
// maxColourTextLength + 1 bytes: the answer is the same.
inline constexpr std::size_t maxColourTextLength = 256;

// Why a text gave no colour.
enum class Refusal
{
    none,           // a colour was read
    notAColour,     // no colour, or more than one
    transparency,   // a colour with an alpha below 1
    transparent,    // the keyword "transparent"
    currentColour,  // the keyword "currentcolor", another element's colour
    tooLong,        // longer than maxColourTextLength
    severalColours, // a declaration's value holding more than one colour
    unknownValue,   // a declaration's value taken from elsewhere: var(), env(), attr()
};

struct ColourReading
{
    std::optional<Rgb> colour;
    Refusal refusal = Refusal::notAColour; // why there is no colour; none when there is one
    // With transparency: the alpha as style sheets write it ("0.5", "0"), 8-bit hex alphas
    // with the fewest decimals that give the same byte (#3A7BC880 is 0.5).
    std::string alphaText;
    // With transparency, for a caller that shows such a colour over another (blendedOver):
    // the colour itself and its alpha, from 0 to 1.
    std::optional<Rgb> translucent;
    double alpha = 1;
};

ColourReading readColour(std::string_view text);

} // namespace colour
