#pragma once

#include <algorithm>
#include <string_view>

// Character classes and folding in plain ASCII, for the colour core's own use: colour text
// and colour names are ASCII, and the C library's versions follow the user's locale.
namespace colour {

constexpr char lowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr bool equalIgnoringCase(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) { return lowerAscii(x) == lowerAscii(y); });
}

// The white space a colour text may have around it.
constexpr bool isSurroundingSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// A text without the surrounding white space of isSurroundingSpace.
constexpr std::string_view trimmedSpace(std::string_view text)
{
    while (!text.empty() && isSurroundingSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSurroundingSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// The white space allowed inside a colour text.
constexpr bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

constexpr bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

constexpr bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// 0 to 15, or -1 for a character that is no hex digit.
constexpr int hexDigitValue(char c)
{
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace colour
