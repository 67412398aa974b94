#pragma once

#include "rgb.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace colour {

// Whether text in one colour reads on another: the contrast ratio of the web's accessibility
// guidelines (WCAG 2) with its levels, the lightness contrast of APCA, and the nearest colour
// that reaches a level.

// WCAG 2's relative luminance, 0 (black) to 1 (white): the sRGB components made linear (the
// straight part below 0.04045) and weighted 0.2126, 0.7152 and 0.0722.
double relativeLuminance(Rgb colour);

// (L1 + 0.05) / (L2 + 0.05) with the lighter colour's luminance on top: 1 to 21, the same
// whichever colour is the text.
double contrastRatio(Rgb one, Rgb two);

// The ratio as it is shown, "4.49:1": two decimals, cut and never rounded up, so that a pair
// short of a level never reads as reaching it. A ratio that is a level's by value but
// falls a hair below it in binary arithmetic reads as the level, as reachesRatio() counts it.
std::string ratioText(double ratio);

// The levels of WCAG 2, from the weakest claim to the strongest.
enum class ContrastLevel
{
    nonText,   // 3:1, controls and graphics
    aaLarge,   // 3:1, large text
    aaNormal,  // 4.5:1, normal text
    aaaLarge,  // 4.5:1
    aaaNormal, // 7:1
};
inline constexpr std::array<ContrastLevel, 5> contrastLevels{
    ContrastLevel::aaNormal, ContrastLevel::aaLarge, ContrastLevel::aaaNormal,
    ContrastLevel::aaaLarge, ContrastLevel::nonText};

double levelRatio(ContrastLevel level);
// "AA normal text", "AA large text", "AAA normal text", "AAA large text", "Non-text".
std::string_view levelName(ContrastLevel level);

// Whether a ratio reaches a level's; decided on the ratio itself, never on its shown text.
bool reachesRatio(double ratio, ContrastLevel level);
bool reachesLevel(Rgb text, Rgb background, ContrastLevel level);

// APCA's lightness contrast Lc of text on a background (W3 version 0.0.98G-4g): positive for
// dark text on a light background, negative for light text on a dark one, 0 where the two
// are too close to tell apart; black on white is about 106, white on black about -108.
double apcaContrast(Rgb text, Rgb background);
// Lc with one decimal, rounded to nearest: "63.1", "-107.9", "0.0".
std::string lcText(double lc);

// What text an Lc allows, by APCA's published simple guidance, whichever its sign: Lc 90 is
// preferred for body text, 75 the minimum for body text, 60 for other content text, 45 for
// large headlines, 30 for non-text (controls, graphics); below 30, nothing.
enum class LcUse
{
    none,
    nonText,
    largeHeadlines,
    contentText,
    bodyText,
    bodyTextPreferred,
};
LcUse lcUse(double lc);

// The 8-bit text colour nearest to text in OKLab (deltaEOK) that reaches the level on the
// background and keeps the text's look: text itself when it already reaches it (and, with
// webSafeOnly, is web-safe). A text tinted less than an eye sees (OKLCH chroma under 0.02)
// counts as grey and its answer is a grey; a tinted text's answer keeps its hue within 30
// degrees, or is the nearest grey where no such colour reaches the level. With webSafeOnly,
// only the 216 web-safe colours count. Of two equally near, the one with the lower code
// (red first) is taken. Nothing when no colour reaches the level there, as for some mid
// greys at AAA.
std::optional<Rgb> nearestReaching(Rgb text, Rgb background, ContrastLevel level,
                                   bool webSafeOnly = false);

// The colour seen where a colour with transparency (alpha from 0 to 1) lies over an opaque
// one, as browsers composite: alpha * colour + (1 - alpha) * background in each sRGB
// component, rounded to the nearest 8-bit value (halves up).
Rgb blendedOver(Rgb colour, double alpha, Rgb background);

// What a pair reaches for normal text as one channel of the text colour takes each of its 256
// values, the other two held: where each bar passes.
enum class StripReach : unsigned char
{
    fails,
    aa,  // AA for normal text, 4.5:1
    aaa, // AAA for normal text, 7:1
};
using ChannelReach = std::array<StripReach, 256>;
// channel: 0 red, 1 green, 2 blue.
ChannelReach channelReach(Rgb text, Rgb background, int channel);

} // namespace colour
