#include "colourtext.h"
#include "cssnames.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

// A seeded generator of texts that are colours or nearly colours, for a bounded time. Every
// text is parsed; what the parser takes must be a colour in range that comes back through
// every copy form and a second parse (hex and rgb unchanged, oklch within 1 in each
// component, hsl's whole numbers within 5), and what it takes must be exactly what an
// independent description of the accepted forms (a regular expression of CSS Color 4's
// grammar of opaque colours and declarations, and a check of the
// numbers it finds) takes. An hsl() text made from numbers must read as the colour another
// way of computing hsl gives, within 1 for rounding. In the sanitizer build this also shows
// that no text makes the parser read out of bounds or its arithmetic go astray.
//
// TINTORY_FUZZ_SECONDS sets the time (default 5), TINTORY_FUZZ_SEED the seed (default
// 20260612); a failure prints the seed, the input's number and the input itself.

using colour::parseColour;
using colour::Rgb;
using namespace std::string_view_literals;

namespace {

// splitmix64: small, and the same sequence for a seed on every compiler and library.
class Random
{
public:
    explicit Random(std::uint64_t seed) : state(seed) {}

    std::uint64_t next()
    {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
    bool percent(int chance) { return below(100) < chance; }
    template <typename T, std::size_t N> const T &pick(const std::array<T, N> &items)
    {
        return items[below(N)];
    }
    char pick(std::string_view from) { return from[below(from.size())]; }

private:
    std::uint64_t state;
};

// The names as the window shows them, and the usual spelling of Fuchsia, with their colours.
struct Name
{
    std::string_view name;
    Rgb colour;
};
constexpr std::array<Name, 17> names{{
    {"Black", {0, 0, 0}},
    {"Navy", {0, 0, 128}},
    {"Green", {0, 128, 0}},
    {"Maroon", {128, 0, 0}},
    {"Blue", {0, 0, 255}},
    {"Lime", {0, 255, 0}},
    {"Red", {255, 0, 0}},
    {"Silver", {192, 192, 192}},
    {"Teal", {0, 128, 128}},
    {"Purple", {128, 0, 128}},
    {"Olive", {128, 128, 0}},
    {"Gray", {128, 128, 128}},
    {"Aqua", {0, 255, 255}},
    {"Fuschia", {255, 0, 255}},
    {"Yellow", {255, 255, 0}},
    {"White", {255, 255, 255}},
    {"Fuchsia", {255, 0, 255}},
}};

constexpr std::string_view surroundingSpaces = " \t\r\n\f\v";

// Single characters that take part in colour text, and a few that never should.
constexpr std::string_view characters = "01259aFfGx#,, \t\n\r()rgbR%-+.;/eEdhl\0\x80\xff\xc2\xa0"sv;

// Pieces of colour text and values just out of range.
constexpr std::array<std::string_view, 50> tokens{
    "rgb(",        "RGB(",     ")",           "#",         ", ",     "255",         "256",
    "1000",        "0255",     "007",         "-0",        "rgba",   "Fuchsia",     "Red",
    "#3A7BC8",     " 1, 2, 3", "hsl(",        "HSLA(",     "oklch(", "deg",         "%",
    " / ",         "/ 1",      ", 1",         "100%",      "0.5",    ".5",          "1e999",
    "e-5",         "none",     "360",         " 0.4 ",     "hwb(",   "lab(",        "LCH(",
    "oklab(",      "color(",   "display-p3 ", "xyz-d50 ",  "turn",   "grad",        "rad",
    "!important",  "color: ",  ";",           "#3A7BC880", "ff",     "transparent", "rebeccapurple",
    "currentColor"};

char toLowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char randomCase(Random &random, char c)
{
    if (!random.percent(50))
        return c;
    if (c >= 'a' && c <= 'z')
        return static_cast<char>(c - 'a' + 'A');
    if (c >= 'A' && c <= 'Z')
        return static_cast<char>(c - 'A' + 'a');
    return c;
}

std::string inRandomCase(Random &random, std::string_view text)
{
    std::string out;
    for (const char c : text)
        out += randomCase(random, c);
    return out;
}

std::string blanks(Random &random)
{
    std::string out;
    for (int n = random.percent(60) ? 0 : random.below(3) + 1; n > 0; --n)
        out += random.percent(80) ? ' ' : '\t';
    return out;
}

std::string hexDigits(Random &random, Rgb colour)
{
    constexpr char digits[] = "0123456789ABCDEF";
    std::string out;
    for (const int value : {colour.red, colour.green, colour.blue}) {
        out += randomCase(random, digits[value / 16]);
        out += randomCase(random, digits[value % 16]);
    }
    return out;
}

// A value in one to three digits, sometimes with leading zeros.
std::string decimal(Random &random, int value)
{
    std::string out = std::to_string(value);
    while (out.size() < 3 && random.percent(15))
        out.insert(0, 1, '0');
    return out;
}

std::string componentList(Random &random, Rgb colour)
{
    std::string out;
    for (const int value : {colour.red, colour.green, colour.blue}) {
        if (!out.empty())
            out += blanks(random) + ',';
        out += blanks(random) + decimal(random, value);
    }
    return out + blanks(random);
}

// A number as style sheets write it, in one of the ways that give exactly units / 10^decimals.
std::string cssNumber(Random &random, long units, int decimals)
{
    std::string digits = std::to_string(std::labs(units));
    const std::string sign = units < 0 ? "-" : random.percent(5) ? "+" : "";
    if (random.percent(10)) // 2105e-1
        return sign + digits +
               (decimals > 0 || random.percent(50)
                    ? inRandomCase(random, "e-") + std::to_string(decimals)
                    : inRandomCase(random, "e") + "0");
    digits.insert(0, std::max<int>(0, decimals + 1 - static_cast<int>(digits.size())), '0');
    if (decimals > 0)
        digits.insert(digits.size() - decimals, 1, '.');
    if (digits.starts_with("0.") && random.percent(30)) // .5
        digits.erase(0, 1);
    return sign + digits;
}

// A random number of whole units or tenths, hundredths or thousandths, from low to high.
std::pair<std::string, double> randomNumber(Random &random, int low, int high)
{
    const int decimals = random.percent(50) ? 0 : random.below(3) + 1;
    const int scale = decimals == 0 ? 1 : decimals == 1 ? 10 : decimals == 2 ? 100 : 1000;
    const long units = low * scale + random.below((high - low) * scale + 1);
    return {cssNumber(random, units, decimals), static_cast<double>(units) / scale};
}

// The opaque alpha, when there is one: 1 or 100% in some spelling.
std::string opaqueAlpha(Random &random)
{
    return random.pick(std::array<std::string_view, 6>{"1", "100%", "1.0", "1e0", "+1", "100.00%"})
        .data();
}

// The colour of an hsl() colour as CSS Color 3 computes it, with its two helper values and a
// hue function of its own; hue in degrees, saturation and lightness from 0 to 1.
Rgb hslByAnotherWay(double hue, double saturation, double lightness)
{
    saturation = std::clamp(saturation, 0.0, 1.0);
    lightness = std::clamp(lightness, 0.0, 1.0);
    const double turns = hue / 360 - std::floor(hue / 360);
    const double m2 = lightness <= 0.5 ? lightness * (saturation + 1)
                                       : lightness + saturation - lightness * saturation;
    const double m1 = lightness * 2 - m2;
    const auto channel = [&](double h) {
        h -= std::floor(h);
        double value = m1;
        if (h * 6 < 1)
            value = m1 + (m2 - m1) * h * 6;
        else if (h * 2 < 1)
            value = m2;
        else if (h * 3 < 2)
            value = m1 + (m2 - m1) * (2.0 / 3 - h) * 6;
        return static_cast<int>(std::floor(value * 255 + 0.5));
    };
    return {channel(turns + 1.0 / 3), channel(turns), channel(turns - 1.0 / 3)};
}

// hsl() or hsla() of random numbers, in the comma form or the blank one, perhaps with an
// opaque alpha; the colour it stands for, as computed another way.
std::pair<std::string, Rgb> hslSample(Random &random)
{
    const auto [hue, hueValue] = randomNumber(random, random.percent(80) ? 0 : -720, 720);
    const auto [saturation, saturationValue] =
        randomNumber(random, random.percent(90) ? 0 : -20, 120);
    const auto [lightness, lightnessValue] =
        randomNumber(random, random.percent(90) ? 0 : -20, 120);
    const bool commas = random.percent(50);
    const std::string separator =
        commas ? blanks(random) + ',' + blanks(random) : ' ' + blanks(random);
    std::string text = inRandomCase(random, random.percent(70) ? "hsl(" : "hsla(") +
                       blanks(random) + hue +
                       (random.percent(20) ? inRandomCase(random, "deg") : "") + separator +
                       saturation + '%' + separator + lightness + '%';
    if (random.percent(30))
        text += blanks(random) + (commas ? ',' : '/') + blanks(random) + opaqueAlpha(random);
    text += blanks(random) + ')';
    return {text, hslByAnotherWay(hueValue, saturationValue / 100, lightnessValue / 100)};
}

// oklch() of random numbers, many of them outside sRGB.
std::string oklchSample(Random &random)
{
    std::string lightness = random.percent(50) ? randomNumber(random, -10, 110).first + '%'
                                               : randomNumber(random, 0, 1).first;
    std::string chroma = random.percent(20) ? randomNumber(random, -10, 110).first + '%'
                                            : '.' + std::to_string(random.below(10000));
    std::string text = inRandomCase(random, "oklch(") + blanks(random) + lightness + ' ' +
                       blanks(random) + chroma + ' ' + blanks(random) +
                       randomNumber(random, -400, 400).first +
                       (random.percent(20) ? inRandomCase(random, "deg") : "");
    if (random.percent(30))
        text += blanks(random) + '/' + blanks(random) + opaqueAlpha(random);
    return text + blanks(random) + ')';
}

// rgb() of blanks with numbers of any sign and fraction, clamped and rounded halves up, or
// per cents; now and then "none" (0).
std::pair<std::string, Rgb> rgbOfBlanksSample(Random &random)
{
    std::string text = inRandomCase(random, random.percent(70) ? "rgb(" : "rgba(") + blanks(random);
    std::array<int, 3> channels{};
    for (std::size_t index = 0; index < channels.size(); ++index) {
        if (index > 0)
            text += ' ' + blanks(random);
        if (random.percent(5)) {
            text += inRandomCase(random, "none");
            continue;
        }
        const bool percent = random.percent(30);
        const auto [number, value] = percent ? randomNumber(random, -10, 110)
                                             : randomNumber(random, random.percent(90) ? 0 : -50,
                                                            random.percent(90) ? 255 : 400);
        text += number + (percent ? "%" : "");
        const double unit = percent ? value * 255 / 100 : value;
        channels[index] = static_cast<int>(std::floor(std::clamp(unit, 0.0, 255.0) + 0.5));
    }
    if (random.percent(30))
        text += blanks(random) + '/' + blanks(random) + opaqueAlpha(random);
    return {text + blanks(random) + ')', {channels[0], channels[1], channels[2]}};
}

// One value of a function that takes numbers, per cents and "none".
std::string anyValue(Random &random, int low, int high)
{
    if (random.percent(5))
        return inRandomCase(random, "none");
    return randomNumber(random, low, high).first + (random.percent(30) ? "%" : "");
}

// A hue in any unit.
std::string anyHue(Random &random)
{
    constexpr std::array<std::string_view, 5> units{"", "deg", "grad", "rad", "turn"};
    return randomNumber(random, -400, 400).first + inRandomCase(random, random.pick(units));
}

// hwb(), lab(), lch(), oklab() or color() of random values, many of them outside sRGB.
std::string otherFunctionSample(Random &random)
{
    constexpr std::array<std::string_view, 9> spaces{"srgb",    "srgb-linear",  "display-p3",
                                                     "a98-rgb", "prophoto-rgb", "rec2020",
                                                     "xyz",     "xyz-d50",      "xyz-d65"};
    std::string text;
    switch (random.below(5)) {
    case 0:
        text = "hwb(" + blanks(random) + anyHue(random) + ' ' + anyValue(random, 0, 100) + ' ' +
               anyValue(random, 0, 100);
        break;
    case 1:
        text = "lab(" + blanks(random) + anyValue(random, 0, 100) + ' ' +
               anyValue(random, -130, 130) + ' ' + anyValue(random, -130, 130);
        break;
    case 2:
        text = "lch(" + blanks(random) + anyValue(random, 0, 100) + ' ' + anyValue(random, 0, 150) +
               ' ' + anyHue(random);
        break;
    case 3:
        text = "oklab(" + blanks(random) + anyValue(random, 0, 1) + ' ' + anyValue(random, -1, 1) +
               ' ' + anyValue(random, -1, 1);
        break;
    default:
        text = "color(" + blanks(random) + std::string(random.pick(spaces)) + ' ' +
               anyValue(random, -1, 2) + ' ' + anyValue(random, -1, 2) + ' ' +
               anyValue(random, -1, 2);
        break;
    }
    if (random.percent(30))
        text += blanks(random) + '/' + blanks(random) + opaqueAlpha(random);
    return inRandomCase(random, text + blanks(random) + ')');
}

// A colour text as a style sheet's declaration gives it.
std::string declared(Random &random, const std::string &value)
{
    constexpr std::array<std::string_view, 4> properties{"color", "background-color", "--brand",
                                                         "border-top-color"};
    std::string text = inRandomCase(random, random.pick(properties)) + blanks(random) + ':' +
                       blanks(random) + value;
    if (random.percent(30))
        text += blanks(random) + '!' + inRandomCase(random, "important");
    if (random.percent(70))
        text += blanks(random) + ';';
    return text;
}

// A valid colour text, and its colour where the sample knows it: within tolerance of it in
// each component.
struct Sample
{
    std::string text;
    std::optional<Rgb> colour;
    int tolerance = 0;
};

// One of the accepted forms of a random colour, with white space around it.
Sample validSample(Random &random)
{
    Rgb colour{random.below(256), random.below(256), random.below(256)};
    std::string text;
    int tolerance = 0;
    bool known = true;
    switch (random.below(13)) {
    case 0:
        text = '#' + hexDigits(random, colour);
        break;
    case 1:
        text = hexDigits(random, colour);
        break;
    case 2: {
        colour = {random.below(16) * 17, random.below(16) * 17, random.below(16) * 17};
        const std::string full = hexDigits(random, colour);
        text = {'#', full[0], full[2], full[4]};
        break;
    }
    case 3:
        text = inRandomCase(random, "rgb") + '(' + componentList(random, colour) + ')';
        break;
    case 4:
        text = componentList(random, colour);
        break;
    case 5:
        std::tie(text, colour) = hslSample(random);
        tolerance = 1; // the two ways' floating point may fall on either side of a half
        break;
    case 6:
        text = oklchSample(random);
        known = false;
        break;
    case 7: // opaque alpha in hex
        if (random.percent(50)) {
            text = '#' + hexDigits(random, colour) + inRandomCase(random, "ff");
        } else {
            colour = {random.below(16) * 17, random.below(16) * 17, random.below(16) * 17};
            const std::string full = hexDigits(random, colour);
            text = {'#', full[0], full[2], full[4], random.percent(50) ? 'f' : 'F'};
        }
        break;
    case 8:
        std::tie(text, colour) = rgbOfBlanksSample(random);
        break;
    case 9:
        text = otherFunctionSample(random);
        known = false;
        break;
    case 10: {
        const auto all = colour::cssNamedColours();
        const colour::CssNamedColour &named = all[random.below(static_cast<int>(all.size()))];
        text = inRandomCase(random, named.name);
        colour = named.colour;
        break;
    }
    default: {
        const Name &named = random.pick(names);
        text = inRandomCase(random, named.name);
        colour = named.colour;
        break;
    }
    }
    if (random.percent(15))
        text = declared(random, text);
    for (int n = random.percent(50) ? 0 : random.below(3) + 1; n > 0; --n)
        text.insert(0, 1, random.pick(surroundingSpaces));
    for (int n = random.percent(50) ? 0 : random.below(3) + 1; n > 0; --n)
        text += random.pick(surroundingSpaces);
    return {text, known ? std::optional(colour) : std::nullopt, tolerance};
}

std::string noise(Random &random)
{
    std::string text;
    for (int n = random.below(12); n > 0; --n) {
        if (random.percent(30))
            text += random.pick(tokens);
        else
            text += random.pick(characters);
    }
    return text;
}

void mutate(Random &random, std::string &text)
{
    const std::size_t at = text.empty() ? 0 : random.below(static_cast<int>(text.size()) + 1);
    switch (random.below(9)) {
    case 0:
        text.insert(at, 1, random.pick(characters));
        break;
    case 1:
        text.insert(at, random.pick(tokens));
        break;
    case 2:
        if (at < text.size())
            text.erase(at, 1);
        break;
    case 3:
        if (at < text.size())
            text[at] = random.pick(characters);
        break;
    case 4:
        text.resize(at);
        break;
    case 5: // two colours
        text += (random.percent(50) ? " " : "") + validSample(random).text;
        break;
    case 6: // a long run of one character, now and then past the length the parser reads
        text.insert(at, random.percent(50) ? random.below(40) : random.below(2000),
                    random.pick(characters));
        break;
    case 7: // padding to the very edge of the length limit
        text.insert(0,
                    colour::maxColourTextLength - std::min(text.size(), std::size_t(250)) +
                        random.below(3) - 1,
                    ' ');
        break;
    default:
        if (at < text.size())
            text[at] = randomCase(random, text[at]);
        break;
    }
}

// A number as style sheets write it, in lower case; taken whole, as their tokenizer takes
// it, never cut short to let the next value start inside it.
const QString numberPattern =
    QStringLiteral(R"((?>[+-]?(?:[0-9]+(?:\.[0-9]+)?|\.[0-9]+)(?:e[+-]?[0-9]+)?))");

// The alphas of the forms that have one; each must be opaque for the text to be a colour.
const std::array<QString, 8> alphaGroups{"hexAlpha",      "hexShortAlpha", "rgbCommaAlpha",
                                         "hslCommaAlpha", "rgbLabAlpha",   "hslHwbAlpha",
                                         "lchAlpha",      "colorAlpha"};

// The accepted forms written out independently of the reader's code, as a regular expression
// over the text's bytes in lower case: CSS Color 4's grammar of the opaque colours, in a
// declaration or alone.
// The description in three parts: the text as one colour, alone or declared; a shorthand
// declaration, its value captured; and one value of a shorthand as a colour (the window's own
// "r, g, b" aside, which commas would part), transparent or currentcolor.
struct Description
{
    QRegularExpression whole;
    QRegularExpression shorthand;
    QRegularExpression colourValue;
};

Description colourTextDescription()
{
    const QString space = QStringLiteral(R"([ \t\n\r\f\x0b]*)"); // \v would mean more here
    const QString blank = QStringLiteral(R"([ \t]*)");
    const QString value = QStringLiteral("([01]?[0-9]?[0-9]|2[0-4][0-9]|25[0-5])");
    const QString list =
        blank + value + blank + ',' + blank + value + blank + ',' + blank + value + blank;
    QString forms = "#?[0-9a-f]{6}|#[0-9a-f]{3}|#[0-9a-f]{3}(?<hexShortAlpha>[0-9a-f])|"
                    "#[0-9a-f]{6}(?<hexAlpha>[0-9a-f]{2})|" +
                    list;
    for (const colour::CssNamedColour &named : colour::cssNamedColours())
        forms += '|' + QLatin1String(named.name.data(), qsizetype(named.name.size()));
    forms += "|fuschia";
    const QString number = numberPattern;
    const QString hue = number + "(?:deg|grad|rad|turn)?";
    const QString percentage = number + '%';
    const QString quantity = number + "%?";
    const QString orNone = "(?:" + quantity + "|none)";
    const QString hueOrNone = "(?:" + hue + "|none)";
    const QString comma = blank + ',' + blank;
    const QString blanksAfterName = "[ \t]+";
    // Values are parted by blanks, or by nothing where the next begins as the tokenizer
    // sees it: a "+" or a "." after anything, a "-" after a digit or a "%", a digit after "%".
    const QString spaced =
        QStringLiteral(R"((?:[ \t]+|(?<=[0-9%])(?=[-+.])|(?<=[a-z])(?=[+.])|(?<=%)(?=[0-9])))");
    const auto alpha = [&](const QString &group, const QString &form) {
        return "(?:" + blank + form + blank + "(?<" + group + '>' + quantity + "|none))?";
    };
    const auto spacedList = [&](const QString &first, const QString &second, const QString &third,
                                const QString &alphaGroup) {
        return blank + first + spaced + second + spaced + third + alpha(alphaGroup, "/") + blank +
               "\\)";
    };
    forms += "|rgba?\\(" + blank + "(?:" + number + comma + number + comma + number + '|' +
             percentage + comma + percentage + comma + percentage + ')' + "(?:" + comma +
             "(?<rgbCommaAlpha>" + quantity + "))?" + blank + "\\)";
    forms += "|hsla?\\(" + blank + hue + comma + percentage + comma + percentage + "(?:" + comma +
             "(?<hslCommaAlpha>" + quantity + "))?" + blank + "\\)";
    forms += "|(?:rgba?|lab|oklab)\\(" + spacedList(orNone, orNone, orNone, "rgbLabAlpha");
    forms += "|(?:hsla?|hwb)\\(" + spacedList(hueOrNone, orNone, orNone, "hslHwbAlpha");
    forms += "|(?:lch|oklch)\\(" + spacedList(orNone, orNone, hueOrNone, "lchAlpha");
    forms += "|color\\(" + blank +
             "(?:srgb|srgb-linear|display-p3|a98-rgb|prophoto-rgb|rec2020|xyz|xyz-d50|xyz-d65)" +
             blanksAfterName + orNone + spaced + orNone + spaced + orNone +
             alpha("colorAlpha", "/") + blank + "\\)";
    const QString ending = "(?:" + space + '!' + space + "important)?(?:" + space + ";)?";
    const QString declared =
        "(?:[-_a-z0-9]+" + blank + ':' + space + ")?(?:" + forms + ')' + ending;
    // A custom property ("--name") holds tokens, not a shorthand.
    const QString shorthand = "(?!--)[-_a-z0-9]+" + blank + ':' + space + "(.*?)" + ending;
    QString oneValue = forms;
    oneValue.remove(list);
    oneValue += "|transparent|currentcolor";
    Description description{
        QRegularExpression(
            QRegularExpression::anchoredPattern(space + '(' + declared + ')' + space)),
        QRegularExpression(QRegularExpression::anchoredPattern(space + shorthand + space),
                           QRegularExpression::DotMatchesEverythingOption),
        QRegularExpression(QRegularExpression::anchoredPattern(oneValue))};
    description.whole.optimize();
    return description;
}

// The values of a shorthand's value: anything but blanks, commas, parentheses and what ends a
// declaration, with parenthesised runs inside, nested or not; parted by blanks or one comma.
// Nothing when the value is not made of them.
std::optional<QStringList> shorthandValues(const QString &value)
{
    static const QRegularExpression one(
        QStringLiteral(R"((?=[^ \t,])[^ \t,();:{}]*(?:(\((?:[^();:{}]|(?1))*\))[^ \t,();:{}]*)*)"));
    static const QRegularExpression parting(QStringLiteral(R"([ \t]*,[ \t]*|[ \t]+)"));
    QStringList values;
    qsizetype at = 0;
    while (true) {
        const QRegularExpressionMatch found =
            one.match(value, at, QRegularExpression::NormalMatch,
                      QRegularExpression::AnchorAtOffsetMatchOption);
        if (!found.hasMatch() || found.capturedLength() == 0)
            return std::nullopt;
        values << found.captured();
        at = found.capturedEnd();
        if (at == value.size())
            return values;
        const QRegularExpressionMatch parted =
            parting.match(value, at, QRegularExpression::NormalMatch,
                          QRegularExpression::AnchorAtOffsetMatchOption);
        if (!parted.hasMatch())
            return std::nullopt;
        at = parted.capturedEnd();
    }
}

// No number too large for a double; one too small for it (a negative exponent) counts as 0.
bool numbersFitADouble(const QString &lowered)
{
    static const QRegularExpression number(numberPattern);
    // Only a function's values are numbers; a property's name is a word.
    const qsizetype values = lowered.indexOf(QLatin1Char('('));
    if (values < 0)
        return true;
    for (const QRegularExpressionMatch &found : number.globalMatch(lowered, values)) {
        bool ok = false;
        found.captured().toDouble(&ok);
        if (!ok && !found.captured().contains(QLatin1String("e-")))
            return false;
    }
    return true;
}

// An alpha as CSS clamps it: 1 or more (100% or more) is opaque; hex alphas must be all F.
bool opaque(const QString &group, QString alpha)
{
    if (group.startsWith(QLatin1String("hex")))
        return alpha.count(QLatin1Char('f')) == alpha.size();
    if (alpha == QLatin1String("none"))
        return false;
    const bool percent = alpha.endsWith('%');
    if (percent)
        alpha.chop(1);
    return alpha.toDouble() >= (percent ? 100.0 : 1.0);
}

bool opaqueMatch(const QRegularExpressionMatch &match)
{
    for (const QString &group : alphaGroups) {
        const QString alpha = match.captured(group);
        if (!alpha.isEmpty() && !opaque(group, alpha))
            return false;
    }
    return true;
}

// A shorthand declaration with exactly one colour among two or more values, none of them
// taken from elsewhere (var(), env(), attr()); that colour opaque.
bool describedAsShorthand(const Description &description, const QString &lowered)
{
    const QRegularExpressionMatch declaration = description.shorthand.match(lowered);
    if (!declaration.hasMatch())
        return false;
    const std::optional<QStringList> values = shorthandValues(declaration.captured(1));
    if (!values || values->size() < 2)
        return false;
    std::optional<QRegularExpressionMatch> colour;
    for (const QString &value : *values) {
        for (const char *elsewhere : {"var(", "env(", "attr("})
            if (value.startsWith(QLatin1String(elsewhere)))
                return false;
        // A number too large for a double makes no colour of its value.
        QRegularExpressionMatch found = description.colourValue.match(value);
        if (!found.hasMatch() || !numbersFitADouble(value))
            continue;
        if (colour)
            return false;
        colour = found;
    }
    return colour && opaqueMatch(*colour) && colour->captured() != QLatin1String("transparent") &&
           colour->captured() != QLatin1String("currentcolor");
}

bool describedAsColour(std::string_view text)
{
    static const Description description = colourTextDescription();
    if (text.size() > colour::maxColourTextLength)
        return false;
    QString lowered(static_cast<qsizetype>(text.size()), Qt::Uninitialized);
    for (std::size_t i = 0; i < text.size(); ++i) // one character per byte, NUL included
        lowered[i] = QChar(static_cast<unsigned char>(toLowerAscii(text[i])));
    const QRegularExpressionMatch match = description.whole.match(lowered);
    if (match.hasMatch())
        return opaqueMatch(match) && numbersFitADouble(lowered);
    return describedAsShorthand(description, lowered);
}

QString escaped(std::string_view text)
{
    QString out;
    const auto append = [&out](std::string_view part) {
        for (const char c : part) {
            const auto byte = static_cast<unsigned char>(c);
            if (c == '\\' || c == '"')
                out += QLatin1Char('\\');
            if (byte >= 0x20 && byte < 0x7f)
                out += QLatin1Char(c);
            else
                out += QStringLiteral("\\x%1").arg(byte, 2, 16, QLatin1Char('0'));
        }
    };
    out += QLatin1Char('"');
    if (text.size() <= 400) {
        append(text);
    } else {
        append(text.substr(0, 200));
        out += QStringLiteral("\"...(%1 bytes in all)...\"").arg(text.size());
        append(text.substr(text.size() - 200));
    }
    return out + QStringLiteral("\" (%1 bytes)").arg(text.size());
}

QString shown(std::optional<Rgb> colour)
{
    if (!colour)
        return QStringLiteral("no colour");
    return QStringLiteral("rgb(%1, %2, %3)").arg(colour->red).arg(colour->green).arg(colour->blue);
}

bool inRange(Rgb colour)
{
    return std::min({colour.red, colour.green, colour.blue}) >= 0 &&
           std::max({colour.red, colour.green, colour.blue}) <= 255;
}

int largestError(Rgb one, Rgb two)
{
    return std::max({std::abs(one.red - two.red), std::abs(one.green - two.green),
                     std::abs(one.blue - two.blue)});
}

// How far each copy form may bring a colour back from itself.
struct CopyForm
{
    colour::TextForm form;
    int tolerance;
};
constexpr std::array<CopyForm, 4> copyForms{{
    {colour::TextForm::hex, 0},
    {colour::TextForm::rgb, 0},
    {colour::TextForm::oklch, 1},
    {colour::TextForm::hsl, 5},
}};

// What is wrong with the parser's answer for one text, or nothing. A valid sample must be
// taken, as its colour when it knows that.
QString fault(const std::string &text, const std::optional<Sample> &valid)
{
    const std::optional<Rgb> colour = parseColour(text);
    if (valid &&
        (!colour || (valid->colour && largestError(*colour, *valid->colour) > valid->tolerance)))
        return QStringLiteral("a valid form read as %1, not %2")
            .arg(shown(colour), valid->colour ? shown(valid->colour) : "a colour");
    if (colour.has_value() != describedAsColour(text))
        return QStringLiteral("read as %1, against the description of the accepted forms")
            .arg(shown(colour));
    if (!colour)
        return {};
    if (!inRange(*colour))
        return QStringLiteral("read as %1, out of range").arg(shown(colour));
    for (const CopyForm &copy : copyForms) {
        const std::string copied = colour::colourText(*colour, copy.form);
        const std::optional<Rgb> back = parseColour(copied);
        if (!back || largestError(*back, *colour) > copy.tolerance)
            return QStringLiteral("read as %1, copied as %2, read back as %3")
                .arg(shown(colour), QString::fromStdString(copied), shown(back));
    }
    // The copies the window makes are these forms exactly.
    if (colour::copyText(*colour, colour::decimalFormat) != colour::cssRgb(*colour) ||
        colour::copyText(*colour, "Hexadecimal") != colour::cssHex(*colour))
        return QStringLiteral("read as %1, copied in another form").arg(shown(colour));
    return {};
}

double budgetSeconds()
{
    bool ok = false;
    const double seconds = qEnvironmentVariable("TINTORY_FUZZ_SECONDS").toDouble(&ok);
    return ok ? seconds : 5.0;
}

std::uint64_t seed()
{
    bool ok = false;
    const std::uint64_t value = qEnvironmentVariable("TINTORY_FUZZ_SEED").toULongLong(&ok);
    return ok ? value : 20260612;
}

} // namespace

class TestColourTextFuzz : public QObject
{
    Q_OBJECT
private slots:
    void parsesNearColoursSafely();
};

void TestColourTextFuzz::parsesNearColoursSafely()
{
    describedAsColour({}); // builds the description before the clock starts
    const std::uint64_t fuzzSeed = seed();
    const double budget = budgetSeconds();
    Random random(fuzzSeed);
    qint64 inputs = 0, validTaken = 0, mutatedTaken = 0;
    QElapsedTimer clock;
    clock.start();
    while (inputs % 256 != 0 || clock.elapsed() < budget * 1000) {
        ++inputs;
        std::string text;
        std::optional<Sample> valid;
        if (random.percent(15)) {
            text = noise(random);
        } else {
            Sample sample = validSample(random);
            text = sample.text;
            const int mutations = random.percent(25) ? 0 : random.below(4) + 1;
            for (int i = 0; i < mutations; ++i)
                mutate(random, text);
            if (mutations == 0)
                valid = std::move(sample);
        }
        const QString problem = fault(text, valid);
        if (!problem.isEmpty())
            QFAIL(qPrintable(QStringLiteral("seed %1, input %2: %3 %4")
                                 .arg(fuzzSeed)
                                 .arg(inputs)
                                 .arg(escaped(text), problem)));
        if (valid)
            ++validTaken;
        else if (parseColour(text))
            ++mutatedTaken;
    }
    const double seconds = clock.elapsed() / 1000.0;
    qInfo("seed %llu: %lld inputs in %.1f s (%.0f per second); %lld valid forms taken, "
          "%lld of the others taken. Replay with TINTORY_FUZZ_SEED=%llu.",
          static_cast<unsigned long long>(fuzzSeed), inputs, seconds, inputs / seconds, validTaken,
          mutatedTaken, static_cast<unsigned long long>(fuzzSeed));
}

QTEST_APPLESS_MAIN(TestColourTextFuzz)
#include "test_colourtext_fuzz.moc"
