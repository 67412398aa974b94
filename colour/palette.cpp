#include "palette.h"

#include "ascii.h"
#include "colourreading.h"
#include "cssnames.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <set>

namespace colour {

namespace {

constexpr std::string_view gimpHeader = "GIMP Palette";
// GIMP's name for a colour without one; read back as no name.
constexpr std::string_view unnamed = "Untitled";
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

// Whether the bytes are well-formed UTF-8: no stray continuation bytes, no overlong forms,
// no surrogates, nothing above U+10FFFF.
bool isUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        unsigned char low = 0x80, high = 0xBF; // the second byte's range
        if (lead < 0x80) {
            ++i;
            continue;
        }
        if (lead >= 0xC2 && lead <= 0xDF)
            length = 2;
        else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else
            return false;
        if (text.size() - i < length)
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            const unsigned char from = k == 1 ? low : 0x80, to = k == 1 ? high : 0xBF;
            if (next < from || next > to)
                return false;
        }
        i += length;
    }
    return true;
}

// The next line of `rest`, without its line end (LF, CRLF or a lone CR at its end).
std::string_view nextLine(std::string_view &rest)
{
    const std::size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    return line;
}

std::string_view withoutByteOrderMark(std::string_view text)
{
    if (text.starts_with(byteOrderMark))
        text.remove_prefix(byteOrderMark.size());
    return text;
}

bool isHeader(std::string_view line)
{
    return trimmedSpace(line) == gimpHeader;
}

// "R G B name": three components from 0 to 255 with blanks between and before them.
std::optional<PaletteEntry> colourLine(std::string_view line)
{
    int values[3];
    for (int &value : values) {
        std::size_t blanks = 0;
        while (blanks < line.size() && isBlank(line[blanks]))
            ++blanks;
        line.remove_prefix(blanks);
        std::size_t digits = 0;
        value = 0;
        while (digits < line.size() && isDigit(line[digits]) && value <= componentMaximum)
            value = value * 10 + (line[digits++] - '0');
        if (digits == 0 || value > componentMaximum)
            return std::nullopt;
        line.remove_prefix(digits);
        // Each component ends at a blank or at the line's end.
        if (!line.empty() && !isBlank(line.front()))
            return std::nullopt;
    }
    std::string_view name = trimmedSpace(line);
    if (name == unnamed)
        name = {};
    return PaletteEntry{{values[0], values[1], values[2]}, std::string(name)};
}

// A name on one line: its line ends and tabs become spaces.
std::string oneLine(const std::string &text)
{
    std::string line = text;
    for (char &c : line)
        if (c == '\n' || c == '\r' || c == '\t' || c == '\v' || c == '\f')
            c = ' ';
    return line;
}

// ---- Colours in any text ----

// The characters of a word of style sheets: a name is a colour only as a whole word, so
// that "--red" and "reddish" give none.
bool isWordCharacter(char c)
{
    return isLetter(c) || isDigit(c) || c == '-' || c == '_' ||
           static_cast<unsigned char>(c) >= 0x80;
}

constexpr std::array<std::string_view, 10> functionNames{
    "rgb", "rgba", "hsl", "hsla", "hwb", "lab", "lch", "oklab", "oklch", "color",
};

bool isColourFunctionName(std::string_view word)
{
    return std::ranges::any_of(
        functionNames, [&](std::string_view name) { return equalIgnoringCase(word, name); });
}

// The length of the parenthesised stretch at the front of `text` ("(...)", with the
// parentheses inside it balanced), or 0 when it does not close within a colour's length.
std::size_t balancedLength(std::string_view text)
{
    int depth = 0;
    const std::size_t limit = std::min(text.size(), maxColourTextLength);
    for (std::size_t i = 0; i < limit; ++i) {
        if (text[i] == '(')
            ++depth;
        else if (text[i] == ')' && --depth == 0)
            return i + 1;
    }
    return 0;
}

// Finds the colours of a text from left to right.
class ColourSearch
{
public:
    explicit ColourSearch(std::string_view text) : text(text) {}

    std::vector<PaletteEntry> run()
    {
        while (at < text.size()) {
            if (text[at] == '#')
                takeHash();
            else if (isWordCharacter(text[at]))
                takeWord();
            else
                ++at;
        }
        return found;
    }

private:
    // A "#" and the word after it: a colour when it is 3, 4, 6 or 8 hex digits the reader
    // takes as opaque and does not stand in a selector (an id such as "#add").
    void takeHash()
    {
        const std::size_t start = at++;
        const std::size_t end = wordEnd(at);
        if (!startsWord(start)) {
            at = end;
            return;
        }
        const std::string_view token = text.substr(start, end - start);
        if (!inSelector(end))
            keep(token);
        at = end;
    }

    // A word: a colour function with its parentheses, or a colour's name (not six hex
    // digits, which the reader takes alone but which in a text are as often a number or a
    // word such as "facade").
    void takeWord()
    {
        const std::size_t start = at;
        const std::size_t end = wordEnd(at);
        at = end;
        if (!startsWord(start))
            return;
        const std::string_view word = text.substr(start, end - start);
        if (end < text.size() && text[end] == '(') {
            if (!isColourFunctionName(word))
                return;
            if (const std::size_t length = balancedLength(text.substr(end))) {
                keep(text.substr(start, end - start + length));
                at = end + length;
            }
            return;
        }
        // A class (".red") or a file's name ("red.png") is no colour.
        const bool dotAfter =
            end + 1 < text.size() && text[end] == '.' && isWordCharacter(text[end + 1]);
        if (!dotAfter && cssNamedColour(word) && !inSelector(end))
            keep(word);
    }

