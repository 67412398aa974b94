#pragma once

#include "colourtext.h"

#include <cstdio>
#include <functional>
#include <optional>
#include <string>

// tintory --convert TEXT: a colour text written in another form, without a window: the form
// --format names, #RRGGBB without it, the nearest web-safe colour first with --web-safe.
struct Conversion
{
    colour::TextForm form = colour::TextForm::hex;
    bool webSafe = false;
};

// The colour itself, clamped, or the nearest web-safe colour to it.
colour::Rgb convertedColour(const colour::Rgb &colour, bool webSafe);

// The line --convert writes for a colour.
std::string convertedText(const colour::Rgb &colour, const Conversion &conversion);

// Reads `in` one colour text a line, as --convert - and --keep - do: hands `take` each line's
// colour, or nothing for a line that is no colour or blank. A line that is no colour is said
// on standard error with its number; a blank line is said nowhere. Returns 0, or 2 when any
// line was no colour.
int readColourLines(std::FILE *in, const std::function<void(std::optional<colour::Rgb>)> &take);

// tintory --convert -: one colour text a line from `in`, one answer a line on standard
// output. A line that is no colour gives an empty line there, so that the lines stay aligned,
// and a message on standard error with its number; a blank line gives a blank line alone.
// Returns 0, or 2 when any line was no colour.
int convertLines(std::FILE *in, const Conversion &conversion);
