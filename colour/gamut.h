#pragma once

#include "oklab.h"

namespace colour {

// The sRGB colour that stands for an oklch() colour, as CSS Color 4 maps a colour into a
// gamut ("binary search gamut mapping with local MINDE"): lightness 1 or more is white, 0
// or less black; a colour sRGB holds is itself; one outside loses chroma at the same
// lightness and hue until clipping what is left moves it by less than the just noticeable
// difference (deltaEOK 0.02), and is then clipped. Never clipped channel by channel alone,
// which would shift its hue and lightness. A negative chroma counts as 0. The result lies
// in 0..1.
Srgb srgbInGamut(Oklch colour);

// The same for a colour given as sRGB components that may lie outside 0..1 (from another
// space): one within 0..1 is itself, any other is mapped through its OKLCh.
Srgb srgbInGamut(Srgb colour);

} // namespace colour
