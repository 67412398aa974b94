#pragma once

#include "colourtext.h"

#include <cstdio>
#include <optional>

// The palette from the command line, without a window or a display: the kept colours' file
// (palettefile.h) changed and read as the window changes and reads it. A palette that cannot
// be read or written is said on standard error in one line, and the status is then 1.

// tintory --keep TEXT: keeps the colour, its nearest web-safe colour with --web-safe, at the
// end of the palette. Returns 0 once it is on disk.
int keepColour(const colour::Rgb &colour, bool webSafe);

// tintory --keep -: keeps one colour a line of `in`, read as --convert - reads them, all in
// one change once the input ends. A line that is no colour is said with its number and kept
// out; the others are kept all the same. Returns 0, 2 when a line was no colour, 1 when the
// palette could not be changed (nothing of the input is kept then).
int keepLines(std::FILE *in, bool webSafe);

// How --palette writes the kept colours.
struct PaletteListing
{
    enum class Kind
    {
        lines,       // one colour a line in `form`, a tab and its name after it when it has one
        gimpPalette, // the GIMP palette, as the file holds it
        css,         // custom properties on :root
    };
    Kind kind = Kind::lines;
    colour::TextForm form = colour::TextForm::hex;
};

// The listing --format names for --palette: the colour forms, "gpl" and "css", any case.
std::optional<PaletteListing> paletteListingNamed(std::string_view name);

// tintory --palette: writes the kept colours to standard output. Returns 0, or 1 when the
// palette cannot be read.
int printPalette(const PaletteListing &listing);
