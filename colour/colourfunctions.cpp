#include "colourfunctions.h"

#include "ascii.h"
#include "colourspaces.h"
#include "gamut.h"
#include "hsl.h"
#include "hue.h"
#include "oklab.h"
#include "textscanner.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace colour {

namespace {

// One value inside a colour function's parentheses.
struct Component
{
    enum class Kind
    {
        number,
        percentage,
        angle, // in degrees, whatever unit it was written in
        none,
    };
    Kind kind;
    double value;
};
using Kind = Component::Kind;

struct Arguments
{
    std::array<Component, 3> values;
    std::optional<Component> alpha;
    bool commas = false;
};

struct AngleUnit
{
    std::string_view name;
    double degrees;
};
constexpr std::array<AngleUnit, 4> angleUnits{{
    {"deg", 1},
    {"grad", 360.0 / 400},
    {"rad", 180 / std::numbers::pi},
    {"turn", 360},
}};

// Far beyond any colour: a larger number has the same effect, and this one keeps every step
// of the arithmetic finite. Hues are not limited; they wrap around the circle.
constexpr double largestAmount = 1e9;

std::optional<Component> takeComponent(TextScanner &scanner)
{
    if (scanner.takeIgnoringCase("none"))
        return Component{Kind::none, 0};
    const std::optional<double> number = scanner.takeNumber();
    if (!number)
        return std::nullopt;
    if (scanner.take('%'))
        return Component{Kind::percentage, *number};
    const std::string_view unit = scanner.takeLetters();
    if (unit.empty())
        return Component{Kind::number, *number};
    for (const AngleUnit &angle : angleUnits) {
        const double degrees = *number * angle.degrees;
        if (equalIgnoringCase(unit, angle.name) && std::isfinite(degrees))
            return Component{Kind::angle, degrees};
    }
    return std::nullopt;
}

// Whether `rest` starts a value that style sheets part from the one before it with nothing
// between, as their tokenizer ends a number where the next begins: "rgb(1-2-3)" is 1, -2, -3
// and "rgb(.1.2.3)" .1, .2, .3. A "+" or a "." always starts a new number; a "-" only after a
// number or a percentage, since after letters ("10deg-5", "none-5") it would continue the
// word; a digit only after "%".
bool startsNextValue(Kind before, std::string_view rest)
{
    const char next = rest.empty() ? '\0' : rest.front();
    if (next == '+' || next == '.')
        return true;
    const bool endsInDigitOrPercent = before == Kind::number || before == Kind::percentage;
    if (next == '-')
        return endsInDigitOrPercent;
    return before == Kind::percentage && next >= '0' && next <= '9';
}

// The values after "(", through the ")" that ends the text: three values and an alpha,
// separated by blanks with a "/" before the alpha, or all by commas where allowed.
std::optional<Arguments> takeArguments(TextScanner &scanner, bool commasAllowed)
{
    Arguments arguments;
    scanner.skipBlanks();
    for (std::size_t index = 0; index < arguments.values.size(); ++index) {
        if (index > 0) {
            const bool blanks = scanner.skipBlanks();
            const bool comma = scanner.take(',');
            if (index == 1)
                arguments.commas = comma;
            if (comma != arguments.commas || (comma && !commasAllowed))
                return std::nullopt;
            if (comma)
                scanner.skipBlanks();
            else if (!blanks &&
                     !startsNextValue(arguments.values[index - 1].kind, scanner.remaining()))
                return std::nullopt;
        }
        const std::optional<Component> value = takeComponent(scanner);
        if (!value)
            return std::nullopt;
        arguments.values[index] = *value;
    }
    scanner.skipBlanks();
    if (scanner.take(arguments.commas ? ',' : '/')) {
        scanner.skipBlanks();
        arguments.alpha = takeComponent(scanner);
        if (!arguments.alpha)
            return std::nullopt;
        scanner.skipBlanks();
    }
    if (!scanner.take(')') || !scanner.atEnd())
        return std::nullopt;
    const auto isNone = [](const Component &value) { return value.kind == Kind::none; };
    const bool anyNone = std::ranges::any_of(arguments.values, isNone) ||
                         (arguments.alpha && isNone(*arguments.alpha));
    if (arguments.commas && anyNone)
        return std::nullopt;
    return arguments;
}

// A number, or a percentage of which 100% is `hundredPercent`; none is 0. Nothing for an
// angle.
std::optional<double> amount(const Component &value, double hundredPercent)
{
    const double limited = std::clamp(value.value, -largestAmount, largestAmount);
    switch (value.kind) {
    case Kind::number:
        return limited;
    case Kind::percentage:
        // Multiplied first: 50% of 255 is exactly 127.5, 30% exactly 76.5.
        return limited * hundredPercent / 100;
    case Kind::none:
        return 0.0;
    case Kind::angle:
        break;
    }
    return std::nullopt;
}

// A hue in degrees: a number or an angle; none is 0.
std::optional<double> hue(const Component &value)
{
    if (value.kind == Kind::percentage)
        return std::nullopt;
    return value.value;
}

// Opaque is 1; an alpha is clamped to 0..1, and none is 0.
std::optional<double> alphaOf(const std::optional<Component> &alpha)
{
    if (!alpha)
        return 1.0;
    const std::optional<double> value = amount(*alpha, 1);
    if (!value)
        return std::nullopt;
    return std::clamp(*value, 0.0, 1.0);
}

// A colour that may lie outside sRGB, brought in as CSS Color 4 maps it.
Rgb mapped(Srgb colour)
{
    return nearestRgb(srgbInGamut(colour));
}

// rgb()'s channel: a number, or a percentage of 255; clamped to 0..255, then rounded,
// halves upwards.
std::optional<double> channel(const Component &value)
{
    const std::optional<double> unit = amount(value, 255);
    if (!unit)
        return std::nullopt;
    return std::floor(std::clamp(*unit, 0.0, 255.0) + 0.5);
}

std::optional<Rgb> readRgb(const Arguments &arguments)
{
    const auto &values = arguments.values;
    // The comma form takes three numbers or three percentages, not a mix.
    if (arguments.commas && !std::ranges::all_of(values, [&](const Component &value) {
            return value.kind == values[0].kind;
        }))
        return std::nullopt;
    std::array<int, 3> channels{};
    for (std::size_t index = 0; index < values.size(); ++index) {
        const std::optional<double> value = channel(values[index]);
        if (!value)
            return std::nullopt;
        channels[index] = static_cast<int>(*value);
    }
    return Rgb{channels[0], channels[1], channels[2]};
}

// hsl()'s and hwb()'s per cents: a percentage, or, in the form of blanks, a plain number
// counted as per cents.
std::optional<double> fraction(const Component &value, bool commas)
{
    if (commas && value.kind != Kind::percentage)
        return std::nullopt;
    const std::optional<double> percent = amount(value, 100);
    if (!percent)
        return std::nullopt;
    return *percent / 100;
}

std::optional<Rgb> readHsl(const Arguments &arguments)
{
    const std::optional<double> h = hue(arguments.values[0]);
    const std::optional<double> s = fraction(arguments.values[1], arguments.commas);
    const std::optional<double> l = fraction(arguments.values[2], arguments.commas);
    if (!h || !s || !l)
        return std::nullopt;
    return nearestRgb(srgbOf(Hsl{*h, *s, *l}));
}

std::optional<Rgb> readHwb(const Arguments &arguments)
{
    const std::optional<double> h = hue(arguments.values[0]);
    const std::optional<double> whiteness = fraction(arguments.values[1], false);
    const std::optional<double> blackness = fraction(arguments.values[2], false);
    if (!h || !whiteness || !blackness)
        return std::nullopt;
    const double white = std::clamp(*whiteness, 0.0, 1.0);
    const double black = std::clamp(*blackness, 0.0, 1.0);
    if (white + black >= 1) {
        const double grey = white / (white + black);
        return nearestRgb({grey, grey, grey});
    }
    // The pure hue, diluted with white and darkened with black.
    const Srgb pure = srgbOf(Hsl{*h, 1, 0.5});
    const auto mix = [&](double component) { return component * (1 - white - black) + white; };
    return nearestRgb({mix(pure.red), mix(pure.green), mix(pure.blue)});
}

// lab()'s and lch()'s lightness: 0 to 100, a percentage the same; clamped.
std::optional<double> labLightness(const Component &value)
{
    const std::optional<double> lightness = amount(value, 100);
    if (!lightness)
        return std::nullopt;
    return std::clamp(*lightness, 0.0, 100.0);
}

Rgb fromLab(double lightness, double a, double b)
{
    return mapped(srgbOf(xyzD65FromD50(xyzD50OfLab({lightness, a, b}))));
}

std::optional<Rgb> readLab(const Arguments &arguments)
{
    const std::optional<double> lightness = labLightness(arguments.values[0]);
    const std::optional<double> a = amount(arguments.values[1], 125);
    const std::optional<double> b = amount(arguments.values[2], 125);
    if (!lightness || !a || !b)
        return std::nullopt;
    return fromLab(*lightness, *a, *b);
}

std::optional<Rgb> readLch(const Arguments &arguments)
{
    const std::optional<double> lightness = labLightness(arguments.values[0]);
    const std::optional<double> chroma = amount(arguments.values[1], 150);
    const std::optional<double> h = hue(arguments.values[2]);
    if (!lightness || !chroma || !h)
        return std::nullopt;
    const double radians = wrappedHue(*h) * std::numbers::pi / 180;
    const double c = std::max(*chroma, 0.0);
    return fromLab(*lightness, c * std::cos(radians), c * std::sin(radians));
}

// oklab()'s and oklch()'s a, b and chroma: 100% is 0.4.
constexpr double okFull = 0.4;

std::optional<Rgb> readOklab(const Arguments &arguments)
{
    const std::optional<double> lightness = amount(arguments.values[0], 1);
    const std::optional<double> a = amount(arguments.values[1], okFull);
    const std::optional<double> b = amount(arguments.values[2], okFull);
    if (!lightness || !a || !b)
        return std::nullopt;
    return nearestRgb(srgbInGamut(oklchOf(Oklab{std::clamp(*lightness, 0.0, 1.0), *a, *b})));
}

std::optional<Rgb> readOklch(const Arguments &arguments)
{
    const std::optional<double> lightness = amount(arguments.values[0], 1);
    const std::optional<double> chroma = amount(arguments.values[1], okFull);
    const std::optional<double> h = hue(arguments.values[2]);
    if (!lightness || !chroma || !h)
        return std::nullopt;
    return nearestRgb(srgbInGamut(Oklch{*lightness, *chroma, *h}));
}

struct ColourSpaceName
{
    std::string_view name;
    std::optional<RgbSpace> rgb; // none for XYZ
    bool d50 = false;
};
constexpr std::array<ColourSpaceName, 9> colourSpaces{{
    {"srgb", RgbSpace::srgb},
    {"srgb-linear", RgbSpace::srgbLinear},
    {"display-p3", RgbSpace::displayP3},
    {"a98-rgb", RgbSpace::a98Rgb},
    {"prophoto-rgb", RgbSpace::prophotoRgb},
    {"rec2020", RgbSpace::rec2020},
    {"xyz", std::nullopt},
    {"xyz-d65", std::nullopt},
    {"xyz-d50", std::nullopt, true},
}};

// color(space c1 c2 c3 / alpha): each value a number, or a percentage of which 100% is 1.
std::optional<FunctionColour> readColorFunction(TextScanner &scanner)
{
    scanner.skipBlanks();
    const std::string_view name = scanner.takeWord();
    const auto space = std::ranges::find_if(colourSpaces, [&](const ColourSpaceName &known) {
        return equalIgnoringCase(known.name, name);
    });
    if (space == colourSpaces.end() || !scanner.skipBlanks())
        return std::nullopt;
    const std::optional<Arguments> arguments = takeArguments(scanner, false);
    if (!arguments)
        return std::nullopt;
    Triple values{};
    for (std::size_t index = 0; index < values.size(); ++index) {
        const std::optional<double> value = amount(arguments->values[index], 1);
        if (!value)
            return std::nullopt;
        values[index] = *value;
    }
    const std::optional<double> alpha = alphaOf(arguments->alpha);
    if (!alpha)
        return std::nullopt;
    if (space->rgb == RgbSpace::srgb) // as it is, not rounded through XYZ
        return FunctionColour{mapped({values[0], values[1], values[2]}), *alpha};
    Xyz xyz{values[0], values[1], values[2]};
    if (space->rgb)
        xyz = xyzD65Of(*space->rgb, values);
    else if (space->d50)
        xyz = xyzD65FromD50(xyz);
    return FunctionColour{mapped(srgbOf(xyz)), *alpha};
}

using ArgumentReader = std::optional<Rgb> (*)(const Arguments &);

struct ColourFunction
{
    std::string_view name;
    bool commasAllowed;
    ArgumentReader read;
};
constexpr std::array<ColourFunction, 9> colourFunctions{{
    {"rgb", true, readRgb},
    {"rgba", true, readRgb},
    {"hsl", true, readHsl},
    {"hsla", true, readHsl},
    {"hwb", false, readHwb},
    {"lab", false, readLab},
    {"lch", false, readLch},
    {"oklab", false, readOklab},
    {"oklch", false, readOklch},
}};

} // namespace

std::optional<FunctionColour> readColourFunction(std::string_view text)
{
    TextScanner scanner(text);
    const std::string_view name = scanner.takeWord();
    if (!scanner.take('('))
        return std::nullopt;
    if (equalIgnoringCase(name, "color"))
        return readColorFunction(scanner);
    const auto function = std::ranges::find_if(colourFunctions, [&](const ColourFunction &known) {
        return equalIgnoringCase(known.name, name);
    });
    if (function == colourFunctions.end())
        return std::nullopt;
    const std::optional<Arguments> arguments = takeArguments(scanner, function->commasAllowed);
    if (!arguments)
        return std::nullopt;
    const std::optional<Rgb> colour = function->read(*arguments);
    const std::optional<double> alpha = alphaOf(arguments->alpha);
    if (!colour || !alpha)
        return std::nullopt;
    return FunctionColour{*colour, *alpha};
}

} // namespace colour
