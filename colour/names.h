#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace colour {

// One of the sixteen colours the window names, with its code as the readout shows it.
struct NamedColour
{
    std::string_view code; // six uppercase hex digits, red first
    std::string_view name; // as the window shows it
};

// The sixteen named colours; the readout and the colour-text parser share this one table.
std::span<const NamedColour> namedColours();

// The code of a named colour, the name given in any case. "Fuchsia" is taken as well as the
// window's own spelling "Fuschia"; anything else finds nothing.
std::optional<std::string_view> codeOfName(std::string_view name);

} // namespace colour
