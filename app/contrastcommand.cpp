#include "contrastcommand.h"

#include "colourtext.h"
#include "contrast.h"
#include "language.h"

#include <QStringList>
#include <cstdio>
#include <string>

namespace {

using language::translate;

// A level's name in the user's language, as the Contrast view shows it.
QString shownLevelName(colour::ContrastLevel level)
{
    switch (level) {
    case colour::ContrastLevel::aaNormal:
        return translate("ContrastView", "AA normal text");
    case colour::ContrastLevel::aaLarge:
        return translate("ContrastView", "AA large text");
    case colour::ContrastLevel::aaaNormal:
        return translate("ContrastView", "AAA normal text");
    case colour::ContrastLevel::aaaLarge:
        return translate("ContrastView", "AAA large text");
    case colour::ContrastLevel::nonText:
        return translate("ContrastView", "Non-text");
    }
    return QString::fromStdString(std::string(colour::levelName(level)));
}

// "passes: AA normal text, AA large text" or "passes: none", in the user's language: the
// one line a person reads rather than a script.
QString levelsLine(double ratio)
{
    QStringList reached;
    for (colour::ContrastLevel level : colour::contrastLevels) {
        if (colour::reachesRatio(ratio, level))
            reached << shownLevelName(level);
    }
    if (reached.isEmpty())
        return translate("commandline", "passes: none");
    return translate("commandline", "passes: %1", "the levels a pair of colors reaches")
        .arg(reached.join(translate("commandline", ", ", "between the levels reached")));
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

// The answer, with a line naming the colour seen for a text with transparency after Lc. The
// line starting "nearest:" stays the last when it is written, as scripts read it.
int answer(const colour::Rgb &text, const colour::Rgb &background, bool webSafeOnly,
           const std::string &seenLine)
{
    const double ratio = colour::contrastRatio(text, background);
    std::printf("%s\n%s\nLc %s\n", colour::ratioText(ratio).c_str(),
                levelsLine(ratio).toUtf8().constData(),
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
