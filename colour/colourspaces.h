#pragma once

#include "rgb.h"

#include <array>

namespace colour {

// The colour spaces style sheets name in color(), lab() and lch(), brought to sRGB as
// CSS Color 4 converts them: through linear light and CIE XYZ, the D50 ones adapted to the
// D65 white by the Bradford transform.

// Three components in the order a space names them.
using Triple = std::array<double, 3>;

// CIE XYZ, Y of the white 1.
struct Xyz
{
    double x = 0;
    double y = 0;
    double z = 0;
};

// The RGB spaces of color(), each with its own primaries and transfer function; all but
// ProPhoto RGB (D50) are relative to D65.
enum class RgbSpace
{
    srgb,
    srgbLinear,
    displayP3,
    a98Rgb,
    prophotoRgb,
    rec2020,
};

// The colour of gamma-encoded components (1 is the space's full primary; outside 0..1 they
// go on as the transfer function's mirror image about 0 continues), in XYZ relative to D65.
Xyz xyzD65Of(RgbSpace space, Triple encoded);

// The XYZ of a colour seen under the D50 white, adapted to D65 (Bradford).
Xyz xyzD65FromD50(Xyz d50);

// CIE Lab's colour (L 0 to 100, a and b about -125 to 125) in XYZ relative to D50, the
// white of lab() and lch().
Xyz xyzD50OfLab(Triple lab);

// The gamma-encoded sRGB of an XYZ (D65) colour, outside 0..1 for one sRGB cannot show.
Srgb srgbOf(Xyz d65);

// The whites the spaces are relative to, as CSS Color 4 takes them from their chromaticities.
inline constexpr Xyz d50White{0.3457 / 0.3585, 1, (1 - 0.3457 - 0.3585) / 0.3585};
inline constexpr Xyz d65White{0.3127 / 0.3290, 1, (1 - 0.3127 - 0.3290) / 0.3290};

} // namespace colour
