#pragma once

#include "rgb.h"

#include <string>

// tintory --contrast TEXT BACKGROUND: whether text in one colour reads on another, answered
// on standard output without a window. The first line is the ratio alone ("4.47:1"), then the
// levels reached, then APCA's Lc; when AA for normal text is not reached, a line starting
// "nearest:" gives the nearest colour that reaches it (a web-safe one when webSafeOnly), as the
// last line; when AAA for normal text is not reached, a line starting "nearest AAA:" before it
// gives the nearest colour that reaches that.
// Every line but the levels' ("passes: ...", in the user's language) is written the same in
// every language, for scripts.

// How the answer ends: the pair reaches AA for normal text, or it does not.
inline constexpr int contrastReachedStatus = 0;
inline constexpr int contrastShortStatus = 1;

int answerContrast(const colour::Rgb &text, const colour::Rgb &background, bool webSafeOnly);
// A text with transparency (alpha from 0 to 1, alphaText as style sheets write it) is measured
// as it is seen, blended over the background; a line after Lc names that colour:
// "seen: #666666, #000000 at alpha 0.6 over #FFFFFF".
int answerContrast(const colour::Rgb &text, double alpha, const colour::Rgb &background,
                   const std::string &alphaText, bool webSafeOnly);
