/*
 * Writes an 8-bit colour as CSS text in four forms and maps the forms' names to TextForm.
 * parseColour hands reading to readColour. textFormNames must list its names in TextForm's order,
 * because textFormNamed and textFormName convert between an index and the enum.
 */
#include "colourtext.h"

#include "ascii.h"
#include "figures.h"
#include "hsl.h"
#include "oklab.h"

#include <array>
#include <cmath>

namespace colour {

namespace {

// The order is TextForm's: the index into this array is the enum's value.
constexpr std::array<std::string_view, 4> textFormNames{"hex", "rgb", "hsl", "oklch"};

} // namespace

std::optional<Rgb> parseColour(std::string_view text)
{
    return readColour(text).colour;
}

std::string cssHex(Rgb colour)
{
    constexpr char digits[] = "0123456789ABCDEF";
    std::string text = "#";
    // Each clamped component gives its high and low hex digits: 200 is 12 and 8, "C8".
    for (const int value : {colour.red, colour.green, colour.blue}) {
        const int component = clampComponent(value);
        text += digits[component / 16];
        text += digits[component % 16];
    }
    return text;
}

std::string cssRgb(Rgb colour)
{
    const Rgb in = clamped(colour);
    return "rgb(" + std::to_string(in.red) + ", " + std::to_string(in.green) + ", " +
           std::to_string(in.blue) + ")";
}

std::string cssHsl(Rgb colour)
{
    const Hsl hsl = hslOf(colour);
    // A hue of 359.5 or more rounds to 360, which is 0.
    const long hue = std::lround(hsl.hue) % 360;
    return "hsl(" + std::to_string(hue) + ", " + std::to_string(std::lround(hsl.saturation * 100)) +
           "%, " + std::to_string(std::lround(hsl.lightness * 100)) + "%)";
}

std::string cssOklch(Rgb colour)
{
    // The 8-bit colour becomes encoded sRGB, then OKLab, then its polar form.
    const Oklch oklch = oklchOf(oklabOf(srgbOf(colour)));
    // A hue of 359.995 or more rounds to 360.00, which is 0.00.
    const long long hue = std::llround(oklch.hue * 100) % 36000;
    // Lightness 0.628 becomes 6280 ten-thousandths, written "62.80" with two decimals.
    return "oklch(" + fixedPoint(std::llround(oklch.lightness * 10000), 2) + "% " +
           fixedPoint(std::llround(oklch.chroma * 10000), 4) + " " + fixedPoint(hue, 2) + ")";
}

std::string copyText(Rgb colour, std::string_view format)
{
    // An exact, case-sensitive comparison.
    return format == decimalFormat ? cssRgb(colour) : cssHex(colour);
}

std::optional<TextForm> textFormNamed(std::string_view name)
{
    // Compared in any case; the first name that matches gives the form.
    for (std::size_t i = 0; i < textFormNames.size(); ++i)
        if (equalIgnoringCase(textFormNames[i], name))
            return static_cast<TextForm>(i);
    return std::nullopt;
}

std::string_view textFormName(TextForm form)
{
    // at() throws std::out_of_range for a value outside the four forms.
    return textFormNames.at(static_cast<std::size_t>(form));
}

std::string colourText(Rgb colour, TextForm form)
{
    switch (form) {
    case TextForm::hex:
        return cssHex(colour);
    case TextForm::rgb:
        return cssRgb(colour);
    case TextForm::hsl:
        return cssHsl(colour);
    case TextForm::oklch:
        return cssOklch(colour);
    }
    // Reached only by a value outside the enumerators.
    return cssHex(colour);
}

} // namespace colour
