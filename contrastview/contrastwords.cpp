/*
 * Turns the contrast figures into the words the view shows and a screen reader hears, each looked
 * up through ContrastView::tr so it is translated with the view's own texts. runsReaching
 * condenses a channel's strip of reach values into runs, joined by a translated " and ".
 */
#include "contrastwords.h"

#include "contrastview.h"
#include "language.h"

#include <QStringList>

using language::isolated;

QString lcUseText(colour::LcUse use)
{
    switch (use) {
    case colour::LcUse::bodyTextPreferred:
        return ContrastView::tr("Body text, as preferred (Lc 90 or more)");
    case colour::LcUse::bodyText:
        return ContrastView::tr("Body text, at the least (Lc 75)");
    case colour::LcUse::contentText:
        return ContrastView::tr("Other content text, not body text (Lc 60)");
    case colour::LcUse::largeHeadlines:
        return ContrastView::tr("Large headlines only (Lc 45)");
    case colour::LcUse::nonText:
        return ContrastView::tr("Non-text only, not for text (Lc 30)");
    case colour::LcUse::none:
        // LcUse::none leaves the switch to share the closing text with any value no case names.
        break;
    }
    return ContrastView::tr("Not for text (below Lc 30)");
}

QString ratioFigure(double ratio)
{
    return QString::fromStdString(colour::ratioText(ratio));
}

QString levelText(colour::ContrastLevel level)
{
    switch (level) {
    case colour::ContrastLevel::aaNormal:
        return ContrastView::tr("AA normal text");
    case colour::ContrastLevel::aaLarge:
        return ContrastView::tr("AA large text");
    case colour::ContrastLevel::aaaNormal:
        return ContrastView::tr("AAA normal text");
    case colour::ContrastLevel::aaaLarge:
        return ContrastView::tr("AAA large text");
    case colour::ContrastLevel::nonText:
        return ContrastView::tr("Non-text");
    }
    // A level no case names falls back to its untranslated name from colour::levelName.
    return QString::fromStdString(std::string(colour::levelName(level)));
}

QString channelName(int channel)
{
    // Any channel other than 0 or 1 is named Blue.
    return channel == 0   ? ContrastView::tr("Red")
           : channel == 1 ? ContrastView::tr("Green")
                          : ContrastView::tr("Blue");
}

QString runsReaching(const colour::ChannelStrip &reach, colour::StripReach least, int step)
{
    QStringList runs;
    // start is -1 while no run is open; last is the latest value in the open run.
    int start = -1;
    int last = -1;
    const auto close = [&] {
        if (start < 0)
            return;
        runs << (start == last
                     ? ContrastView::tr("at %1").arg(isolated(start))
                     : ContrastView::tr("from %1 to %2").arg(isolated(start), isolated(last)));
        start = -1;
    };
    // With a step of 51 only 0, 51, 102, 153, 204 and 255 are read; if 0 and 51 reach the level
    // and 102 does not, the run closes as "from 0 to 51".
    for (int value = 0; value <= 255; value += step) {
        if (reach[std::size_t(value)] >= least) {
            if (start < 0)
                start = value;
            last = value;
        } else {
            close();
        }
    }
    // Closes a run still open at 255, which no failing value followed.
    close();
    if (runs.isEmpty())
        return ContrastView::tr("at no value");
    return runs.join(ContrastView::tr(" and ", "between two runs of values"));
}
