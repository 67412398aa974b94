/*
 * Turns the components of any color() RGB space, and CIE Lab, into XYZ relative to D65, and XYZ
 * (D65) into gamma-encoded sRGB. xyzD65Of looks up the space's transfer function and matrix
 * through definitionOf, linearises each component with its sign kept, and multiplies by the
 * matrix. A D50 result goes through the Bradford matrix so that every path hands srgbOf D65
 * values. xyzD50OfLab returns D50, so its result must pass through xyzD65FromD50 before srgbOf.
 */
#include "colourspaces.h"

#include "srgbspace.h"

#include <cmath>

namespace colour {

namespace {

using namespace srgbspace;

// Linear light to XYZ, each worked out from the space's primaries and white as CSS Color 4
// does (sRGB's in srgbspace.h).
constexpr Matrix linearDisplayP3ToXyz{{
    {608311.0 / 1250200, 189793.0 / 714400, 198249.0 / 1000160},
    {35783.0 / 156275, 247089.0 / 357200, 198249.0 / 2500400},
    {0, 32229.0 / 714400, 5220557.0 / 5000800},
}};
constexpr Matrix linearA98RgbToXyz{{
    {573536.0 / 994567, 263643.0 / 1420810, 187206.0 / 994567},
    {591459.0 / 1989134, 6239551.0 / 9945670, 374412.0 / 4972835},
    {53769.0 / 1989134, 351524.0 / 4972835, 4929758.0 / 4972835},
}};
// Relative to D50.
constexpr Matrix linearProphotoRgbToXyzD50{{
    {0.7977666449006423, 0.1351812974005331, 0.0313477341283922},
    {0.2880748288194013, 0.7118352342418730, 0.0000899369387256},
    {0, 0, 0.8251046025104602},
}};
constexpr Matrix linearRec2020ToXyz{{
    {63426534.0 / 99577255, 20160776.0 / 139408157, 47086771.0 / 278816314},
    {26158966.0 / 99577255, 472592308.0 / 697040785, 8267143.0 / 139408157},
    {0, 19567812.0 / 697040785, 295819943.0 / 278816314},
}};
// Applied to D50 XYZ by xyzD65FromD50, which serves both ProPhoto RGB and Lab.
constexpr Matrix bradfordD50ToD65{{
    {0.9554734214880752, -0.0230984549487645, 0.0632592432005707},
    {-0.0283697093338636, 1.0099953980813040, 0.0210414411919173},
    {0.0123140148644820, -0.0205076492988990, 1.3303659262421240},
}};

// Each transfer function goes on past 0 as its mirror image, as CSS Color 4 extends them.
double mirrored(double value, double (*positive)(double))
{
    // The curve is applied to the magnitude and the sign is put back, so -0.5 gives
    // -positive(0.5). The curves below therefore only ever see values of 0 or more.
    return std::copysign(positive(std::abs(value)), value);
}

double a98Linear(double value)
{
    // A pure power with no linear segment; the mirroring keeps a negative base away from std::pow.
    return std::pow(value, 563.0 / 256);
}

double prophotoLinear(double value)
{
    // Below 16/512 the curve is a straight line: 0.01 gives 0.01 / 16 = 0.000625.
    return value <= 16.0 / 512 ? value / 16 : std::pow(value, 1.8);
}

double rec2020Linear(double value)
{
    constexpr double alpha = 1.09929682680944;
    constexpr double beta = 0.018053968510807;
    // The linear segment ends at beta * 4.5, about 0.0812: 0.05 gives 0.05 / 4.5, about 0.0111.
    return value < beta * 4.5 ? value / 4.5 : std::pow((value + alpha - 1) / alpha, 1 / 0.45);
}

double identity(double value)
{
    return value;
}

struct SpaceDefinition
{
    double (*linear)(double);
    // Points at one of the namespace-scope constexpr matrices, so the pointer outlives every
    // SpaceDefinition.
    const Matrix *toXyz;
    // Set only for ProPhoto RGB; xyzD65Of then adapts its result to D65.
    bool d50;
};

SpaceDefinition definitionOf(RgbSpace space)
{
    switch (space) {
    case RgbSpace::srgb:
        return {linearFromEncoded, &linearSrgbToXyz, false};
    case RgbSpace::srgbLinear:
        // Shares sRGB's matrix; its components are already linear.
        return {identity, &linearSrgbToXyz, false};
    case RgbSpace::displayP3:
        return {linearFromEncoded, &linearDisplayP3ToXyz, false};
    case RgbSpace::a98Rgb:
        return {a98Linear, &linearA98RgbToXyz, false};
    case RgbSpace::prophotoRgb:
        return {prophotoLinear, &linearProphotoRgbToXyzD50, true};
    case RgbSpace::rec2020:
        return {rec2020Linear, &linearRec2020ToXyz, false};
    }
    // Reached only by a value outside the enumerators, which is then read as sRGB.
    return {linearFromEncoded, &linearSrgbToXyz, false};
}

Xyz xyzOf(const Triple &v)
{
    return {v[0], v[1], v[2]};
}

Triple tripleOf(const Xyz &xyz)
{
    return {xyz.x, xyz.y, xyz.z};
}

} // namespace

Xyz xyzD65Of(RgbSpace space, Triple encoded)
{
    const SpaceDefinition definition = definitionOf(space);
    Triple linear{};
    for (std::size_t i = 0; i < 3; ++i)
        linear[i] = mirrored(encoded[i], definition.linear);
    const Xyz xyz = xyzOf(*definition.toXyz * linear);
    return definition.d50 ? xyzD65FromD50(xyz) : xyz;
}

Xyz xyzD65FromD50(Xyz d50)
{
    return xyzOf(bradfordD50ToD65 * tripleOf(d50));
}

Xyz xyzD50OfLab(Triple lab)
{
    // CIE's constants as exact fractions: kappa 24389/27, epsilon 216/24389.
    constexpr double kappa = 24389.0 / 27;
    constexpr double epsilon = 216.0 / 24389;
    // Inverts Lab's cube-root curve; fx and fz are offset from fy by a / 500 and b / 200.
    const double fy = (lab[0] + 16) / 116;
    const double fx = lab[1] / 500 + fy;
    const double fz = fy - lab[2] / 200;
    const auto fromF = [&](double f) {
        return f * f * f > epsilon ? f * f * f : (116 * f - 16) / kappa;
    };
    // kappa * epsilon is 216 / 27 = 8. With L = 50 and a = b = 0, fy = 66 / 116, about 0.569, and
    // y is its cube, about 0.184.
    const double y = lab[0] > kappa * epsilon ? fy * fy * fy : lab[0] / kappa;
    return {fromF(fx) * d50White.x, y * d50White.y, fromF(fz) * d50White.z};
}

Srgb srgbOf(Xyz d65)
{
    // Nothing is clamped here, so a colour outside sRGB gives components outside 0..1.
    const Triple linear = xyzToLinearSrgb * tripleOf(d65);
    return {encodedFromLinear(linear[0]), encodedFromLinear(linear[1]),
            encodedFromLinear(linear[2])};
}

} // namespace colour
