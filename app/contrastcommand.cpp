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

std::string nearestLine(const colour::Rgb &text, const colour::Rgb &background, bool webSafeOnly)
{
    constexpr colour::ContrastLevel aa = colour::ContrastLevel::aaNormal;
    const std::optional<colour::Rgb> nearest =
        colour::nearestReaching(text, background, aa, webSafeOnly);
    const std::string kind = webSafeOnly ? "web-safe color" : "color";
    if (!nearest)
        return "nearest: none, no " + kind + " reaches AA normal text on this background";
    return "nearest: " + colour::cssHex(*nearest) + (webSafeOnly ? " (web-safe)" : "") +
           " reaches AA normal text";
}

} // namespace

int answerContrast(const colour::Rgb &text, const colour::Rgb &background, bool webSafeOnly)
{
    const double ratio = colour::contrastRatio(text, background);
    std::printf("%s\n%s\nLc %s\n", colour::ratioText(ratio).c_str(), levelsLine(ratio).c_str(),
                colour::lcText(colour::apcaContrast(text, background)).c_str());
    if (colour::reachesRatio(ratio, colour::ContrastLevel::aaNormal))
        return contrastReachedStatus;
    std::printf("%s\n", nearestLine(text, background, webSafeOnly).c_str());
    return contrastShortStatus;
}
