#pragma once

#include "contrast.h"

#include <QString>

// The words a screen reader hears for a strip, in the user's language.

// A bar's channel, red first.
QString channelName(int channel);
// The values where a strip reaches at least the level, as runs: "from 0 to 96 and from 201 to
// 255", "at 0", or "at no value"; in web-safe mode (a step of 51) only the six levels count.
QString runsReaching(const colour::ChannelReach &reach, colour::StripReach least, int step);
