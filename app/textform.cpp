/*
 * Maps --format names to TextForm through one table, so textFormNames lists the names in the
 * table's order and textFormNamed accepts exactly those names.
 */
#include "textform.h"

#include "colourtext.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<std::string_view, TextForm>, 2> forms{{
    {"hex", TextForm::Hex},
    {"rgb", TextForm::Rgb},
}};

bool sameIgnoringCase(std::string_view a, std::string_view b)
{
    // Only ASCII A to Z are folded; strings of different lengths never compare equal, so "HEX"
    // matches "hex" but "he" does not.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return std::ranges::equal(a, b, [&](char x, char y) { return lower(x) == lower(y); });
}

} // namespace

std::optional<TextForm> textFormNamed(std::string_view name)
{
    for (const auto &[formName, form] : forms)
        if (sameIgnoringCase(name, formName))
            return form;
    return std::nullopt;
}

std::vector<std::string_view> textFormNames()
{
    std::vector<std::string_view> names;
    for (const auto &entry : forms)
        names.push_back(entry.first);
    return names;
}

std::string colourText(const colour::Rgb &colour, TextForm form)
{
    switch (form) {
    case TextForm::Hex:
        return colour::cssHex(colour);
    case TextForm::Rgb:
        return colour::cssRgb(colour);
    }
    // Reached only for a value outside the enum's two.
    return colour::cssHex(colour);
}
