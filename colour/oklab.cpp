/*
 * Converts between gamma-encoded sRGB, OKLab and OKLCh and measures distance in OKLab. Going to
 * OKLab, components are made linear, carried through XYZ to cone responses, cube-rooted and mixed;
 * the way back runs each step in reverse, cubing instead. oklabBoxOf bounds the OKLab values of
 * every colour in an sRGB box through the precombined linear-to-cone matrix, whose entries are
 * checked positive at compile time.
 */
#include "oklab.h"

#include "hue.h"
#include "srgbspace.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace colour {

namespace {

using namespace srgbspace;

// OKLab's matrices as CSS Color 4 publishes them, to sixteen places.
constexpr Matrix xyzToLms{{
    {0.8190224379967030, 0.3619062600528904, -0.1288737815209879},
    {0.0329836539323885, 0.9292868615863434, 0.0361446663506424},
    {0.0481771893596242, 0.2642395317527308, 0.6335478284694309},
}};
constexpr Matrix lmsToXyz{{
    {1.2268798758459243, -0.5578149944602171, 0.2813910456659647},
    {-0.0405757452148008, 1.1122868032803170, -0.0717110580655164},
    {-0.0763729366746601, -0.4214933324022432, 1.5869240198367816},
}};
constexpr Matrix lmsToOklab{{
    {0.2104542683093140, 0.7936177747023054, -0.0040720430116193},
    {1.9779985324311684, -2.4285922420485799, 0.4505937096174110},
    {0.0259040424655478, 0.7827717124575296, -0.8086757549230774},
}};
constexpr Matrix oklabToLms{{
    {1.0, 0.3963377773761749, 0.2158037573099136},
    {1.0, -0.1055613458156586, -0.0638541728258133},
    {1.0, -0.0894841775298119, -1.2914855480194092},
}};

// Linear sRGB straight to the cone responses. Every entry is positive, so each response
// grows with each component, and a box of colours reaches its least and greatest responses
// at its two extreme corners.
constexpr Matrix linearSrgbToLms = xyzToLms * linearSrgbToXyz;
// The build stops if a change to either matrix leaves any entry zero or negative, since the corner
// reasoning in oklabBoxOf would then give wrong bounds.
static_assert(std::ranges::all_of(linearSrgbToLms,
                                  [](const Vector &row) {
                                      return std::ranges::all_of(row,
                                                                 [](double v) { return v > 0; });
                                  }),
              "oklabBoxOf needs cone responses that grow with every component");

constexpr double degreesPerRadian = 180 / std::numbers::pi;

} // namespace

Oklab oklabOf(Srgb colour)
{
    const Vector linear{linearFromEncoded(colour.red), linearFromEncoded(colour.green),
                        linearFromEncoded(colour.blue)};
    const Vector lms = xyzToLms * (linearSrgbToXyz * linear);
    // std::cbrt takes the real root of a negative cone response, where pow with exponent 1/3 would
    // return NaN.
    const Vector lab = lmsToOklab * Vector{std::cbrt(lms[0]), std::cbrt(lms[1]), std::cbrt(lms[2])};
    return {lab[0], lab[1], lab[2]};
}

OklabBox oklabBoxOf(Srgb low, Srgb high)
{
    const auto rootsOf = [](Srgb colour) {
        const Vector lms =
            linearSrgbToLms * Vector{linearFromEncoded(colour.red), linearFromEncoded(colour.green),
                                     linearFromEncoded(colour.blue)};
        return Vector{std::cbrt(lms[0]), std::cbrt(lms[1]), std::cbrt(lms[2])};
    };
    const Vector rootsLow = rootsOf(low);
    const Vector rootsHigh = rootsOf(high);
    // Each OKLab axis mixes the roots with signs of its own: the low end takes the low root
    // where the weight is positive and the high one where it is negative.
    Vector least{};
    Vector greatest{};
    for (std::size_t axis = 0; axis < 3; ++axis) {
        for (std::size_t cone = 0; cone < 3; ++cone) {
            const double weight = lmsToOklab[axis][cone];
            // For lightness the weights are positive for the first two cones and negative for the
            // third, so its least value takes low's first two roots and high's third; since every
            // root grows with each component, no colour in the box goes lower.
            least[axis] += weight * (weight > 0 ? rootsLow[cone] : rootsHigh[cone]);
            greatest[axis] += weight * (weight > 0 ? rootsHigh[cone] : rootsLow[cone]);
        }
    }
    return {{least[0], least[1], least[2]}, {greatest[0], greatest[1], greatest[2]}};
}

Srgb srgbOf(Oklab colour)
{
    const Vector root = oklabToLms * Vector{colour.lightness, colour.a, colour.b};
    // Cubing by multiplication undoes the cube root with its sign, so a negative root gives a
    // negative response.
    const Vector lms{root[0] * root[0] * root[0], root[1] * root[1] * root[1],
                     root[2] * root[2] * root[2]};
    const Vector linear = xyzToLinearSrgb * (lmsToXyz * lms);
    return {encodedFromLinear(linear[0]), encodedFromLinear(linear[1]),
            encodedFromLinear(linear[2])};
}

Oklch oklchOf(Oklab colour)
{
    const double chroma = std::hypot(colour.a, colour.b);
    // A colour this near the grey axis gets chroma 0 and hue 0 rather than whatever angle atan2
    // gives for its tiny a and b.
    if (chroma < greyChroma)
        return {colour.lightness, 0, 0};
    const double hue = std::atan2(colour.b, colour.a) * degreesPerRadian;
    return {colour.lightness, chroma, wrappedHue(hue)};
}

Oklab oklabOf(Oklch colour)
{
    const double radians = wrappedHue(colour.hue) / degreesPerRadian;
    return {colour.lightness, colour.chroma * std::cos(radians), colour.chroma * std::sin(radians)};
}

double deltaEOK(Oklab one, Oklab two)
{
    const double dl = one.lightness - two.lightness;
    const double da = one.a - two.a;
    const double db = one.b - two.b;
    // Plain Euclidean distance in OKLab, the same formula CubeSearch uses for its box bounds, so
    // the two compare directly.
    return std::sqrt(dl * dl + da * da + db * db);
}

} // namespace colour
