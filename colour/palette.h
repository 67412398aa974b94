#pragma once

#include "colourtext.h"
#include "rgb.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace colour {

// A palette of kept colours, and its text: the GIMP palette format that GIMP, Inkscape and
// Krita read, style sheets' custom properties, and plain lines.

// A kept colour and the name the user gave it (any text, as typed; empty for none).
struct PaletteEntry
{
    Rgb colour;
    std::string name;
    bool operator==(const PaletteEntry &) const = default;
};

struct Palette
{
    std::string title; // the "Name:" line's value; empty when the file has none
    std::vector<PaletteEntry> entries;
    bool operator==(const Palette &) const = default;
};

// Why a text is not a GIMP palette.
enum class PaletteFault
{
    notUtf8,  // bytes that are not UTF-8
    noHeader, // the first line is not "GIMP Palette"
    badLine,  // a line that is neither a colour, a comment, blank, nor Name: or Columns:
};

struct PaletteReading
{
    std::optional<Palette> palette;
    PaletteFault fault = PaletteFault::noHeader; // when there is no palette
    std::size_t line = 0;                        // the line at fault (from 1), for badLine
};

// Reads a GIMP palette leniently, as GIMP reads it: the "GIMP Palette" line (a byte-order
// mark and CR line ends allowed), then in any order blank lines, "#" comments, "Name:" and
// "Columns:" lines, and colour lines "R G B name" (components 0..255 separated by blanks,
// the name the rest of the line after the blanks that follow blue, trimmed at its end;
// "Untitled", GIMP's name for a colour without one, reads as no name).
PaletteReading readGimpPalette(std::string_view text);

// The palette written exactly: "GIMP Palette", "Name: <title>", "Columns: 0", "#", then one
// "RRR GGG BBB<TAB>name" line a colour (components right-aligned in three columns, as GIMP
// writes them; "Untitled" stands for an empty name, as GIMP does). A name's line ends and
// tabs become spaces, so that every name stays on its own line.
std::string gimpPaletteText(const Palette &palette);

// Whether a text starts as a GIMP palette does (its first line "GIMP Palette"): an import
// reads it as one, with its names; any other text is searched for colours.
bool looksLikeGimpPalette(std::string_view text);

// The colours of any text (a style sheet, a page, notes), in the order they first appear,
// each once: every stretch the colour reader takes as one opaque colour (#hex, the CSS
// functions, the 148 names as whole words).
std::vector<PaletteEntry> coloursInText(std::string_view text);

// ":root {\n  --brand-blue: #3A7BC8;\n  --color-2: #FF0000;\n}\n": one custom property a
// colour, its name made from the colour's name (customPropertyName).
std::string cssCustomProperties(const std::vector<PaletteEntry> &entries);

// A custom property's name for the colour at `index` (from 0): "--" and the name in lower
// case, letters and digits kept (letters beyond ASCII as they are), every other run of
// characters one "-" ("Brand blue" gives "--brand-blue"); "--color-N" (N = index + 1) for a
// colour without a name or whose name keeps nothing. cssCustomProperties numbers a name
// already taken by an earlier colour too ("--color-N", or "--color-N-2" when a name took that).
std::string customPropertyName(const std::string &name, std::size_t index);

// One line a colour in `form`, each line ending in "\n"; with names, the name follows a tab.
std::string paletteLines(const std::vector<PaletteEntry> &entries, TextForm form, bool withNames);

} // namespace colour