    // Whether a word starting at `start` stands alone: not the tail of a class, an id or
    // an at-rule, or an entity of a page ("&#123;").
    bool startsWord(std::size_t start) const
    {
        if (start == 0)
            return true;
        const char before = text[start - 1];
        return !isWordCharacter(before) && before != '.' && before != '#' && before != '@' &&
               before != '&';
    }

    std::size_t wordEnd(std::size_t from) const
    {
        while (from < text.size() && isWordCharacter(text[from]))
            ++from;
        return from;
    }

    // In a style sheet a selector runs up to a "{", a value to a ";" or a "}": what stands
    // before a "{" that comes first is part of a selector.
    bool inSelector(std::size_t from)
    {
        if (!structuralKnown || (structuralAt != std::string_view::npos && structuralAt < from)) {
            structuralAt = text.find_first_of("{};", from);
            structuralKnown = true;
        }
        return structuralAt != std::string_view::npos && text[structuralAt] == '{';
    }

    void keep(std::string_view stretch)
    {
        const ColourReading reading = readColour(stretch);
        if (!reading.colour)
            return;
        const Rgb colour = *reading.colour;
        const auto key = std::array{colour.red, colour.green, colour.blue};
        if (seen.insert(key).second)
            found.push_back({colour, {}});
    }

    std::string_view text;
    std::size_t at = 0;
    // The first "{", "}" or ";" at or after the last place asked about; found again only
    // when a later place is asked about, so the search takes time in proportion to the text.
    std::size_t structuralAt = 0;
    bool structuralKnown = false;
    std::set<std::array<int, 3>> seen;
    std::vector<PaletteEntry> found;
};

// A custom property's name from a colour's name, before any clash: "--" and its letters and
// digits in lower case with one "-" for every other run; empty when it keeps nothing.
std::string propertyNameOf(const std::string &name)
{
    std::string made;
    bool pendingDash = false;
    for (const char c : name) {
        const bool kept = isLetter(c) || isDigit(c) || static_cast<unsigned char>(c) >= 0x80;
        if (!kept) {
            pendingDash = !made.empty();
            continue;
        }
        if (pendingDash)
            made += '-';
        pendingDash = false;
        made += lowerAscii(c);
    }
    return made.empty() ? made : "--" + made;
}

std::string numberedPropertyName(std::size_t index)
{
    return "--color-" + std::to_string(index + 1);
}

} // namespace

PaletteReading readGimpPalette(std::string_view text)
{
    PaletteReading reading;
    if (!isUtf8(text)) {
        reading.fault = PaletteFault::notUtf8;
        return reading;
    }
    std::string_view rest = withoutByteOrderMark(text);
    if (!isHeader(nextLine(rest))) {
        reading.fault = PaletteFault::noHeader;
        return reading;
    }
    Palette palette;
    for (std::size_t number = 2; !rest.empty(); ++number) {
        const std::string_view line = nextLine(rest);
        const std::string_view content = trimmedSpace(line);
        if (content.empty() || content.starts_with('#') || content.starts_with("Columns:"))
            continue;
        if (content.starts_with("Name:")) {
            palette.title = std::string(trimmedSpace(content.substr(5)));
            continue;
        }
        std::optional<PaletteEntry> entry = colourLine(line);
        if (!entry) {
            reading.fault = PaletteFault::badLine;
            reading.line = number;
            return reading;
        }
        palette.entries.push_back(std::move(*entry));
    }
    reading.palette = std::move(palette);
    return reading;
}

std::string gimpPaletteText(const Palette &palette)
{
    std::string text;
    text.reserve(64 + palette.entries.size() * 24);
    text += gimpHeader;
    text += "\nName: " + oneLine(palette.title) + "\nColumns: 0\n#\n";
    for (const PaletteEntry &entry : palette.entries) {
        const Rgb colour = clamped(entry.colour);
        char components[16];
        std::snprintf(components, sizeof components, "%3d %3d %3d\t", colour.red, colour.green,
                      colour.blue);
        text += components;
        text += entry.name.empty() ? std::string(unnamed) : oneLine(entry.name);
        text += '\n';
    }
    return text;
}

bool looksLikeGimpPalette(std::string_view text)
{
    std::string_view rest = withoutByteOrderMark(text);
    return isHeader(nextLine(rest));
}

std::vector<PaletteEntry> coloursInText(std::string_view text)
{
    return ColourSearch(text).run();
}

std::string customPropertyName(const std::string &name, std::size_t index)
{
    const std::string made = propertyNameOf(name);
    return made.empty() ? numberedPropertyName(index) : made;
}

std::string cssCustomProperties(const std::vector<PaletteEntry> &entries)
{
    std::string text = ":root {\n";
    std::set<std::string> taken;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        std::string property = customPropertyName(entries[index].name, index);
        if (taken.contains(property))
            property = numberedPropertyName(index);
        // A numbered name a colour's own name already took ("Color 2" before the second).
        for (int again = 2; taken.contains(property); ++again)
            property = numberedPropertyName(index) + "-" + std::to_string(again);
        taken.insert(property);
        text += "  " + property + ": " + cssHex(entries[index].colour) + ";\n";
    }
    text += "}\n";
    return text;
}

std::string paletteLines(const std::vector<PaletteEntry> &entries, TextForm form, bool withNames)
{
    std::string text;
    for (const PaletteEntry &entry : entries) {
        text += colourText(entry.colour, form);
        if (withNames && !entry.name.empty())
            text += "\t" + oneLine(entry.name);
        text += '\n';
    }
    return text;
}

} // namespace colour
