#include "contrast.h"

#include "figures.h"
#include "oklab.h"
#include "srgbspace.h"
#include "websafe.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <queue>
#include <vector>

namespace colour {

namespace {

// A ratio within this of a level counts as reaching it: binary arithmetic may put a ratio
// that is exactly a level's a few units of the last place (about 1e-15) below it. Of all
// pairs of 8-bit colours, the one whose ratio comes nearest a level from below still falls
// short by 6e-14 (#0D8764 on white by 5e-5), so no pair short of a level is let through.
constexpr double ratioTolerance = 1e-14;

// sRGB's transfer function for each 8-bit component, worked out once.
const std::array<double, 256> &linearComponents()
{
    static const std::array<double, 256> table = [] {
        std::array<double, 256> linear{};
        for (std::size_t component = 0; component < linear.size(); ++component) {
            linear[component] = srgbspace::linearFromEncoded(double(component) / componentMaximum);
        }
        return linear;
    }();
    return table;
}

double ratioOfLuminances(double one, double two)
{
    const double lighter = std::max(one, two);
    const double darker = std::min(one, two);
    return (lighter + 0.05) / (darker + 0.05);
}

// APCA's estimate of screen luminance: a plain 2.4 power, its own weights.
double apcaLuminance(Rgb colour)
{
    const Rgb in = clamped(colour);
    const auto power = [](int component) {
        return std::pow(double(component) / componentMaximum, 2.4);
    };
    return 0.2126729 * power(in.red) + 0.7151522 * power(in.green) + 0.0721750 * power(in.blue);
}

// Near black APCA lifts the luminance, as flare and the eye do.
double softClamped(double luminance)
{
    constexpr double blackThreshold = 0.022;
    constexpr double blackClamp = 1.414;
    if (luminance > blackThreshold)
        return luminance;
    return luminance + std::pow(blackThreshold - luminance, blackClamp);
}

int codeOf(Rgb colour)
{
    return (colour.red << 16) | (colour.green << 8) | colour.blue;
}

// The best colour found so far: the least distance, and of equal ones the lowest code.
struct Nearest
{
    std::optional<Rgb> colour;
    double distance = std::numeric_limits<double>::infinity();

    void offer(Rgb candidate, double candidateDistance)
    {
        if (candidateDistance < distance ||
            (candidateDistance == distance && codeOf(candidate) < codeOf(*colour))) {
            colour = candidate;
            distance = candidateDistance;
        }
    }
};

// Which colours may answer for a text: the nearest passing colour keeps what a designer sees
// of the text, its hue family, or stays grey. Measured on a mid grey background, the nearest
// passing colour of #7F7F80 (chroma 0.0015) at any hue is the wine #2C0D1C, 0.385 away in
// OKLab, where the nearest grey, #171717, is 0.392 away: 0.007 nearer, under the least
// difference an eye sees, for a hue the text never showed. So a text tinted less than that
// least difference (chroma 0.02) counts as grey and its answer is a grey, in both ranges;
// a tinted text's answer keeps its hue within 30 degrees (a twelfth of the hue circle: red
// stays red, not orange or pink). Where no colour of the family reaches the level, the
// nearest grey answers, black and white reaching every level some colour does.
constexpr double tintedChroma = 0.02;
constexpr double hueFamilyDegrees = 30;

class Family
{
public:
    explicit Family(Rgb text)
    {
        const Oklch lch = oklchOf(oklabOf(srgbOf(text)));
        grey = lch.chroma < tintedChroma;
        hue = lch.hue;
    }
    bool isGrey() const { return grey; }
    bool holds(Rgb candidate) const
    {
        if (grey)
            return candidate.red == candidate.green && candidate.green == candidate.blue;
        const Oklch lch = oklchOf(oklabOf(srgbOf(candidate)));
        if (lch.chroma < greyChroma)
            return false;
        const double apart = std::fmod(std::abs(lch.hue - hue), 360.0);
        return std::min(apart, 360 - apart) <= hueFamilyDegrees;
    }

private:
    bool grey = false;
    double hue = 0;
};

std::optional<Rgb> nearestGrey(Rgb text, Rgb background, ContrastLevel level, int step)
{
    const Oklab target = oklabOf(srgbOf(text));
    Nearest nearest;
    for (int value = 0; value <= componentMaximum; value += step) {
        const Rgb candidate{value, value, value};
        if (reachesLevel(candidate, background, level))
            nearest.offer(candidate, deltaEOK(target, oklabOf(srgbOf(candidate))));
    }
    return nearest.colour;
}

std::optional<Rgb> nearestWebSafe(Rgb text, Rgb background, ContrastLevel level,
                                  const Family &family)
{
    const Oklab target = oklabOf(srgbOf(text));
    Nearest nearest;
    for (int red = 0; red <= componentMaximum; red += unitsPerLevel)
        for (int green = 0; green <= componentMaximum; green += unitsPerLevel)
            for (int blue = 0; blue <= componentMaximum; blue += unitsPerLevel) {
                const Rgb candidate{red, green, blue};
                if (family.holds(candidate) && reachesLevel(candidate, background, level))
                    nearest.offer(candidate, deltaEOK(target, oklabOf(srgbOf(candidate))));
            }
    return nearest.colour;
}

// A box of 8-bit colours, from low to high in each component, and the least distance any of
// its colours can have from the target.
struct ColourBox
{
    Rgb low;
    Rgb high;
    double bound = 0;
    bool operator>(const ColourBox &other) const { return bound > other.bound; }
};

// The least distance from a point to a range on one axis.
double outside(double value, double low, double high)
{
    return value < low ? low - value : value > high ? value - high : 0;
}

// Searches the sRGB cube best box first: a box is halved along its longest side, and a half
// is dropped when none of its colours can reach the level (luminance grows with every
// component, so the box's extreme corners bound its ratios) or when all of them lie farther
// than the best colour found. What is left at the end is the nearest.
class CubeSearch
{
public:
    CubeSearch(Rgb text, Rgb background, ContrastLevel level, const Family &family)
        : target(oklabOf(srgbOf(text))), backgroundLuminance(relativeLuminance(background)),
          level(level), family(family)
    {
    }

