#pragma once

#include <array>
#include <cmath>

namespace colour::srgbspace {

// sRGB's linear light and CIE XYZ (D65), and the 3x3 arithmetic between them: the ground that
// OKLab and every colour space of a style sheet are converted through.

using Vector = std::array<double, 3>;
using Matrix = std::array<Vector, 3>;

constexpr Vector operator*(const Matrix &m, const Vector &v)
{
    return {m[0][0] * v[0] + m[0][1] * v[1] + m[0][2] * v[2],
            m[1][0] * v[0] + m[1][1] * v[1] + m[1][2] * v[2],
            m[2][0] * v[0] + m[2][1] * v[1] + m[2][2] * v[2]};
}

constexpr Matrix operator*(const Matrix &m, const Matrix &n)
{
    Matrix product{};
    for (std::size_t row = 0; row < 3; ++row)
        for (std::size_t column = 0; column < 3; ++column)
            product[row][column] =
                m[row][0] * n[0][column] + m[row][1] * n[1][column] + m[row][2] * n[2][column];
    return product;
}

// As CSS Color 4 publishes them: exactly the rational numbers that sRGB's primaries and the
// D65 white give.
inline constexpr Matrix linearSrgbToXyz{{
    {506752.0 / 1228815, 87881.0 / 245763, 12673.0 / 70218},
    {87098.0 / 409605, 175762.0 / 245763, 12673.0 / 175545},
    {7918.0 / 409605, 87881.0 / 737289, 1001167.0 / 1053270},
}};
inline constexpr Matrix xyzToLinearSrgb{{
    {12831.0 / 3959, -329.0 / 214, -1974.0 / 3959},
    {-851781.0 / 878810, 1648619.0 / 878810, 36519.0 / 878810},
    {705.0 / 12673, -2585.0 / 12673, 705.0 / 667},
}};

// sRGB's transfer function, extended to values outside 0..1 symmetrically about 0.
inline double linearFromEncoded(double value)
{
    const double magnitude = std::abs(value);
    if (magnitude <= 0.04045)
        return value / 12.92;
    return std::copysign(std::pow((magnitude + 0.055) / 1.055, 2.4), value);
}

inline double encodedFromLinear(double value)
{
    const double magnitude = std::abs(value);
    if (magnitude <= 0.0031308)
        return value * 12.92;
    return std::copysign(1.055 * std::pow(magnitude, 1 / 2.4) - 0.055, value);
}

} // namespace colour::srgbspace
