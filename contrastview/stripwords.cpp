/*
 * Puts a strip into a screen reader's words: a channel's name, and the values where a ChannelReach
 * reaches a level, as runs such as "from 0 to 96" or "at 0".
 */
#include "stripwords.h"

#include "contrastview.h"
#include "language.h"

#include <QStringList>

using language::isolated;

QString channelName(int channel)
{
    return channel == 0   ? ContrastView::tr("Red")
           : channel == 1 ? ContrastView::tr("Green")
                          : ContrastView::tr("Blue");
}

QString runsReaching(const colour::ChannelReach &reach, colour::StripReach least, int step)
{
    QStringList runs;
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
    // Each value read indexes reach directly, so reach must hold at least 256 entries.
    for (int value = 0; value <= 255; value += step) {
        if (reach[std::size_t(value)] >= least) {
            if (start < 0)
                start = value;
            last = value;
        } else {
            close();
        }
    }
    close();
    if (runs.isEmpty())
        return ContrastView::tr("at no value");
    // Several runs join with a translated " and ", whose context tells translators where it
    // stands.
    return runs.join(ContrastView::tr(" and ", "between two runs of values"));
}
