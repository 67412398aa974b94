#include "colourreading.h"

#include "ascii.h"
#include "colourfunctions.h"
#include "cssnames.h"
#include "figures.h"
#include "textscanner.h"

#include <cmath>
#include <vector>

namespace colour {

namespace {

bool endsWithIgnoringCase(std::string_view text, std::string_view ending)
{
    return text.size() >= ending.size() &&
           equalIgnoringCase(text.substr(text.size() - ending.size()), ending);
}

// A text as a declaration copied from a style sheet gives it: "property: value !important;",
// each part but the value optional; any other text as it is.
struct Declared
{
    std::string_view value;
    // A property's value that may be a shorthand of several values, one a colour; a custom
    // property ("--brand: ...") holds tokens, not a shorthand.
    bool shorthand = false;
};

Declared declaredValue(std::string_view text)
{
    TextScanner scanner(text);
    const std::string_view property = scanner.takeWord();
    scanner.skipBlanks();
    const bool hasProperty = !property.empty() && scanner.take(':');
    if (hasProperty)
        text = trimmedSpace(scanner.remaining());
    if (text.ends_with(';'))
        text = trimmedSpace(text.substr(0, text.size() - 1));
    constexpr std::string_view important = "important";
    if (endsWithIgnoringCase(text, important)) {
        const std::string_view before =
            trimmedSpace(text.substr(0, text.size() - important.size()));
        if (before.ends_with('!'))
            text = trimmedSpace(before.substr(0, before.size() - 1));
    }
    return {text, hasProperty && !property.starts_with("--")};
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
    return {colour, Refusal::none, {}, std::nullopt, 1};
}

ColourReading refused(Refusal refusal)
{
    return {std::nullopt, refusal, {}, std::nullopt, 1};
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

// The values of a declaration's value, "1px solid #ccc": parted by blanks and commas outside
// parentheses. Nothing when it holds what no value holds (another declaration, a block), or
// parentheses that do not pair.
std::optional<std::vector<std::string_view>> valuesOf(std::string_view text)
{
    if (text.find_first_of(";:{}") != std::string_view::npos)
        return std::nullopt;
    std::vector<std::string_view> values;
    int depth = 0;
    std::size_t start = 0;
    // A comma parts two values: none may stand first, last, or beside another.
    bool valueSinceComma = false;
    for (std::size_t at = 0; at <= text.size(); ++at) {
        const char c = at < text.size() ? text[at] : ' ';
        if (c == '(')
            ++depth;
        else if (c == ')' && --depth < 0)
            return std::nullopt;
        if (depth > 0 || !(isBlank(c) || c == ',' || at == text.size()))
            continue;
        if (at > start) {
            values.push_back(text.substr(start, at - start));
            valueSinceComma = true;
        }
        if (c == ',' || at == text.size()) {
            if (!valueSinceComma)
                return std::nullopt;
            valueSinceComma = false;
        }
        start = at + 1;
    }
    if (depth != 0)
        return std::nullopt;
    return values;
}

// A function whose value comes from elsewhere: a custom property, the environment, an
// attribute. It may stand for any colour, or none.
bool takenFromElsewhere(std::string_view value)
{
    for (const std::string_view function : {"var(", "env(", "attr("})
        if (value.size() >= function.size() &&
            equalIgnoringCase(value.substr(0, function.size()), function))
            return true;
    return false;
}

// A shorthand declaration's value, "1px solid #ccc", read for the one colour among its other
// values. Two colours, or a value that may stand for one, leave it unknown which is meant.
ColourReading readShorthand(std::string_view text)
{
    const std::optional<std::vector<std::string_view>> values = valuesOf(text);
    if (!values || values->size() < 2)
        return refused(Refusal::notAColour);
    std::optional<ColourReading> found;
    for (const std::string_view value : *values) {
        if (takenFromElsewhere(value))
            return refused(Refusal::unknownValue);
        ColourReading reading = readValue(value);
        // A colour the window cannot take is a colour all the same.
        if (!reading.colour && reading.refusal == Refusal::notAColour)
            continue;
        if (found)
            return refused(Refusal::severalColours);
        found = std::move(reading);
    }
    return found ? *found : refused(Refusal::notAColour);
}

} // namespace

ColourReading readColour(std::string_view text)
{
    if (text.size() > maxColourTextLength)
        return refused(Refusal::tooLong);
    const Declared declared = declaredValue(trimmedSpace(text));
    ColourReading reading = readValue(declared.value);
    if (declared.shorthand && !reading.colour && reading.refusal == Refusal::notAColour)
        return readShorthand(declared.value);
    return reading;
}

} // namespace colour
