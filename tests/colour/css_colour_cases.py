#!/usr/bin/env python3
"""Prints rows for test_colourreading's tables, computed apart from the program's own code.

Every colour space's matrix is worked out here from its primaries' and white's
chromaticities (exact fractions), the Bradford adaptation from its cone matrix, CIE Lab from
its definition and hsl() through the standard library's colorsys; OKLab and the gamut
mapping come from named_colour_forms.py (OKLab's own published matrices). The 8-bit colour
is rounded halves up, as style sheets round."""

import colorsys
import contextlib
import io
import math
from fractions import Fraction as F

with contextlib.redirect_stdout(io.StringIO()):  # it prints its own table when loaded
    import named_colour_forms as ok


def inverse(m):
    a, b, c = m[0]
    d, e, f = m[1]
    g, h, i = m[2]
    det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g)
    return [[(e * i - f * h) / det, (c * h - b * i) / det, (b * f - c * e) / det],
            [(f * g - d * i) / det, (a * i - c * g) / det, (c * d - a * f) / det],
            [(d * h - e * g) / det, (b * g - a * h) / det, (a * e - b * d) / det]]


def times(m, v):
    return [sum(x * y for x, y in zip(row, v)) for row in m]


def product(m, n):
    return [[sum(m[i][k] * n[k][j] for k in range(3)) for j in range(3)] for i in range(3)]


def xyz_of_xy(x, y):
    return [x / y, F(1), (1 - x - y) / y]


D65 = xyz_of_xy(F("0.3127"), F("0.3290"))
D50 = xyz_of_xy(F("0.3457"), F("0.3585"))


def to_xyz(primaries, white):
    columns = [xyz_of_xy(F(x), F(y)) for x, y in primaries]
    m = [[columns[j][i] for j in range(3)] for i in range(3)]
    scale = times(inverse(m), white)
    return [[m[i][j] * scale[j] for j in range(3)] for i in range(3)]


BRADFORD = [[F("0.8951"), F("0.2664"), F("-0.1614")], [F("-0.7502"), F("1.7135"), F("0.0367")],
            [F("0.0389"), F("-0.0685"), F("1.0296")]]
cone_d50, cone_d65 = times(BRADFORD, D50), times(BRADFORD, D65)
D50_TO_D65 = product(inverse(BRADFORD), product(
    [[cone_d65[i] / cone_d50[i] if i == j else 0 for j in range(3)] for i in range(3)], BRADFORD))


def mirrored(f):
    return lambda v: math.copysign(f(abs(v)), v)


def srgb_linear(v):
    return v / 12.92 if v <= 0.04045 else ((v + 0.055) / 1.055) ** 2.4


def rec2020_linear(v):
    alpha, beta = 1.09929682680944, 0.018053968510807
    return v / 4.5 if v < 4.5 * beta else ((v + alpha - 1) / alpha) ** (1 / 0.45)


SPACES = {  # primaries, white, transfer function
    "srgb": ([("0.64", "0.33"), ("0.30", "0.60"), ("0.15", "0.06")], D65, srgb_linear),
    "srgb-linear": ([("0.64", "0.33"), ("0.30", "0.60"), ("0.15", "0.06")], D65, lambda v: v),
    "display-p3": ([("0.680", "0.320"), ("0.265", "0.690"), ("0.150", "0.060")], D65,
                   srgb_linear),
    "a98-rgb": ([("0.64", "0.33"), ("0.21", "0.71"), ("0.15", "0.06")], D65,
                lambda v: v ** (563 / 256)),
    "prophoto-rgb": ([("0.734699", "0.265301"), ("0.159597", "0.840403"),
                      ("0.036598", "0.000105")], D50,
                     lambda v: v / 16 if v <= 16 / 512 else v ** 1.8),
    "rec2020": ([("0.708", "0.292"), ("0.170", "0.797"), ("0.131", "0.046")], D65,
                rec2020_linear),
}
XYZ_TO_LINEAR_SRGB = inverse(to_xyz(SPACES["srgb"][0], D65))


def xyz_d65(space, values):
    primaries, white, transfer = SPACES[space]
    xyz = times(to_xyz(primaries, white), [mirrored(transfer)(v) for v in values])
    return times(D50_TO_D65, xyz) if white is D50 else xyz


def xyz_of_lab(l, a, b):
    kappa, epsilon = 24389 / 27, 216 / 24389
    fy = (l + 16) / 116
    fx, fz = a / 500 + fy, fy - b / 200
    x = fx ** 3 if fx ** 3 > epsilon else (116 * fx - 16) / kappa
    y = fy ** 3 if l > kappa * epsilon else l / kappa
    z = fz ** 3 if fz ** 3 > epsilon else (116 * fz - 16) / kappa
    return times(D50_TO_D65, [x * float(D50[0]), y, z * float(D50[2])])


def srgb_of_xyz(xyz):
    return [ok.encoded(c) for c in times(XYZ_TO_LINEAR_SRGB, xyz)]


def mapped(rgb):
    if ok.in_gamut(rgb):
        return rgb
    l, a, b = ok.oklab(rgb)
    return ok.gamut_mapped(l, math.hypot(a, b), math.degrees(math.atan2(b, a)))


def code(rgb):
    return "0x" + "".join("%02X" % ok.half_up(min(max(c, 0), 1) * 255) for c in rgb)


def hwb(h, w, b):
    """Exact for a hue, whiteness and blackness given as fractions."""
    if w + b >= 1:
        return [w / (w + b)] * 3
    # The pure hue by its definition: each component a trapezoid around the circle.
    def pure(offset):
        k = (offset + F(h) / 30) % 12
        return F(1, 2) - F(1, 2) * max(-1, min(k - 3, 9 - k, 1))
    return [pure(offset) * (1 - w - b) + w for offset in (0, 8, 4)]


