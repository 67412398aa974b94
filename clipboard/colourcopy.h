#pragma once

#include "rgb.h"

#include <QString>
#include <optional>
#include <string>

class QMimeData;

// A colour as a copy gives it: the text, for any program, and the colour itself, for those
// that take colour data. The window's copy, its drag and a pick from the command line all
// give it this way.
QMimeData *colourMimeData(const std::string &text, const colour::Rgb &colour);
void copyColourToClipboard(const std::string &text, const colour::Rgb &colour);

// What data holds for a paste or a drop: the colour, or, when its text is a colour the window
// cannot take (one with transparency, "transparent", "currentcolor", a declaration with two
// colours or one taken from elsewhere), why not, in a sentence
// that names the text; otherwise nothing more.
struct ColourOffer
{
    std::optional<colour::Rgb> colour;
    QString whyNot;
    // A colour with transparency, for a taker that shows it over another: the colour, its
    // alpha from 0 to 1, and the alpha as style sheets write it.
    std::optional<colour::Rgb> translucent;
    double alpha = 1;
    QString alphaText;
};

// The colour that data holds, as a paste or a drop takes it: colour data first, then text
// that holds exactly one colour (colour::readColour).
ColourOffer colourOffered(const QMimeData *data);
// The colour a text holds, read as the text of a paste or a drop is.
ColourOffer colourInText(const QString &text);
std::optional<colour::Rgb> colourIn(const QMimeData *data);
