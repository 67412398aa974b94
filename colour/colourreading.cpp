#include "colourreading.h"

#include "ascii.h"
#include "colourfunctions.h"
#include "cssnames.h"
#include "figures.h"
#include "textscanner.h"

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

bool endsWithIgnoringCase(std::string_view text, std::string_view ending)
{
    return text.size() >= ending.size() &&
           equalIgnoringCase(text.substr(text.size() - ending.size()), ending);
}

// The value of a declaration copied from a style sheet, "property: value !important;", each
// part but the value optional; any other text as it is.
std::string_view declaredValue(std::string_view text)
{
    TextScanner scanner(text);
    const std::string_view property = scanner.takeWord();
    scanner.skipBlanks();
    if (!property.empty() && scanner.take(':'))
        text = trimmed(scanner.remaining());
    if (text.ends_with(';'))
        text = trimmed(text.substr(0, text.size() - 1));
    constexpr std::string_view important = "important";
    if (endsWithIgnoringCase(text, important)) {
        const std::string_view before = trimmed(text.substr(0, text.size() - important.size()));
        if (before.ends_with('!'))
            text = trimmed(before.substr(0, before.size() - 1));
    }
    return text;
}

// An 8-bit alpha as style sheets write it: two places when they give the same byte back,
// else three.
std::string alphaByteText(int byte)
{
    const double alpha = byte / 255.0;
    const double twoPlaces = std::round(alpha * 100) / 100;
    if (std::lround(twoPlaces * 255) == byte)
        return shortDecimal(twoPlaces, 2);
    return shortDecimal(alpha, 3);
}

ColourReading read(Rgb colour)
{
    return {colour, Refusal::notAColour, {}, std::nullopt, 1};
}

ColourReading refused(Refusal refusal, std::string alpha = {})
{
    return {std::nullopt, refusal, std::move(alpha), std::nullopt, 1};
}

ColourReading refusedTranslucent(Rgb colour, double alpha, std::string alphaText)
{
    return {std::nullopt, Refusal::transparency, std::move(alphaText), colour, alpha};
}

// "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA", or six digits without the "#".
std::optional<ColourReading> readHexCode(std::string_view text)
{
    const bool hash = text.starts_with('#');
    if (hash)
        text.remove_prefix(1);
    const std::size_t size = text.size();
    if (hash ? size != 3 && size != 4 && size != 6 && size != 8 : size != 6)
        return std::nullopt;
    int values[8]{};
    for (std::size_t i = 0; i < size; ++i)
        if ((values[i] = hexDigitValue(text[i])) < 0)
            return std::nullopt;
    // In the short forms each digit stands for itself twice: #3AC is #33AACC.
    const bool shortForm = size <= 4;
    const auto component = [&](std::size_t index) {
        return shortForm ? values[index] * 17 : values[2 * index] * 16 + values[2 * index + 1];
    };
    const Rgb colour{component(0), component(1), component(2)};
    const bool hasAlpha = size == 4 || size == 8;
    if (hasAlpha && component(3) != componentMaximum)
        return refusedTranslucent(colour, component(3) / double(componentMaximum),
                                  alphaByteText(component(3)));
    return read(colour);
}

// The window's own " r, g, b", its leading space already trimmed.
std::optional<Rgb> readDecimalCode(std::string_view text)
{
    TextScanner scanner(text);
    const std::optional<Rgb> colour = scanner.takeComponentList();
    if (!colour || !scanner.atEnd())
        return std::nullopt;
    return colour;
}

ColourReading readValue(std::string_view text)
{
    if (equalIgnoringCase(text, "transparent"))
        return refused(Refusal::transparent);
    if (equalIgnoringCase(text, "currentcolor"))
        return refused(Refusal::currentColour);
    if (const std::optional<ColourReading> hex = readHexCode(text))
        return *hex;
    if (const std::optional<Rgb> decimal = readDecimalCode(text))
        return read(*decimal);
    if (const std::optional<Rgb> named = cssNamedColour(text))
        return read(*named);
    if (const std::optional<FunctionColour> function = readColourFunction(text)) {
        if (function->alpha < 1)
            return refusedTranslucent(function->colour, function->alpha,
                                      fractionText(function->alpha));
        return read(function->colour);
    }
    return refused(Refusal::notAColour);
}

} // namespace

ColourReading readColour(std::string_view text)
{
    if (text.size() > maxColourTextLength)
        return refused(Refusal::tooLong);
    return readValue(declaredValue(trimmed(text)));
}

} // namespace colour
