#pragma once

#include <algorithm>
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

} // namespace colour
