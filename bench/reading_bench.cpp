// Reading one colour text of each form, as a paste, a drop and the command line read it:
// what a paste costs before the bars move, and the bulk of a --convert - line.

#include "colourreading.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void readText(benchmark::State &state, std::string_view text)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(colour::readColour(text));
}

// The longest text read: a declaration padded with white space to the length cap.
const std::string longest = std::string(colour::maxColourTextLength - 48, ' ') +
                            "background-color: rgb(0 128 255) !important;";

} // namespace

BENCHMARK_CAPTURE(readText, hex, std::string_view("#3A7BC8"));
BENCHMARK_CAPTURE(readText, hexAlpha, std::string_view("#3A7BC8FF"));
BENCHMARK_CAPTURE(readText, decimal, std::string_view(" 58, 123, 200"));
BENCHMARK_CAPTURE(readText, name, std::string_view("cornflowerblue"));
BENCHMARK_CAPTURE(readText, rgbCommas, std::string_view("rgb(58, 123, 200)"));
BENCHMARK_CAPTURE(readText, rgbBlanks, std::string_view("rgb(10% 20% 30% / 1)"));
BENCHMARK_CAPTURE(readText, hsl, std::string_view("hsl(0.5turn 50% 50%)"));
BENCHMARK_CAPTURE(readText, hwb, std::string_view("hwb(210 20% 20%)"));
BENCHMARK_CAPTURE(readText, lab, std::string_view("lab(50% 40 30)"));
BENCHMARK_CAPTURE(readText, lch, std::string_view("lch(50% 50 40)"));
BENCHMARK_CAPTURE(readText, oklab, std::string_view("oklab(0.6 -0.02 -0.12)"));
BENCHMARK_CAPTURE(readText, oklch, std::string_view("oklch(62.8% 0.2577 29.23)"));
BENCHMARK_CAPTURE(readText, oklchOutsideSrgb, std::string_view("oklch(70% 0.4 145)"));
BENCHMARK_CAPTURE(readText, colorDisplayP3, std::string_view("color(display-p3 0.2 0.5 0.8)"));
BENCHMARK_CAPTURE(readText, colorProphoto, std::string_view("color(prophoto-rgb 0.4 0.3 0.2)"));
BENCHMARK_CAPTURE(readText, colorXyzD50, std::string_view("color(xyz-d50 0.2 0.3 0.4)"));
BENCHMARK_CAPTURE(readText, declaration, std::string_view("color: #3a7bc8;"));
BENCHMARK_CAPTURE(readText, longestText, std::string_view(longest));
BENCHMARK_CAPTURE(readText, refusedTransparency, std::string_view("#3A7BC880"));
BENCHMARK_CAPTURE(readText, refusedJunk, std::string_view("border: 1px solid red;"));
