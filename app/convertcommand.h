#pragma once

#include "colourtext.h"

#include <cstdio>
#include <string>

// tintory --convert TEXT: a colour text written in another form, without a window: the form
// --format names, #RRGGBB without it, the nearest web-safe colour first with --web-safe.
struct Conversion
{
    colour::TextForm form = colour::TextForm::hex;
    bool webSafe = false;
};

// The line --convert writes for a colour.
std::string convertedText(const colour::Rgb &colour, const Conversion &conversion);

// tintory --convert -: one colour text a line from `in`, one answer a line on standard
// output. A line that is no colour gives an empty line there, so that the lines stay aligned,
// and a message on standard error with its number; a blank line gives a blank line alone.
// Returns 0, or 2 when any line was no colour.
int convertLines(std::FILE *in, const Conversion &conversion);
