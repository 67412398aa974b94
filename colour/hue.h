#pragma once

#include <cmath>

namespace colour {

// A hue in degrees, any number, as the same angle in [0, 360).
inline double wrappedHue(double degrees)
{
    constexpr double fullCircle = 360;
    const double hue = std::fmod(degrees, fullCircle);
    // fmod keeps the sign; a tiny negative hue comes to 360 itself once shifted. Adding 0
    // turns -0 into 0.
    const double positive = hue < 0 ? hue + fullCircle : hue + 0.0;
    return positive >= fullCircle ? 0 : positive;
}

} // namespace colour
