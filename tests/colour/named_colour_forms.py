#!/usr/bin/env python3
"""Prints rows for test_colourtext's tables, computed apart from the program's own code.

The hsl() and oklch() texts of the sixteen named colours and a few others: hsl through the
standard library's colorsys, oklch through the direct linear-sRGB-to-LMS matrices published
with OKLab (not the CSS Color 4 route through XYZ that colour/oklab.cpp takes), rounded as
the copy forms round: to nearest, a hue that rounds to a full circle is 0, and a chroma
that shows as 0.0000 has hue 0.00.

The 8-bit colours of oklch() colours outside sRGB, mapped into it as CSS Color 4 writes it
("binary search gamut mapping with local MINDE"), with the same published OKLab matrices
and their inverses, beside what clipping each channel alone would give."""

import colorsys
import math

NAMED = [("Black", "000000"), ("Navy", "000080"), ("Green", "008000"), ("Maroon", "800000"),
         ("Blue", "0000FF"), ("Lime", "00FF00"), ("Red", "FF0000"), ("Silver", "C0C0C0"),
         ("Teal", "008080"), ("Purple", "800080"), ("Olive", "808000"), ("Gray", "808080"),
         ("Aqua", "00FFFF"), ("Fuschia", "FF00FF"), ("Yellow", "FFFF00"), ("White", "FFFFFF")]

LINEAR_SRGB_TO_LMS = [[0.4122214708, 0.5363325363, 0.0514459929],
                      [0.2119034982, 0.6806995451, 0.1073969566],
                      [0.0883024619, 0.2817188376, 0.6299787005]]
LMS_TO_OKLAB = [[0.2104542553, 0.7936177850, -0.0040720468],
                [1.9779984951, -2.4285922050, 0.4505937099],
                [0.0259040371, 0.7827717662, -0.8086757660]]
OKLAB_TO_LMS = [[1.0, 0.3963377774, 0.2158037573],
                [1.0, -0.1055613458, -0.0638541728],
                [1.0, -0.0894841775, -1.2914855480]]
LMS_TO_LINEAR_SRGB = [[4.0767416621, -3.3077115913, 0.2309699292],
                      [-1.2684380046, 2.6097574011, -0.3413193965],
                      [-0.0041960863, -0.7034186147, 1.7076147010]]

OTHERS = ["FF0001", "300115", "FEFFFF", "010000", "336699", "3A7BC8"]

# Lightness, chroma, hue; each outside sRGB by far.
OUT_OF_GAMUT = [("70%", 0.7, 0.4, 145), ("50%", 0.5, 0.4, 264), ("90%", 0.9, 0.3, 30),
                ("40%", 0.4, 0.5, 330), ("80%", 0.8, 0.25, 250), ("30%", 0.3, 0.2, 90)]


def times(matrix, vector):
    return [sum(m * v for m, v in zip(row, vector)) for row in matrix]


def linear(encoded):
    if abs(encoded) <= 0.04045:
        return encoded / 12.92
    return math.copysign(((abs(encoded) + 0.055) / 1.055) ** 2.4, encoded)


def encoded(linear_value):
    if abs(linear_value) <= 0.0031308:
        return linear_value * 12.92
    return math.copysign(1.055 * abs(linear_value) ** (1 / 2.4) - 0.055, linear_value)


def oklab(rgb):
    lms = times(LINEAR_SRGB_TO_LMS, [linear(c) for c in rgb])
    return times(LMS_TO_OKLAB, [math.copysign(abs(c) ** (1 / 3), c) for c in lms])


def srgb(lab):
    lms = [c ** 3 for c in times(OKLAB_TO_LMS, lab)]
    return [encoded(c) for c in times(LMS_TO_LINEAR_SRGB, lms)]


def half_up(value):
    return math.floor(value + 0.5)


def hsl_text(rgb):
    hue, lightness, saturation = colorsys.rgb_to_hls(*rgb)
    return "hsl(%d, %d%%, %d%%)" % (half_up(hue * 360) % 360, half_up(saturation * 100),
                                     half_up(lightness * 100))


def oklch_text(rgb):
    l, a, b = oklab(rgb)
    chroma = half_up(math.hypot(a, b) * 10000)
    hue = half_up(math.degrees(math.atan2(b, a)) % 360 * 100) % 36000 if chroma else 0
    return "oklch(%d.%02d%% %d.%04d %d.%02d)" % (*divmod(half_up(l * 10000), 100),
                                                  *divmod(chroma, 10000), *divmod(hue, 100))


def lab_of_lch(l, c, h):
    return [l, c * math.cos(math.radians(h)), c * math.sin(math.radians(h))]


def in_gamut(rgb):
    return all(0 <= c <= 1 for c in rgb)


def clip(rgb):
    return [min(max(c, 0), 1) for c in rgb]


def delta_eok(one, two):
    return math.dist(one, two)


def gamut_mapped(l, c, h):
    if l >= 1:
        return [1, 1, 1]
    if l <= 0:
        return [0, 0, 0]
    if in_gamut(srgb(lab_of_lch(l, c, h))):
        return srgb(lab_of_lch(l, c, h))
    jnd, epsilon = 0.02, 0.0001
    clipped = clip(srgb(lab_of_lch(l, c, h)))
    if delta_eok(oklab(clipped), lab_of_lch(l, c, h)) < jnd:
        return clipped
    low, high, low_in_gamut = 0, c, True
    while high - low > epsilon:
        chroma = (low + high) / 2
        current = lab_of_lch(l, chroma, h)
        if low_in_gamut and in_gamut(srgb(current)):
            low = chroma
            continue
        clipped = clip(srgb(current))
        error = delta_eok(oklab(clipped), current)
        if error < jnd:
            if jnd - error < epsilon:
                return clipped
            low_in_gamut = False
            low = chroma
        else:
            high = chroma
    return clipped


def hex_code(rgb):
    return "0x" + "".join("%02X" % half_up(min(max(c, 0), 1) * 255) for c in rgb)


for name, code in NAMED + [(code, code) for code in OTHERS]:
    rgb = [int(code[i:i + 2], 16) / 255 for i in (0, 2, 4)]
    print('QTest::newRow("%s") << 0x%s << "%s" << "%s";' % (name, code, hsl_text(rgb),
                                                           oklch_text(rgb)))
print()
for shown_lightness, l, c, h in OUT_OF_GAMUT:
    text = "oklch(%s %s %s)" % (shown_lightness, c, h)
    print('QTest::newRow("%s") << "%s" << %s; // clipped alone: %s' % (
        text, text, hex_code(gamut_mapped(l, c, h)), hex_code(srgb(lab_of_lch(l, c, h)))))
