#pragma once

#include <string>

namespace colour {

// Every figure the program writes (an alpha, a contrast ratio, an Lc, an OKLCh component) is
// written here, with a "." whatever the locale: the C library's "%f" takes the locale's
// decimal separator, and a German desktop would read "alpha 0,50" beside "3.13:1".

// A whole number of units as decimal text with `decimals` places: 6280 with two is "62.80",
// -5 with one is "-0.5".
std::string fixedPoint(long long units, int decimals);

// A number with `decimals` places, rounded to nearest, its trailing zeros and a bare "."
// dropped: 0.5 with two is "0.5", 0.004 with two is "0".
std::string shortDecimal(double value, int decimals);

// A fraction from 0 to 1 with the fewest places, from two, that keep it honest: a value
// below 1 never reads "1", nor one above 0 "0" (0.999 is "0.999", 0.004 is "0.004").
std::string fractionText(double value);

} // namespace colour
