#pragma once

#include "rgb.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace colour {

// Everything the window shows for one colour.
struct Readout
{
    Rgb swatch;          // each component clamped to 255
    std::string webSafe; // webSafeText or " "
    std::string code;    // hexadecimal, or decimal when the format asks for it
    std::string name;    // a colour name or " "
};

// Effective channel values run from 0 to 255 at rest; halfway through a range switch
// one or two of them can briefly reach 255 x 51, and the readout accepts that too.
Readout readout(std::int16_t r, std::int16_t g, std::int16_t b, std::string_view format);

// Uppercase hex, red first: two digits for each value from 0 to 255, and three or four,
// unpadded, for the transient values above (255 x 51 gives 32CD).
std::string hexCode(std::int16_t r, std::int16_t g, std::int16_t b);
// " r, g, b": each number carries the space of its (absent) sign.
std::string decimalCode(std::int16_t r, std::int16_t g, std::int16_t b);
// The name of one of the sixteen named colours, looked up by hex code, or " ".
std::string_view colourName(std::string_view hex);

// What the readout says of a web-safe colour.
inline constexpr std::string_view webSafeText = "Web Safe";

// The two entries of the format list; only the decimal one changes what the code shows.
inline constexpr std::string_view hexadecimalFormat = "Hexadecimal";
inline constexpr std::string_view decimalFormat = "Decimal RGB";

} // namespace colour
