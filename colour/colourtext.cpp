#include "colourtext.h"

#include "ascii.h"
#include "names.h"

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

// Reads a text from left to right; every step either consumes what it expects or nothing.
class Scanner
{
public:
    explicit Scanner(std::string_view text) : rest(text) {}

    bool atEnd() const { return rest.empty(); }

    bool take(char expected)
    {
        if (rest.empty() || rest.front() != expected)
            return false;
        rest.remove_prefix(1);
        return true;
    }

    bool takeIgnoringCase(std::string_view lowercaseWord)
    {
        if (rest.size() < lowercaseWord.size())
            return false;
        for (std::size_t i = 0; i < lowercaseWord.size(); ++i)
            if (lowerAscii(rest[i]) != lowercaseWord[i])
                return false;
        rest.remove_prefix(lowercaseWord.size());
        return true;
    }

    void skipBlanks()
    {
        while (!rest.empty() && isBlank(rest.front()))
            rest.remove_prefix(1);
    }

    // One to three decimal digits, 0 to 255; a fourth digit is refused, not left behind.
    std::optional<int> takeComponent()
    {
        int value = 0;
        std::size_t digits = 0;
        while (digits < rest.size() && isDigit(rest[digits])) {
            if (++digits > 3)
                return std::nullopt;
            value = value * 10 + (rest[digits - 1] - '0');
        }
        if (digits == 0 || value > componentMaximum)
            return std::nullopt;
        rest.remove_prefix(digits);
        return value;
    }

    // "r, g, b" with blanks allowed around each value.
    std::optional<Rgb> takeComponentList()
    {
        int values[3];
        for (int i = 0; i < 3; ++i) {
            if (i > 0 && !take(','))
                return std::nullopt;
            skipBlanks();
            const std::optional<int> value = takeComponent();
            if (!value)
                return std::nullopt;
            values[i] = *value;
            skipBlanks();
        }
        return Rgb{values[0], values[1], values[2]};
    }

private:
    std::string_view rest;
};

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
    Scanner scanner(text);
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
    Scanner scanner(text);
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

} // namespace

std::optional<Rgb> parseColour(std::string_view text)
{
    if (text.size() > maxColourTextLength)
        return std::nullopt;
    const std::string_view core = trimmed(text);
    // The forms cannot be mistaken for one another, so the first that reads the text wins.
    for (const auto parse : {parseHexCode, parseRgbFunction, parseDecimalCode, parseName})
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

std::string copyText(Rgb colour, std::string_view format)
{
    return format == decimalFormat ? cssRgb(colour) : cssHex(colour);
}

} // namespace colour
