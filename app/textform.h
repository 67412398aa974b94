#pragma once

// The forms in which the command line writes a colour: --format's values.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace colour {
struct Rgb;
}

enum class TextForm
{
    Hex, // #RRGGBB
    Rgb, // rgb(r, g, b)
};

// The form --format names, in any case; nothing for a name it does not know.
std::optional<TextForm> textFormNamed(std::string_view name);
// The names --format knows, as --help lists them.
std::vector<std::string_view> textFormNames();
std::string colourText(const colour::Rgb &colour, TextForm form);
