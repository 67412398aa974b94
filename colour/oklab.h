#pragma once

#include "rgb.h"

namespace colour {

// OKLab, the perceptual colour space of style sheets' oklab() and oklch(): lightness from
// 0 (black) to 1 (white), and two opponent axes, a (green to red) and b (blue to yellow).
struct Oklab
{
    double lightness = 0;
    double a = 0;
    double b = 0;
};

// OKLab in polar form: chroma (distance from grey, sRGB's reaching about 0.32) and hue in
// degrees.
struct Oklch
{
    double lightness = 0;
    double chroma = 0;
    double hue = 0;
};

// Below this chroma a colour is taken as grey, with chroma 0 and hue 0: it lies under half
// the last digit oklch() text shows, so the text of a grey never claims a hue. Every grey
// comes out of the arithmetic many orders of magnitude below it, and every other 8-bit
// colour many times above it.
inline constexpr double greyChroma = 0.00005;

// sRGB to OKLab and back, through linear light and CIE XYZ (D65) with the matrices of
// CSS Color 4. The sRGB side is gamma-encoded, 0 to 1 in sRGB's gamut and beyond it outside.
Oklab oklabOf(Srgb colour);
Srgb srgbOf(Oklab colour);

// Polar and back; the hue comes out in [0, 360), 0 for a chroma under greyChroma, and goes
// in as any number.
Oklch oklchOf(Oklab colour);
Oklab oklabOf(Oklch colour);

// The least box in OKLab, axis by axis, that holds every colour of a box of sRGB colours
// from low to high (each component of low at most that of high, both within 0..1): what a
// search through the sRGB cube needs to rule out a whole box at once.
struct OklabBox
{
    Oklab low;
    Oklab high;
};
OklabBox oklabBoxOf(Srgb low, Srgb high);

// The distance of two colours in OKLab: 0.02 is about the smallest difference an eye sees.
double deltaEOK(Oklab one, Oklab two);

} // namespace colour
