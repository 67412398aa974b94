// The readout computation alone: what one scroll-bar movement costs before any painting.

#include "readout.h"

#include <benchmark/benchmark.h>

namespace {

// Walks through the colours so that named, unnamed, safe and unsafe colours all appear.
void runReadout(benchmark::State &state, std::string_view format)
{
    std::int16_t value = 0;
    for (auto _ : state) {
        colour::Readout shown = colour::readout(value, static_cast<std::int16_t>(255 - value),
                                                static_cast<std::int16_t>(value / 2), format);
        benchmark::DoNotOptimize(shown);
        value = static_cast<std::int16_t>((value + 51) % 256);
    }
}

void readoutHexadecimal(benchmark::State &state)
{
    runReadout(state, "Hexadecimal");
}

void readoutDecimal(benchmark::State &state)
{
    runReadout(state, colour::decimalFormat);
}

} // namespace

BENCHMARK(readoutHexadecimal);
BENCHMARK(readoutDecimal);
