#pragma once

#include "colourreading.h"

#include <QString>

// Why a text gives no colour, in the user's language, said the same way wherever a text is
// read: the command line, a paste, a drop, a middle click and the line to type a colour into.
enum class Wording
{
    // A sentence of its own that names the text, as the command line writes it: "'nope' is not
    // a color." A longer text is shown cut.
    sentence,
    // A part the window puts into a message of its own, the text named whole: "%1 holds more
    // than one color". Empty for a text that holds no colour at all, or is too long for one:
    // each window says that its own way.
    part,
};

QString whyRefused(const colour::ColourReading &reading, const QString &text, Wording wording);
