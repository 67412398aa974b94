#include "contrastview.h"

#include "channelstrip.h"
#include "colourtext.h"
#include "contrast.h"
#include "contrastwords.h"
#include "language.h"
#include "spokenlines.h"
#include "stripwords.h"
#include "suggestionpanel.h"
#include "websafe.h"

#include <QFrame>
#include <QLabel>

// The figures the view shows for the pair, and the words a screen reader hears for them.

using language::isolated;

namespace {

QString fromStd(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QColor qColourOf(const colour::Rgb &colour)
{
    return {colour.red, colour.green, colour.blue};
}

void paint(QWidget *widget, const QColor &background, const QColor &text)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, text);
    widget->setPalette(palette);
}

} // namespace

QString ContrastView::pairWords(const QString &textCode, const QString &groundCode)
{
    return tr("Text %1 on background %2").arg(isolated(textCode), isolated(groundCode));
}

void ContrastView::showFigures(const colour::Rgb &shownGround)
{
    // In a right-to-left language each figure and code stands as one whole, isolated:
    // "#FFFFFF" would otherwise show its "#" at the far end.
    const double ratio = colour::contrastRatio(text, shownGround);
    const QString ratioWords = tr("Contrast ratio %1").arg(isolated(ratioFigure(ratio)));
    showLine(lblRatio, ratioWords);
    QStringList levelWords;
    for (std::size_t index = 0; index < lblLevels.size(); ++index) {
        const colour::ContrastLevel level = colour::contrastLevels[index];
        levelWords.append(
            tr("%1 (%2): %3", "a level, the ratio it asks for, and whether the pair passes")
                .arg(isolated(levelText(level), language::Argument::words),
                     isolated(ratioFigure(colour::levelRatio(level))),
                     isolated(colour::reachesRatio(ratio, level) ? tr("passes") : tr("fails"),
                              language::Argument::words)));
        showLine(lblLevels[index], levelWords.back());
    }
    const double lc = colour::apcaContrast(text, shownGround);
    showLine(lblLc, tr("APCA Lc %1").arg(isolated(fromStd(colour::lcText(lc)))));
    showLine(lblLcUse, lcUseText(colour::lcUse(lc)));
    // Heard wherever the focus is, once the pair has settled: the ratio and the AA verdict
    // for normal text. At opening, a screen reader reads the whole view instead.
    if (isVisible())
        spoken->notice(lblRatio, ratioWords + QStringLiteral(". ") + levelWords[0]);
    showLine(lblPair,
             pairWords(fromStd(colour::cssHex(text)), fromStd(colour::cssHex(shownGround))));
    showStrips(shownGround);
    figuresStale = false;
    suggestions->followPair(text, shownGround, webSafe);
    paint(samples, qColourOf(shownGround), qColourOf(text));
    paint(textSwatch, qColourOf(text), qColourOf(text));
    paint(backgroundSwatch, qColourOf(shownGround), qColourOf(text));
}

// Every line of figures is shown here, and a screen reader reads the same words: the line is
// the accessible name of its label.
void ContrastView::showLine(QLabel *line, const QString &words)
{
    // Named first: a label without a name of its own would announce every new text at once.
    spoken->say(line, words);
    line->setText(language::directed(words));
}

// Each strip is drawn and said in words, as each line is: "Red: AA from 0 to 96, AAA at no
// value; now 119, fails".
void ContrastView::showStrips(const colour::Rgb &shownGround)
{
    const int step = webSafe ? colour::unitsPerLevel : 1;
    const std::array<int, 3> now{text.red, text.green, text.blue};
    for (std::size_t channel = 0; channel < strips.size(); ++channel) {
        const colour::ChannelReach reach = colour::channelReach(text, shownGround, int(channel));
        strips[channel]->showReach(reach, now[channel], webSafe);
        const colour::StripReach atNow = reach[std::size_t(now[channel])];
        const QString verdict = atNow == colour::StripReach::aaa  ? tr("reaches AAA")
                                : atNow == colour::StripReach::aa ? tr("reaches AA")
                                                                  : tr("fails");
        constexpr auto words = language::Argument::words;
        spoken->say(strips[channel],
                    tr("%1: AA %2, AAA %3; now %4, %5",
                       "a channel, where it reaches AA, where AAA, its value, and what it reaches")
                        .arg(isolated(channelName(int(channel)), words),
                             isolated(runsReaching(reach, colour::StripReach::aa, step), words),
                             isolated(runsReaching(reach, colour::StripReach::aaa, step), words),
                             isolated(now[channel]), isolated(verdict, words)));
    }
}
