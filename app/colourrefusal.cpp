/*
 * Turns a colour reading's refusal into one translated sentence that quotes the offending text,
 * and builds the line listing the colour forms an option accepts. Quoted text is first trimmed and
 * shortened by shown(), and every inserted piece passes through language::isolated. refusalOf
 * picks the sentence by switching on the reading's refusal kind.
 */
#include "colourrefusal.h"

#include "language.h"

namespace {

// Longer texts are shown cut, as no colour is this long.
constexpr qsizetype longestShown = 60;

QString shown(const QString &text)
{
    const QString trimmed = text.trimmed();
    // Trimming comes first, so surrounding spaces never count toward the limit: a 75-character
    // text comes back as its first 60 characters plus "...", 63 in all, while 60 or fewer are
    // returned whole.
    if (trimmed.size() <= longestShown)
        return trimmed;
    return trimmed.left(longestShown) + QStringLiteral("...");
}

} // namespace

QString refusalOf(const colour::ColourReading &reading, const QString &text)
{
    using language::isolated;
    using language::translate;
    switch (reading.refusal) {
    case colour::Refusal::transparency:
        return translate("commandline", "'%1' has transparency (alpha %2); colors here are opaque.")
            .arg(isolated(shown(text)), isolated(QString::fromStdString(reading.alpha)));
    case colour::Refusal::transparent:
        return translate("commandline", "'%1' has no color of its own; colors here are opaque.")
            .arg(isolated(shown(text)));
    case colour::Refusal::currentColour:
        return translate("commandline",
                         "'%1' stands for the color of the text around it, unknown here.")
            .arg(isolated(shown(text)));
    // This sentence names the byte limit rather than quoting the text.
    case colour::Refusal::tooLong:
        return translate("commandline", "The text is longer than any color (more than %1 bytes).")
            .arg(isolated(colour::maxColourTextLength));
    case colour::Refusal::severalColours:
        return translate("commandline", "'%1' holds more than one color; give one.")
            .arg(isolated(shown(text)));
    case colour::Refusal::unknownValue:
        return translate("commandline",
                         "'%1' takes a value from elsewhere (var(), env() or attr()), unknown "
                         "here.")
            .arg(isolated(shown(text)));
    // This breaks to the shared sentence below, which also answers any refusal value the switch
    // does not return for.
    case colour::Refusal::notAColour:
        break;
    }
    return translate("commandline", "'%1' is not a color.").arg(isolated(shown(text)));
}

QString colourFormsLine(const QString &option)
{
    return language::translate("commandline",
                               "%1 takes any CSS color: #hex, rgb(), hsl(), hwb(), lab(), lch(), "
                               "oklab(), oklch(), color() or a name.")
        .arg(language::isolated(option));
}