    std::optional<Rgb> run()
    {
        consider({{0, 0, 0}, {componentMaximum, componentMaximum, componentMaximum}});
        while (!boxes.empty() && boxes.top().bound <= nearest.distance) {
            const ColourBox box = boxes.top();
            boxes.pop();
            if (box.low != box.high)
                split(box);
            else if (family.holds(box.low))
                nearest.offer(box.low, deltaEOK(target, oklabOf(srgbOf(box.low))));
        }
        return nearest.colour;
    }

private:
    bool mayReach(const ColourBox &box) const
    {
        const auto reaches = [this](Rgb corner) {
            return reachesRatio(ratioOfLuminances(relativeLuminance(corner), backgroundLuminance),
                                level);
        };
        return reaches(box.low) || reaches(box.high);
    }

    void consider(ColourBox box)
    {
        if (!mayReach(box))
            return;
        const OklabBox range = oklabBoxOf(srgbOf(box.low), srgbOf(box.high));
        const double dl = outside(target.lightness, range.low.lightness, range.high.lightness);
        const double da = outside(target.a, range.low.a, range.high.a);
        const double db = outside(target.b, range.low.b, range.high.b);
        // A little below the true bound, so that rounding never drops the nearest colour or
        // one as near.
        box.bound = std::sqrt(dl * dl + da * da + db * db) - 1e-9;
        if (box.bound <= nearest.distance)
            boxes.push(box);
    }

    void split(const ColourBox &box)
    {
        const int redSpan = box.high.red - box.low.red;
        const int greenSpan = box.high.green - box.low.green;
        const int blueSpan = box.high.blue - box.low.blue;
        int Rgb::*side = &Rgb::red;
        if (greenSpan >= redSpan && greenSpan >= blueSpan)
            side = &Rgb::green;
        else if (blueSpan >= redSpan && blueSpan >= greenSpan)
            side = &Rgb::blue;
        const int middle = (box.low.*side + box.high.*side) / 2;
        ColourBox lower = box;
        lower.high.*side = middle;
        ColourBox upper = box;
        upper.low.*side = middle + 1;
        consider(lower);
        consider(upper);
    }

