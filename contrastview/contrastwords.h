#pragma once

#include "contrast.h"

#include <QString>

// The words the Contrast view shows and a screen reader says for its figures, in the user's
// language.

// A level's name: "AA normal text".
QString levelText(colour::ContrastLevel level);
// What APCA's simple guidance lets the pair be used for: "Body text, at the least (Lc 75)".
QString lcUseText(colour::LcUse use);
// A ratio as the view shows it: "4.54:1".
QString ratioFigure(double ratio);
// A bar's channel, red first.
QString channelName(int channel);
// The values where a strip reaches at least the level, as runs: "from 0 to 96 and from 201 to
// 255", "at 0", or "at no value"; in web-safe mode (a step of 51) only the six levels count.
QString runsReaching(const colour::ChannelStrip &reach, colour::StripReach least, int step);
