#include "hsl.h"

#include "hue.h"

#include <algorithm>
#include <cmath>

namespace colour {

Hsl hslOf(Rgb colour)
{
    const Srgb in = srgbOf(colour);
    const double high = std::max({in.red, in.green, in.blue});
    const double low = std::min({in.red, in.green, in.blue});
    const double spread = high - low;
    const double lightness = (high + low) / 2;
    if (spread == 0)
        return {0, 0, lightness};
    const double saturation = spread / (1 - std::abs(2 * lightness - 1));
    // The hue's sixth of the circle is set by the highest component, its place within
    // that sixth by the other two.
    double sixths;
    if (high == in.red)
        sixths = (in.green - in.blue) / spread;
    else if (high == in.green)
        sixths = (in.blue - in.red) / spread + 2;
    else
        sixths = (in.red - in.green) / spread + 4;
    return {wrappedHue(sixths * 60), saturation, lightness};
}

Srgb srgbOf(Hsl colour)
{
    const double hue = wrappedHue(colour.hue);
    const double saturation = std::clamp(colour.saturation, 0.0, 1.0);
    const double lightness = std::clamp(colour.lightness, 0.0, 1.0);
    const double reach = saturation * std::min(lightness, 1 - lightness);
    // Each component follows the same trapezoid around the circle, offset by a third.
    const auto component = [&](double offset) {
        const double k = std::fmod(offset + hue / 30, 12);
        return lightness - reach * std::max(-1.0, std::min({k - 3, 9 - k, 1.0}));
    };
    return {component(0), component(8), component(4)};
}

} // namespace colour