def lch(l, c, h):
    return mapped(srgb_of_xyz(xyz_of_lab(l, c * math.cos(math.radians(h)),
                                         c * math.sin(math.radians(h)))))


CASES = [
    ("rgb(10% 20% 30%)", [0.1 * 255, 0.2 * 255, 0.3 * 255], "rgb255"),
    ("rgb(2.5, 3.4, 4.6)", [2.5, 3.4, 4.6], "rgb255"),
    ("rgb(300, -2, 4)", [300, -2, 4], "rgb255"),
    ("hsl(0.5turn 50% 50%)", colorsys.hls_to_rgb(0.5, 0.5, 0.5), "srgb"),
    ("hsl(120 30 50)", colorsys.hls_to_rgb(1 / 3, 0.5, 0.3), "srgb"),
    ("hsl(200grad 100% 50%)", colorsys.hls_to_rgb(0.5, 0.5, 1), "srgb"),
    ("hsl(3.66rad 50% 40%)", colorsys.hls_to_rgb(math.degrees(3.66) / 360, 0.4, 0.5), "srgb"),
    ("hsl(0.58turn 50% 40%)", colorsys.hls_to_rgb(0.58, 0.4, 0.5), "srgb"),
    ("hwb(210 20% 20%)", hwb(210, F(1, 5), F(1, 5)), "srgb"),
    ("hwb(0.25turn 10 30)", hwb(90, F(1, 10), F(3, 10)), "srgb"),
    ("hwb(0 60% 60%)", hwb(0, F(3, 5), F(3, 5)), "srgb"),
    ("lab(50% 40 30)", mapped(srgb_of_xyz(xyz_of_lab(50, 40, 30))), "srgb"),
    ("lab(50 32% 24%)", mapped(srgb_of_xyz(xyz_of_lab(50, 40, 30))), "srgb"),
    ("lab(75 -20 -30)", mapped(srgb_of_xyz(xyz_of_lab(75, -20, -30))), "srgb"),
    ("lab(5 10 -10)", mapped(srgb_of_xyz(xyz_of_lab(5, 10, -10))), "srgb"),
    ("lab(60 -120 90)", mapped(srgb_of_xyz(xyz_of_lab(60, -120, 90))), "srgb"),
    ("lch(50% 50 40)", lch(50, 50, 40), "srgb"),
    ("lch(70 30% 0.5turn)", lch(70, 45, 180), "srgb"),
    ("lch(80 120 300)", lch(80, 120, 300), "srgb"),
    ("oklab(0.6 -0.02 -0.12)", ok.gamut_mapped(0.6, math.hypot(0.02, 0.12),
                                                 math.degrees(math.atan2(-0.12, -0.02))), "srgb"),
    ("oklab(62.8% 0.2 0.1)", ok.gamut_mapped(0.628, math.hypot(0.2, 0.1),
                                               math.degrees(math.atan2(0.1, 0.2))), "srgb"),
    ("oklab(40% 50% -25%)", ok.gamut_mapped(0.4, math.hypot(0.2, 0.1),
                                              math.degrees(math.atan2(-0.1, 0.2))), "srgb"),
    ("oklch(62.8% 0.2577 0.51rad)", ok.gamut_mapped(0.628, 0.2577, math.degrees(0.51)), "srgb"),
    ("oklch(0.7 0.1 200grad)", ok.gamut_mapped(0.7, 0.1, 180), "srgb"),
]
for space, values in [("srgb", (0.2, 0.5, 0.8)), ("srgb-linear", (0.5, 0.5, 0.5)),
                      ("display-p3", (0.2, 0.5, 0.8)), ("display-p3", (1, 0, 0)),
                      ("a98-rgb", (0.5, 0.3, 0.2)), ("prophoto-rgb", (0.4, 0.3, 0.2)),
                      ("rec2020", (0.3, 0.5, 0.2)), ("rec2020", (0, 1, 0)),
                      ("srgb", (1.5, 0, 0))]:
    text = "color(%s %s)" % (space, " ".join("%g" % v for v in values))
    CASES.append((text, mapped(srgb_of_xyz(xyz_d65(space, values))), "srgb"))
for space, xyz in [("xyz", (0.2, 0.3, 0.4)), ("xyz-d65", (0.2, 0.3, 0.4)),
                   ("xyz-d50", (0.2, 0.3, 0.4))]:
    d65 = times(D50_TO_D65, xyz) if space == "xyz-d50" else xyz
    CASES.append(("color(%s %g %g %g)" % (space, *xyz), mapped(srgb_of_xyz(d65)), "srgb"))

print("// Colours of each form")
for text, rgb, kind in CASES:
    value = ("0x" + "".join("%02X" % ok.half_up(min(max(c, 0), 255)) for c in rgb)
             if kind == "rgb255" else code(rgb))
    print('QTest::newRow("%s") << QByteArray("%s") << %s;' % (text, text, value))

ENUM = {"srgb": "srgb", "srgb-linear": "srgbLinear", "display-p3": "displayP3",
        "a98-rgb": "a98Rgb", "prophoto-rgb": "prophotoRgb", "rec2020": "rec2020"}
print("\n// Each space's white, black and first primary, in XYZ (D65)")
for space in SPACES:
    for values in [(1, 1, 1), (0, 0, 0), (1, 0, 0)]:
        print('QTest::newRow("%s %d %d %d") << colour::RgbSpace::%s << Triple{%d, %d, %d} '
              '<< Triple{%.12f, %.12f, %.12f};' % (space, *values, ENUM[space], *values,
                                                    *[float(c) for c in xyz_d65(space, values)]))
print("\n// D50 white adapted:", ["%.12f" % float(c) for c in times(D50_TO_D65, D50)])
