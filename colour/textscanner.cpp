/*
 * Reads the tokens of a colour text from the front of the remaining view rest, one method per kind
 * of token. take, takeIgnoringCase, takeComponent and takeNumber consume nothing when they fail,
 * so a caller can try one form after another. takeComponentList can stop part-way through.
 * numberLength measures a number's syntax first, and numberValue then converts exactly that
 * stretch with from_chars.
 */
#include "textscanner.h"

#include "ascii.h"

#include <charconv>

namespace colour {

namespace {

// The value of a number as numberLength measures it. from_chars reads the same syntax apart
// from a plus sign, and ignores the locale.
std::optional<double> numberValue(std::string_view number)
{
    // from_chars rejects a leading '+', which numberLength allows, so the sign is dropped before
    // the call.
    if (number.starts_with('+'))
        number.remove_prefix(1);
    double value = 0;
    const char *end = number.data() + number.size();
    const auto [stop, error] = std::from_chars(number.data(), end, value);
    if (error == std::errc::result_out_of_range) {
        // Within a colour text's length only a negative exponent makes a number too small
        // for a double, and then it is 0; any other overflowed.
        const bool tooSmall = number.find("e-") != number.npos || number.find("E-") != number.npos;
        return tooSmall ? std::optional(0.0) : std::nullopt;
    }
    // If from_chars leaves anything unread, the whole number fails and rest is not consumed.
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

} // namespace

bool TextScanner::take(char expected)
{
    if (rest.empty() || rest.front() != expected)
        return false;
    rest.remove_prefix(1);
    return true;
}

bool TextScanner::takeIgnoringCase(std::string_view lowercaseWord)
{
    // Only rest's letters are lowered, so the word must already be in lower case: "red" takes
    // "RED" and "Red".
    if (rest.size() < lowercaseWord.size())
        return false;
    for (std::size_t i = 0; i < lowercaseWord.size(); ++i)
        if (lowerAscii(rest[i]) != lowercaseWord[i])
            return false;
    rest.remove_prefix(lowercaseWord.size());
    return true;
}

bool TextScanner::skipBlanks()
{
    const std::size_t before = rest.size();
    while (!rest.empty() && isBlank(rest.front()))
        rest.remove_prefix(1);
    // Returns true only when at least one blank was removed.
    return rest.size() != before;
}

std::optional<int> TextScanner::takeComponent()
{
    int value = 0;
    std::size_t digits = 0;
    while (digits < rest.size() && isDigit(rest[digits])) {
        // More than three digits fails at once, so value cannot overflow. "0255" fails too,
        // although it names 255.
        if (++digits > 3)
            return std::nullopt;
        value = value * 10 + (rest[digits - 1] - '0');
    }
    // No digits, or a value above 255 ("256"), fails and consumes nothing.
    if (digits == 0 || value > componentMaximum)
        return std::nullopt;
    rest.remove_prefix(digits);
    return value;
}

std::optional<Rgb> TextScanner::takeComponentList()
{
    int values[3];
    for (int i = 0; i < 3; ++i) {
        // Commas separate the components, with blanks allowed around each: " 1 ,2, 3 " reads as 1,
        // 2, 3.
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

std::optional<double> TextScanner::takeNumber()
{
    const std::size_t length = numberLength();
    const std::optional<double> value =
        length > 0 ? numberValue(rest.substr(0, length)) : std::nullopt;
    if (value)
        rest.remove_prefix(length);
    return value;
}

std::string_view TextScanner::takeLetters()
{
    std::size_t length = 0;
    while (length < rest.size() && isLetter(rest[length]))
        ++length;
    const std::string_view letters = rest.substr(0, length);
    rest.remove_prefix(length);
    return letters;
}

std::string_view TextScanner::takeWord()
{
    std::size_t length = 0;
    while (length < rest.size() && (isLetter(rest[length]) || isDigit(rest[length]) ||
                                    rest[length] == '-' || rest[length] == '_'))
        ++length;
    const std::string_view word = rest.substr(0, length);
    rest.remove_prefix(length);
    return word;
}

// NUL past the end, which no step expects.
char TextScanner::at(std::size_t index) const
{
    return index < rest.size() ? rest[index] : '\0';
}

std::size_t TextScanner::digitsAt(std::size_t from) const
{
    std::size_t count = 0;
    while (isDigit(at(from + count)))
        ++count;
    return count;
}

// The length of the number at the front, 0 for none.
std::size_t TextScanner::numberLength() const
{
    // "-.5e3" measures 5: the sign is 1, the ".5" adds 2 and the "e3" adds 2. A lone "-" or "."
    // measures 0, and "1." stops before the dot.
    std::size_t end = at(0) == '+' || at(0) == '-' ? 1 : 0;
    const std::size_t wholeDigits = digitsAt(end);
    end += wholeDigits;
    const std::size_t fractionDigits = at(end) == '.' ? digitsAt(end + 1) : 0;
    if (fractionDigits > 0)
        end += 1 + fractionDigits;
    if (wholeDigits == 0 && fractionDigits == 0)
        return 0;
    // An exponent counts only with digits: "2em" and "2e+" measure 1, which leaves the letters for
    // a unit.
    if (at(end) == 'e' || at(end) == 'E') {
        const std::size_t sign = at(end + 1) == '+' || at(end + 1) == '-' ? 1 : 0;
        if (const std::size_t exponentDigits = digitsAt(end + 1 + sign); exponentDigits > 0)
            end += 1 + sign + exponentDigits;
    }
    return end;
}

} // namespace colour
