/*
 * Gives the contrast figures their words: level names and APCA uses by a switch over each enum,
 * and ratios through colour::ratioText. Each text is looked up by language::translate under the
 * one context "contrastwords", so a translation is shared wherever these functions are called.
 */
#include "contrastwords.h"

#include "language.h"

#include <string>

using language::translate;

QString levelText(colour::ContrastLevel level)
{
    switch (level) {
    case colour::ContrastLevel::aaNormal:
        return translate("contrastwords", "AA normal text");
    case colour::ContrastLevel::aaLarge:
        return translate("contrastwords", "AA large text");
    case colour::ContrastLevel::aaaNormal:
        return translate("contrastwords", "AAA normal text");
    case colour::ContrastLevel::aaaLarge:
        return translate("contrastwords", "AAA large text");
    case colour::ContrastLevel::nonText:
        return translate("contrastwords", "Non-text");
    }
    // A level no case names falls back to its untranslated name from colour::levelName.
    return QString::fromStdString(std::string(colour::levelName(level)));
}

QString lcUseText(colour::LcUse use)
{
    switch (use) {
    case colour::LcUse::bodyTextPreferred:
        return translate("contrastwords", "Body text, as preferred (Lc 90 or more)");
    case colour::LcUse::bodyText:
        return translate("contrastwords", "Body text, at the least (Lc 75)");
    case colour::LcUse::contentText:
        return translate("contrastwords", "Other content text, not body text (Lc 60)");
    case colour::LcUse::largeHeadlines:
        return translate("contrastwords", "Large headlines only (Lc 45)");
    case colour::LcUse::nonText:
        return translate("contrastwords", "Non-text only, not for text (Lc 30)");
    case colour::LcUse::none:
        // LcUse::none leaves the switch to share the closing text with any value no case names.
        break;
    }
    return translate("contrastwords", "Not for text (below Lc 30)");
}

QString ratioFigure(double ratio)
{
    // fromStdString reads the std::string as UTF-8.
    return QString::fromStdString(colour::ratioText(ratio));
}
