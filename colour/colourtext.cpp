#include "colourtext.h"

#include "ascii.h"
#include "gamut.h"
#include "hsl.h"
#include "names.h"
#include "oklab.h"
#include "textscanner.h"

#include <array>
#include <cmath>

namespace colour {

namespace {

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isSurroundingSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSurroundingSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// The alpha of an opaque colour: any other finds no colour.
bool isOpaque(Quantity alpha)
{
    return alpha.value == (alpha.percent ? 100.0 : 1.0);
}

// ", alpha" or "/ alpha" as the separator says, or nothing at all; then the closing
// parenthesis and the end of the text.
bool takeOpaqueEnd(TextScanner &scanner, char separator)
{
    scanner.skipBlanks();
    if (scanner.take(separator)) {
        scanner.skipBlanks();
        const std::optional<Quantity> alpha = scanner.takeQuantity();
        if (!alpha || !isOpaque(*alpha))
            return false;
        scanner.skipBlanks();
    }
    return scanner.take(')') && scanner.atEnd();
}

// "#RRGGBB", "RRGGBB" or "#RGB".
std::optional<Rgb> parseHexCode(std::string_view text)
{
    const bool hash = !text.empty() && text.front() == '#';
    if (hash)
        text.remove_prefix(1);
    const bool shortForm = hash && text.size() == 3;
    if (text.size() != 6 && !shortForm)
        return std::nullopt;
    int digits[6];
    for (std::size_t i = 0; i < text.size(); ++i)
        if ((digits[i] = hexDigitValue(text[i])) < 0)
            return std::nullopt;
    if (shortForm) // each digit stands for itself twice: #3AC is #33AACC
        return Rgb{digits[0] * 17, digits[1] * 17, digits[2] * 17};
    return Rgb{digits[0] * 16 + digits[1], digits[2] * 16 + digits[3], digits[4] * 16 + digits[5]};
}

std::optional<Rgb> parseRgbFunction(std::string_view text)
{
    TextScanner scanner(text);
    if (!scanner.takeIgnoringCase("rgb") || !scanner.take('('))
        return std::nullopt;
    const std::optional<Rgb> colour = scanner.takeComponentList();
    if (!colour || !scanner.take(')') || !scanner.atEnd())
        return std::nullopt;
    return colour;
}

// The window's own " r, g, b", its leading space already trimmed.
std::optional<Rgb> parseDecimalCode(std::string_view text)
{
    TextScanner scanner(text);
    const std::optional<Rgb> colour = scanner.takeComponentList();
    if (!colour || !scanner.atEnd())
        return std::nullopt;
    return colour;
}

std::optional<Rgb> parseName(std::string_view text)
{
    const std::optional<std::string_view> code = codeOfName(text);
    if (!code)
        return std::nullopt;
    return parseHexCode(*code);
}

// Saturation and lightness after the hue, in the comma form or the blank-separated one,
// which the separator after the hue tells apart; then the end of the text.
std::optional<Hsl> takeHslAfterHue(TextScanner &scanner, double hue)
{
    const bool blanks = scanner.skipBlanks();
    const bool commas = scanner.take(',');
    if (!commas && !blanks)
        return std::nullopt;
    scanner.skipBlanks();
    const std::optional<double> saturation = scanner.takePercentage();
    if (!saturation)
        return std::nullopt;
    const bool blanksBetween = scanner.skipBlanks();
    if (commas ? !scanner.take(',') : !blanksBetween)
        return std::nullopt;
    scanner.skipBlanks();
    const std::optional<double> lightness = scanner.takePercentage();
    if (!lightness || !takeOpaqueEnd(scanner, commas ? ',' : '/'))
        return std::nullopt;
    return Hsl{hue, *saturation / 100, *lightness / 100};
}

std::optional<Rgb> parseHslFunction(std::string_view text)
{
    TextScanner scanner(text);
    if (!scanner.takeIgnoringCase("hsl"))
        return std::nullopt;
    scanner.takeIgnoringCase("a");
    if (!scanner.take('('))
        return std::nullopt;
    scanner.skipBlanks();
    const std::optional<double> hue = scanner.takeHue();
    if (!hue)
        return std::nullopt;
    const std::optional<Hsl> hsl = takeHslAfterHue(scanner, *hue);
    if (!hsl)
        return std::nullopt;
    return nearestRgb(srgbOf(*hsl));
}

// oklch()'s chroma of 100%.
constexpr double fullChroma = 0.4;

std::optional<Rgb> parseOklchFunction(std::string_view text)
{
    TextScanner scanner(text);
    if (!scanner.takeIgnoringCase("oklch") || !scanner.take('('))
        return std::nullopt;
    scanner.skipBlanks();
    const std::optional<Quantity> lightness = scanner.takeQuantity();
    if (!lightness || !scanner.skipBlanks())
        return std::nullopt;
    const std::optional<Quantity> chroma = scanner.takeQuantity();
    if (!chroma || !scanner.skipBlanks())
        return std::nullopt;
    const std::optional<double> hue = scanner.takeHue();
    if (!hue || !takeOpaqueEnd(scanner, '/'))
        return std::nullopt;
    const Oklch colour{lightness->percent ? lightness->value / 100 : lightness->value,
                       chroma->percent ? chroma->value / 100 * fullChroma : chroma->value, *hue};
    return nearestRgb(srgbInGamut(colour));
}

// A whole number of hundredths (or other units) as decimal text: 6280 with two decimals is
// "62.80".
std::string fixedPoint(long long units, int decimals)
{
    const std::string sign = units < 0 ? "-" : "";
    std::string digits = std::to_string(std::llabs(units));
    if (digits.size() <= static_cast<std::size_t>(decimals))
        digits.insert(0, decimals + 1 - digits.size(), '0');
    digits.insert(digits.size() - decimals, 1, '.');
    return sign + digits;
}

constexpr std::array<std::string_view, 4> textFormNames{"hex", "rgb", "hsl", "oklch"};

} // namespace

std::optional<Rgb> parseColour(std::string_view text)
{
    if (text.size() > maxColourTextLength)
        return std::nullopt;
    const std::string_view core = trimmed(text);
    // The forms cannot be mistaken for one another, so the first that reads the text wins.
    for (const auto parse : {parseHexCode, parseRgbFunction, parseDecimalCode, parseName,
                             parseHslFunction, parseOklchFunction})
        if (const std::optional<Rgb> colour = parse(core))
            return colour;
    return std::nullopt;
}

std::string cssHex(Rgb colour)
{
    constexpr char digits[] = "0123456789ABCDEF";
    std::string text = "#";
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
    const Oklch oklch = oklchOf(oklabOf(srgbOf(colour)));
    // A hue of 359.995 or more rounds to 360.00, which is 0.00.
    const long long hue = std::llround(oklch.hue * 100) % 36000;
    return "oklch(" + fixedPoint(std::llround(oklch.lightness * 10000), 2) + "% " +
           fixedPoint(std::llround(oklch.chroma * 10000), 4) + " " + fixedPoint(hue, 2) + ")";
}

std::string copyText(Rgb colour, std::string_view format)
{
    return format == decimalFormat ? cssRgb(colour) : cssHex(colour);
}

std::optional<TextForm> textFormNamed(std::string_view name)
{
    for (std::size_t i = 0; i < textFormNames.size(); ++i)
        if (equalIgnoringCase(textFormNames[i], name))
            return static_cast<TextForm>(i);
    return std::nullopt;
}

std::string_view textFormName(TextForm form)
{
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
    return cssHex(colour);
}

} // namespace colour
