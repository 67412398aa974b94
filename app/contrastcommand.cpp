#include "contrastcommand.h"

#include "colourtext.h"
#include "contrast.h"

#include <cstdio>
#include <string>

namespace {

// "passes: AA normal text, AA large text" or "passes: none".
std::string levelsLine(double ratio)
{
    std::string reached;
    for (colour::ContrastLevel level : colour::contrastLevels) {
        if (!colour::reachesRatio(ratio, level))
            continue;
        if (!reached.empty())
            reached += ", ";
        reached += colour::levelName(level);
    }
    return "passes: " + (reached.empty() ? std::string("none") : reached);
}

// "nearest: #767676 reaches AA normal text", or for AAA "nearest AAA: #595959 reaches AAA
// normal text": the first form stays as scripts read it.
std::string nearestLine(const colour::Rgb &text, const colour::Rgb &background,
                        colour::ContrastLevel level, bool webSafeOnly)
{
    const std::optional<colour::Rgb> nearest =
        colour::nearestReaching(text, background, level, webSafeOnly);
    const std::string kind = webSafeOnly ? "web-safe color" : "color";
    const std::string name(colour::levelName(level));
    const std::string label =
        level == colour::ContrastLevel::aaNormal ? "nearest: " : "nearest AAA: ";
    if (!nearest)
        return label + "none, no " + kind + " reaches " + name + " on this background";
    return label + colour::cssHex(*nearest) + (webSafeOnly ? " (web-safe)" : "") + " reaches " +
           name;
}

} // namespace

namespace {

// The answer, with a line naming the colour seen for a text with transparency after Lc. The
// line starting "nearest:" stays the last when it is written, as scripts read it.
int answer(const colour::Rgb &text, const colour::Rgb &background, bool webSafeOnly,
           const std::string &seenLine)
{
    const double ratio = colour::contrastRatio(text, background);
    std::printf("%s\n%s\nLc %s\n", colour::ratioText(ratio).c_str(), levelsLine(ratio).c_str(),
                colour::lcText(colour::apcaContrast(text, background)).c_str());
    if (!seenLine.empty())
        std::printf("%s\n", seenLine.c_str());
    if (!colour::reachesRatio(ratio, colour::ContrastLevel::aaaNormal))
        std::printf(
            "%s\n",
            nearestLine(text, background, colour::ContrastLevel::aaaNormal, webSafeOnly).c_str());
    const bool reachesAa = colour::reachesRatio(ratio, colour::ContrastLevel::aaNormal);
    if (!reachesAa)
        std::printf(
            "%s\n",
            nearestLine(text, background, colour::ContrastLevel::aaNormal, webSafeOnly).c_str());
    return reachesAa ? contrastReachedStatus : contrastShortStatus;
}

} // namespace

int answerContrast(const colour::Rgb &text, const colour::Rgb &background, bool webSafeOnly)
{
    return answer(text, background, webSafeOnly, {});
}

int answerContrast(const colour::Rgb &text, double alpha, const colour::Rgb &background,
                   const std::string &alphaText, bool webSafeOnly)
{
    const colour::Rgb seen = colour::blendedOver(text, alpha, background);
    return answer(seen, background, webSafeOnly,
                  "seen: " + colour::cssHex(seen) + ", " + colour::cssHex(text) + " at alpha " +
                      alphaText + " over " + colour::cssHex(background));
}