    Oklab target;
    double backgroundLuminance;
    ContrastLevel level;
    const Family &family;
    Nearest nearest;
    std::priority_queue<ColourBox, std::vector<ColourBox>, std::greater<>> boxes;
};

} // namespace

double relativeLuminance(Rgb colour)
{
    const Rgb in = clamped(colour);
    const std::array<double, 256> &linear = linearComponents();
    return 0.2126 * linear[in.red] + 0.7152 * linear[in.green] + 0.0722 * linear[in.blue];
}

double contrastRatio(Rgb one, Rgb two)
{
    return ratioOfLuminances(relativeLuminance(one), relativeLuminance(two));
}

std::string ratioText(double ratio)
{
    const auto hundredths = static_cast<long>(std::floor((ratio + ratioTolerance) * 100));
    return fixedPoint(hundredths, 2) + ":1";
}

double levelRatio(ContrastLevel level)
{
    switch (level) {
    case ContrastLevel::nonText:
    case ContrastLevel::aaLarge:
        return 3;
    case ContrastLevel::aaNormal:
    case ContrastLevel::aaaLarge:
        return 4.5;
    case ContrastLevel::aaaNormal:
        return 7;
    }
    return 0;
}

std::string_view levelName(ContrastLevel level)
{
    switch (level) {
    case ContrastLevel::nonText:
        return "Non-text";
    case ContrastLevel::aaLarge:
        return "AA large text";
    case ContrastLevel::aaNormal:
        return "AA normal text";
    case ContrastLevel::aaaLarge:
        return "AAA large text";
    case ContrastLevel::aaaNormal:
        return "AAA normal text";
    }
    return {};
}

bool reachesRatio(double ratio, ContrastLevel level)
{
    return ratio + ratioTolerance >= levelRatio(level);
}

bool reachesLevel(Rgb text, Rgb background, ContrastLevel level)
{
    return reachesRatio(contrastRatio(text, background), level);
}

double apcaContrast(Rgb text, Rgb background)
{
    const double textY = softClamped(apcaLuminance(text));
    const double backgroundY = softClamped(apcaLuminance(background));
    if (std::abs(backgroundY - textY) < 0.0005)
        return 0;
    constexpr double scale = 1.14;
    constexpr double offset = 0.027;
    constexpr double clip = 0.1;
    if (backgroundY > textY) {
        // Dark text on a light background.
        const double sapc = (std::pow(backgroundY, 0.56) - std::pow(textY, 0.57)) * scale;
        return sapc < clip ? 0 : (sapc - offset) * 100;
    }
    const double sapc = (std::pow(backgroundY, 0.65) - std::pow(textY, 0.62)) * scale;
    return sapc > -clip ? 0 : (sapc + offset) * 100;
}

std::string lcText(double lc)
{
    // No "-0.0" for a figure that rounds to nothing: fixedPoint writes 0 without a sign.
    return fixedPoint(std::lround(lc * 10), 1);
}

LcUse lcUse(double lc)
{
    // As shown: a figure that reads 75.0 counts as 75.
    const double shown = std::abs(std::round(lc * 10) / 10);
    return shown >= 90   ? LcUse::bodyTextPreferred
           : shown >= 75 ? LcUse::bodyText
           : shown >= 60 ? LcUse::contentText
           : shown >= 45 ? LcUse::largeHeadlines
           : shown >= 30 ? LcUse::nonText
                         : LcUse::none;
}

std::optional<Rgb> nearestReaching(Rgb text, Rgb background, ContrastLevel level, bool webSafeOnly)
{
    const Rgb start = clamped(text);
    const Rgb on = clamped(background);
    const int step = webSafeOnly ? unitsPerLevel : 1;
    const bool startCounts =
        !webSafeOnly ||
        isWebSafe(std::int16_t(start.red), std::int16_t(start.green), std::int16_t(start.blue));
    if (startCounts && reachesLevel(start, on, level))
        return start;
    const Family family(start);
    std::optional<Rgb> nearest;
    if (!family.isGrey())
        nearest = webSafeOnly ? nearestWebSafe(start, on, level, family)
                              : CubeSearch(start, on, level, family).run();
    return nearest ? nearest : nearestGrey(start, on, level, step);
}

Rgb blendedOver(Rgb colour, double alpha, Rgb background)
{
    const double kept = std::clamp(alpha, 0.0, 1.0);
    const Rgb top = clamped(colour);
    const Rgb under = clamped(background);
    const auto blend = [kept](int over, int below) {
        return int(std::floor(kept * over + (1 - kept) * below + 0.5));
    };
    return {blend(top.red, under.red), blend(top.green, under.green), blend(top.blue, under.blue)};
}

ChannelReach channelReach(Rgb text, Rgb background, int channel)
{
    int Rgb::*const moved = channel == 0 ? &Rgb::red : channel == 1 ? &Rgb::green : &Rgb::blue;
    const double backgroundLuminance = relativeLuminance(background);
    Rgb candidate = clamped(text);
    ChannelReach strip{};
    for (std::size_t value = 0; value < strip.size(); ++value) {
        candidate.*moved = int(value);
        const double ratio = ratioOfLuminances(relativeLuminance(candidate), backgroundLuminance);
        strip[value] = reachesRatio(ratio, ContrastLevel::aaaNormal)  ? StripReach::aaa
                       : reachesRatio(ratio, ContrastLevel::aaNormal) ? StripReach::aa
                                                                      : StripReach::fails;
    }
    return strip;
}

} // namespace colour
