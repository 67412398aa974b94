#include "gamut.h"

#include <algorithm>

namespace colour {

namespace {

constexpr double justNoticeableDifference = 0.02;
// The search ends when the chroma is known this closely.
constexpr double chromaPrecision = 0.0001;
// Far above the chroma of any colour (sRGB's highest is about 0.32, the eye's about 0.5):
// a chroma beyond it maps as this one does, and its cube stays far inside a double.
constexpr double chromaCeiling = 1e6;

bool inSrgbGamut(Srgb colour)
{
    const auto inside = [](double value) { return value >= 0 && value <= 1; };
    return inside(colour.red) && inside(colour.green) && inside(colour.blue);
}

Srgb clipped(Srgb colour)
{
    return {std::clamp(colour.red, 0.0, 1.0), std::clamp(colour.green, 0.0, 1.0),
            std::clamp(colour.blue, 0.0, 1.0)};
}

// How far clipping moves a colour, in OKLab.
double clippingError(Srgb clip, Oklch colour)
{
    return deltaEOK(oklabOf(clip), oklabOf(colour));
}

} // namespace

Srgb srgbInGamut(Oklch colour)
{
    if (colour.lightness >= 1)
        return {1, 1, 1};
    if (colour.lightness <= 0)
        return {0, 0, 0};
    Oklch current = colour;
    current.chroma = std::clamp(colour.chroma, 0.0, chromaCeiling);
    const Srgb origin = srgbOf(oklabOf(current));
    if (inSrgbGamut(origin))
        return origin;
    Srgb clip = clipped(origin);
    if (clippingError(clip, current) < justNoticeableDifference)
        return clip;

    // Binary search on chroma for the colour whose clip lies just within the difference.
    // While the lower end is still inside sRGB, an inside point only raises it; once a
    // clip close enough has been seen, the search follows clipping alone.
    double low = 0;
    double high = current.chroma;
    bool lowInGamut = true;
    while (high - low > chromaPrecision) {
        current.chroma = (low + high) / 2;
        const Srgb candidate = srgbOf(oklabOf(current));
        if (lowInGamut && inSrgbGamut(candidate)) {
            low = current.chroma;
            continue;
        }
        clip = clipped(candidate);
        const double error = clippingError(clip, current);
        if (error >= justNoticeableDifference) {
            high = current.chroma;
        } else if (justNoticeableDifference - error < chromaPrecision) {
            return clip;
        } else {
            lowInGamut = false;
            low = current.chroma;
        }
    }
    return clip;
}

Srgb srgbInGamut(Srgb colour)
{
    if (inSrgbGamut(colour))
        return colour;
    return srgbInGamut(oklchOf(oklabOf(colour)));
}

} // namespace colour
