#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace colour {

// The highest value of a colour component.
inline constexpr std::int16_t componentMaximum = 255;

// A colour of three 8-bit components, red first. A component may stray outside 0..255 in
// transit (the readout's transient values, a caller's arithmetic); clamped() brings it back.
struct Rgb
{
    int red = 0;
    int green = 0;
    int blue = 0;
    bool operator==(const Rgb &) const = default;
};

// A component brought into 0..255: what the swatch shows and every copy gives.
constexpr int clampComponent(int value)
{
    return std::clamp<int>(value, 0, componentMaximum);
}

constexpr Rgb clamped(Rgb colour)
{
    return {clampComponent(colour.red), clampComponent(colour.green), clampComponent(colour.blue)};
}

// An sRGB colour with components from 0 to 1 in double precision (gamma-encoded, as in
// style sheets), for the arithmetic of other colour forms. Components may lie outside 0..1
// on the way, for a colour outside sRGB.
struct Srgb
{
    double red = 0;
    double green = 0;
    double blue = 0;
};

// How far below a half a component may land and still be that half: the arithmetic of an
// exact half can fall a hair short of it (hwb(90 0% 80%) gives 0.2 x 0.5 x 255, computed as
// 25.4999...), while no two colour texts a user types differ by so little.
inline constexpr double halfTolerance = 1e-9;

// The nearest 8-bit component to one from 0 to 1, rounded, not truncated, an exact half up,
// whatever path computed it; outside 0..1 it is clipped first. NaN, which no colour
// arithmetic here gives, would read as 0.
inline int nearestComponent(double unit)
{
    if (!(unit > 0))
        return 0;
    const double scaled = std::min(unit, 1.0) * componentMaximum;
    return static_cast<int>(std::floor(scaled + 0.5 + halfTolerance));
}

inline Rgb nearestRgb(Srgb colour)
{
    return {nearestComponent(colour.red), nearestComponent(colour.green),
            nearestComponent(colour.blue)};
}

constexpr Srgb srgbOf(Rgb colour)
{
    const Rgb in = clamped(colour);
    return {in.red / double(componentMaximum), in.green / double(componentMaximum),
            in.blue / double(componentMaximum)};
}

} // namespace colour
