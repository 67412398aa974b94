/*
 * Keeps the sixteen named colours in one fixed table and finds a name by a case-blind scan of it,
 * trying the usual spelling of fuchsia only after the table, so namedColours() still lists each
 * colour once.
 */
#include "names.h"

#include "ascii.h"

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

} // namespace

std::span<const NamedColour> namedColours()
{
    // The span views a static table and so stays valid for the whole run.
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
