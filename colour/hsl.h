#pragma once

#include "rgb.h"

namespace colour {

// A colour as style sheets' hsl() gives it: hue in degrees, saturation and lightness from
// 0 to 1.
struct Hsl
{
    double hue = 0;
    double saturation = 0;
    double lightness = 0;
};

// The exact hue, saturation and lightness of an 8-bit colour (clamped first), the hue in
// [0, 360). A grey, having no hue, has hue 0 and saturation 0.
Hsl hslOf(Rgb colour);

// The sRGB colour of an hsl() colour. The hue may be any number (it wraps around the
// circle); saturation and lightness are clamped to 0..1 first, as style sheets do.
Srgb srgbOf(Hsl colour);

} // namespace colour
