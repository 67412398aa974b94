// The nearest colour that reaches a contrast level: what the view's button and
// tintory --contrast cost when the colour given falls short, over all 16.7 million colours
// and over the 216 web-safe ones.

#include "contrast.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

using colour::ContrastLevel;
using colour::Rgb;

struct Pair
{
    Rgb text;
    Rgb background;
    ContrastLevel level;
};

// Pairs that fall short, from a hair short to far off, on light, dark and coloured
// backgrounds; the search visits them in turn.
constexpr std::array<Pair, 8> pairs{{
    {{0x0D, 0x87, 0x64}, {255, 255, 255}, ContrastLevel::aaNormal},
    {{255, 165, 0}, {255, 255, 255}, ContrastLevel::aaNormal},
    {{255, 165, 0}, {255, 255, 255}, ContrastLevel::aaaNormal},
    {{0, 0, 128}, {0, 0, 0}, ContrastLevel::aaNormal},
    {{0x80, 0x80, 0x80}, {0x77, 0x77, 0x77}, ContrastLevel::aaLarge},
    {{200, 30, 30}, {40, 40, 200}, ContrastLevel::aaaNormal},
    {{0x3A, 0x7B, 0xC8}, {0x33, 0x66, 0x99}, ContrastLevel::aaNormal},
    {{250, 250, 210}, {255, 255, 255}, ContrastLevel::aaNormal},
}};

void runNearest(benchmark::State &state, bool webSafeOnly)
{
    std::size_t next = 0;
    for (auto _ : state) {
        const Pair &pair = pairs[next];
        benchmark::DoNotOptimize(
            colour::nearestReaching(pair.text, pair.background, pair.level, webSafeOnly));
        next = (next + 1) % pairs.size();
    }
}

void nearestFullRange(benchmark::State &state)
{
    runNearest(state, false);
}

// Each pair alone, for the slowest: the argument is the pair's place in the list.
void nearestFullRangePair(benchmark::State &state)
{
    const Pair &pair = pairs[static_cast<std::size_t>(state.range(0))];
    for (auto _ : state)
        benchmark::DoNotOptimize(
            colour::nearestReaching(pair.text, pair.background, pair.level, false));
}

void nearestWebSafe(benchmark::State &state)
{
    runNearest(state, true);
}

void contrastFigures(benchmark::State &state)
{
    std::size_t next = 0;
    for (auto _ : state) {
        const Pair &pair = pairs[next];
        benchmark::DoNotOptimize(colour::contrastRatio(pair.text, pair.background));
        benchmark::DoNotOptimize(colour::apcaContrast(pair.text, pair.background));
        next = (next + 1) % pairs.size();
    }
}

// The three strips the view draws beside the figures, redrawn with every move of a bar.
void channelStrips(benchmark::State &state)
{
    std::size_t next = 0;
    for (auto _ : state) {
        const Pair &pair = pairs[next];
        for (int channel = 0; channel < 3; ++channel)
            benchmark::DoNotOptimize(colour::channelReach(pair.text, pair.background, channel));
        next = (next + 1) % pairs.size();
    }
}

// The view's four suggestions once the bars stop: the nearest text colour and background for
// AA and for AAA.
void suggestions(benchmark::State &state)
{
    std::size_t next = 0;
    for (auto _ : state) {
        const Pair &pair = pairs[next];
        for (ContrastLevel level : {ContrastLevel::aaNormal, ContrastLevel::aaaNormal}) {
            benchmark::DoNotOptimize(colour::nearestReaching(pair.text, pair.background, level));
            benchmark::DoNotOptimize(colour::nearestReaching(pair.background, pair.text, level));
        }
        next = (next + 1) % pairs.size();
    }
}

} // namespace

BENCHMARK(nearestFullRange)->Unit(benchmark::kMillisecond);
BENCHMARK(nearestFullRangePair)->DenseRange(0, pairs.size() - 1)->Unit(benchmark::kMillisecond);
BENCHMARK(nearestWebSafe)->Unit(benchmark::kMicrosecond);
BENCHMARK(contrastFigures);
BENCHMARK(channelStrips)->Unit(benchmark::kMicrosecond);
BENCHMARK(suggestions)->Unit(benchmark::kMillisecond);
