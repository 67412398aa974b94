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

// The line scripts look for, written the same in every language.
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
    std::printf("%s\n%s\nLc %s\n", colour::ratioText(ratio).c_str(),
                levelsLine(ratio).toUtf8().constData(),
                colour::lcText(colour::apcaContrast(text, background)).c_str());
    if (colour::reachesRatio(ratio, colour::ContrastLevel::aaNormal))
        return contrastReachedStatus;
    std::printf("%s\n", nearestLine(text, background, webSafeOnly).c_str());
    return contrastShortStatus;
}
