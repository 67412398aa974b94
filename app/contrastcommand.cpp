/*
 * Writes the --contrast answer to standard output and returns its exit status. Both answerContrast
 * overloads go through answer, which prints the ratio, the levels line, Lc, an optional "seen"
 * line, then a nearest line for AAA and one for AA when the pair falls short of each. The status
 * depends on AA for normal text alone. The overload with alpha first blends the text over the
 * background, so every figure and nearest colour describes the blend. levelsLine and nearestLine
 * build the translated lines.
 */
#include "contrastcommand.h"

#include "colourtext.h"
#include "contrast.h"
#include "contrastwords.h"
#include "language.h"

#include <QStringList>
#include <cstdio>
#include <string>

namespace {

using language::Argument;
using language::isolated;
using language::translate;

// "passes: AA normal text, AA large text" or "passes: none", in the user's language.
QString levelsLine(double ratio)
{
    // Collects the text of each level the ratio reaches, in the order colour::contrastLevels lists
    // them.
    QStringList reached;
    for (colour::ContrastLevel level : colour::contrastLevels) {
        if (colour::reachesRatio(ratio, level))
            reached << levelText(level);
    }
    // A ratio that reaches no level gets its own wording rather than an empty list.
    if (reached.isEmpty())
        return translate("commandline", "passes: none");
    // The levels are joined with a translated separator and passed as one isolated argument of
    // kind words.
    return translate("commandline", "passes: %1", "the levels a pair of colors reaches")
        .arg(isolated(reached.join(translate("commandline", ", ", "between the levels reached")),
                      Argument::words));
}

// "nearest: #767676 reaches AA normal text", or for AAA "nearest AAA: #595959 reaches AAA
// normal text", in the user's language; the code stays as it is for a script to find, and
// in the C locale the whole line does.
QString nearestLine(const colour::Rgb &text, const colour::Rgb &background,
                    colour::ContrastLevel level, bool webSafeOnly)
{
    // Empty when no colour, or no web-safe colour when webSafeOnly, reaches the level on this
    // background.
    const std::optional<colour::Rgb> nearest =
        colour::nearestReaching(text, background, level, webSafeOnly);
    // Any level other than aaNormal takes the "nearest AAA" wording; answer only passes aaNormal
    // or aaaNormal.
    const bool aa = level == colour::ContrastLevel::aaNormal;
    if (!nearest) {
        const QString none =
            aa ? webSafeOnly ? translate("commandline", "nearest: none, no web-safe color reaches "
                                                        "%1 on this background")
                             : translate("commandline",
                                         "nearest: none, no color reaches %1 on this background")
            : webSafeOnly ? translate("commandline", "nearest AAA: none, no web-safe color "
                                                     "reaches %1 on this background")
                          : translate("commandline",
                                      "nearest AAA: none, no color reaches %1 on this background");
        // The "none" line names the level it could not reach.
        return none.arg(isolated(levelText(level), Argument::words));
    }
    const QString found =
        aa            ? webSafeOnly ? translate("commandline", "nearest: %1 (web-safe) reaches %2")
                                    : translate("commandline", "nearest: %1 reaches %2")
                   : webSafeOnly ? translate("commandline", "nearest AAA: %1 (web-safe) reaches %2")
                      : translate("commandline", "nearest AAA: %1 reaches %2");
    // The colour code comes from cssHex and the level text is isolated as words.
    return found.arg(isolated(QString::fromStdString(colour::cssHex(*nearest))),
                     isolated(levelText(level), Argument::words));
}

// The answer, with a line naming the colour seen for a text with transparency after Lc. The
// nearest line for AA stays the last when it is written, as scripts read it.
int answer(const colour::Rgb &text, const colour::Rgb &background, bool webSafeOnly,
           const QString &seenLine)
{
    // The ratio is computed once and reused for the levels line and both reach checks.
    const double ratio = colour::contrastRatio(text, background);
    std::printf("%s\n%s\nLc %s\n", colour::ratioText(ratio).c_str(),
                levelsLine(ratio).toUtf8().constData(),
                colour::lcText(colour::apcaContrast(text, background)).c_str());
    // Empty when the opaque overload calls, so the "seen" line appears only for a text with alpha.
    if (!seenLine.isEmpty())
        std::printf("%s\n", seenLine.toUtf8().constData());
    // The AAA line is printed before the AA one so that AA's stays last; a ratio reaching AA but
    // not AAA prints only this line and still returns contrastReachedStatus.
    if (!colour::reachesRatio(ratio, colour::ContrastLevel::aaaNormal))
        std::printf("%s\n",
                    nearestLine(text, background, colour::ContrastLevel::aaaNormal, webSafeOnly)
                        .toUtf8()
                        .constData());
    const bool reachesAa = colour::reachesRatio(ratio, colour::ContrastLevel::aaNormal);
    if (!reachesAa)
        std::printf("%s\n",
                    nearestLine(text, background, colour::ContrastLevel::aaNormal, webSafeOnly)
                        .toUtf8()
                        .constData());
    // Reaching AAA does not change the status; only AA for normal text decides between 0 and 1.
    return reachesAa ? contrastReachedStatus : contrastShortStatus;
}

} // namespace

int answerContrast(const colour::Rgb &text, const colour::Rgb &background, bool webSafeOnly)
{
    // An empty seen line leaves out the "seen" line.
    return answer(text, background, webSafeOnly, {});
}

int answerContrast(const colour::Rgb &text, double alpha, const colour::Rgb &background,
                   const std::string &alphaText, bool webSafeOnly)
{
    // From here on the blended colour stands in for the text in every measurement.
    const colour::Rgb seen = colour::blendedOver(text, alpha, background);
    const auto code = [](const colour::Rgb &colour) {
        return QString::fromStdString(colour::cssHex(colour));
    };
    // alphaText is shown as the caller wrote it, not rebuilt from alpha.
    return answer(seen, background, webSafeOnly,
                  translate("commandline", "seen: %1, %2 at alpha %3 over %4",
                            "the color seen, the text's color, its alpha, the background")
                      .arg(isolated(code(seen)), isolated(code(text)),
                           isolated(QString::fromStdString(alphaText)),
                           isolated(code(background))));
}
