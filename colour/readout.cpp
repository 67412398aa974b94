#include "readout.h"

#include "websafe.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>

namespace colour {

namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 16> namedColours{{
    {"000000", "Black"},
    {"000080", "Navy"},
    {"008000", "Green"},
    {"800000", "Maroon"},
    {"0000FF", "Blue"},
    {"00FF00", "Lime"},
    {"FF0000", "Red"},
    {"C0C0C0", "Silver"},
    {"008080", "Teal"},
    {"800080", "Purple"},
    {"808000", "Olive"},
    {"808080", "Gray"},
    {"00FFFF", "Aqua"},
    {"FF00FF", "Fuschia"},
    {"FFFF00", "Yellow"},
    {"FFFFFF", "White"},
}};

int clampComponent(std::int16_t value)
{
    return std::min<int>(value, componentMaximum);
}

void appendHex(std::string &out, std::int16_t value)
{
    char digits[8];
    std::snprintf(digits, sizeof digits, "%02X", static_cast<unsigned>(value));
    out += digits;
}

} // namespace

std::string hexCode(std::int16_t r, std::int16_t g, std::int16_t b)
{
    std::string code;
    code.reserve(12);
    appendHex(code, r);
    appendHex(code, g);
    appendHex(code, b);
    return code;
}

std::string decimalCode(std::int16_t r, std::int16_t g, std::int16_t b)
{
    std::string code;
    for (const std::int16_t value : {r, g, b}) {
        if (!code.empty())
            code += ',';
        code += ' ';
        code += std::to_string(value);
    }
    return code;
}

std::string_view colourName(std::string_view hex)
{
    for (const auto &[code, name] : namedColours)
        if (code == hex)
            return name;
    return " ";
}

Readout readout(std::int16_t r, std::int16_t g, std::int16_t b, std::string_view format)
{
    Readout out;
    out.swatch = {clampComponent(r), clampComponent(g), clampComponent(b)};
    out.webSafe = isWebSafe(r, g, b) ? "Web Safe" : " ";
    const std::string hex = hexCode(r, g, b);
    // The name always comes from the hex code, even when the decimal code is shown.
    out.name = colourName(hex);
    out.code = format == decimalFormat ? decimalCode(r, g, b) : hex;
    return out;
}

} // namespace colour
