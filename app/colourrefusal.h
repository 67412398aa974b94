#pragma once

#include "colourreading.h"

#include <QString>

// Why a colour text on the command line gives no colour, in one sentence that names the text
// ("'nope' is not a color."), in the user's language.
QString refusalOf(const colour::ColourReading &reading, const QString &text);

// The line that says what an option takes: "--colour takes any CSS color: ...".
QString colourFormsLine(const QString &option);
