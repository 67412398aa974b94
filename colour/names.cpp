#include "names.h"

#include <algorithm>
#include <array>

namespace colour {

namespace {

constexpr std::array<NamedColour, 16> table{{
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

// The usual spelling, which style sheets use, for the colour the window calls "Fuschia".
constexpr NamedColour usualFuchsia{"FF00FF", "Fuchsia"};

// Plain ASCII folding: names are ASCII, and the user's locale must not change the answer.
constexpr char lowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equalIgnoringCase(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) { return lowerAscii(x) == lowerAscii(y); });
}

} // namespace

std::span<const NamedColour> namedColours()
{
    return table;
}

std::optional<std::string_view> codeOfName(std::string_view name)
{
    for (const NamedColour &named : table)
        if (equalIgnoringCase(named.name, name))
            return named.code;
    if (equalIgnoringCase(usualFuchsia.name, name))
        return usualFuchsia.code;
    return std::nullopt;
}

} // namespace colour
