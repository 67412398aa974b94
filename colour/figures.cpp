/*
 * Writes figures as text: fixedPoint puts a decimal point into a whole count of units,
 * shortDecimal rounds a double through to_chars and trims trailing zeros, and fractionText calls
 * shortDecimal with more and more places until a fraction strictly between 0 and 1 stops reading
 * as an end.
 */
#include "figures.h"

#include <charconv>
#include <cmath>

namespace colour {

std::string fixedPoint(long long units, int decimals)
{
    const bool negative = units < 0;
    // Negating in unsigned arithmetic lets the least long long, whose magnitude has no signed
    // counterpart, be written without overflow.
    const unsigned long long magnitude = negative ? 0ULL - static_cast<unsigned long long>(units)
                                                  : static_cast<unsigned long long>(units);
    std::string digits = std::to_string(magnitude);
    const std::string sign = negative ? "-" : "";
    if (decimals <= 0)
        return sign + digits;
    const auto places = static_cast<std::size_t>(decimals);
    if (digits.size() <= places)
        digits = std::string(places + 1 - digits.size(), '0') + digits;
    const std::size_t whole = digits.size() - places;
    return sign + digits.substr(0, whole) + '.' + digits.substr(whole);
}

std::string shortDecimal(double value, int decimals)
{
    // to_chars ignores the locale, unlike "%f".
    char text[64];
    const auto [end, error] =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    std::string written = error == std::errc() ? std::string(text, end) : std::string("0");
    if (written.find('.') != std::string::npos) {
        written.erase(written.find_last_not_of('0') + 1);
        if (written.back() == '.')
            written.pop_back();
    }
    // A negative value that rounds away, -0.001 with two places, gives "-0.00" and then "-0" after
    // trimming.
    if (written == "-0")
        written = "0";
    return written;
}

std::string fractionText(double value)
{
    // 17 places tell apart any double from 0 and 1 that is not one of them.
    constexpr int mostPlaces = 17;
    for (int decimals = 2; decimals < mostPlaces; ++decimals) {
        const std::string text = shortDecimal(value, decimals);
        const bool readsAsAnEnd = (text == "1" && value < 1) || (text == "0" && value > 0);
        if (!readsAsAnEnd)
            return text;
    }
    return shortDecimal(value, mostPlaces);
}

} // namespace colour
