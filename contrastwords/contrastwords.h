#pragma once

#include "contrast.h"

#include <QString>

// The contrast figures' words in the user's language, the same wherever they are written: on
// the terminal (--contrast) and in the Contrast view.

// A level's name: "AA normal text".
QString levelText(colour::ContrastLevel level);
// What APCA's simple guidance lets a pair be used for: "Body text, at the least (Lc 75)".
QString lcUseText(colour::LcUse use);
// A ratio as the program writes it: "4.54:1".
QString ratioFigure(double ratio);
