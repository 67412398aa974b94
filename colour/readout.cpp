/*
 * Builds what the window shows for one colour from three channel values. readout clamps them for
 * the swatch, tests them for web safety, builds the hex code and looks a name up by it, then picks
 * the hex or decimal text by the format's name.
 */
#include "readout.h"

#include "names.h"
#include "websafe.h"

#include <cstdio>

namespace colour {

namespace {

void appendHex(std::string &out, std::int16_t value)
{
    char digits[8];
    // %02X only pads to two digits, so a transient 255 x 51 = 13005 prints as 32CD.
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
        // Every number gets a leading space, the first one too: 10, 20, 30 gives " 10, 20, 30".
        code += ' ';
        code += std::to_string(value);
    }
    return code;
}

std::string_view colourName(std::string_view hex)
{
    for (const NamedColour &named : namedColours())
        if (named.code == hex)
            return named.name;
    // A linear scan over the named colours. When no code matches, the result is a single space,
    // not an empty view.
    return " ";
}

Readout readout(std::int16_t r, std::int16_t g, std::int16_t b, std::string_view format)
{
    Readout out;
    out.swatch = {clampComponent(r), clampComponent(g), clampComponent(b)};
    out.webSafe = isWebSafe(r, g, b) ? webSafeText : " ";
    const std::string hex = hexCode(r, g, b);
    // The name always comes from the hex code, even when the decimal code is shown.
    out.name = colourName(hex);
    out.code = format == decimalFormat ? decimalCode(r, g, b) : hex;
    return out;
}

} // namespace colour
