/*
 * Turns a colour reading's refusal into words in the user's language: whyRefused finds the refusal
 * in a table of marked source strings, picks the sentence or the part form, translates it under
 * the "ColourRefusal" context and fills in its placeholders, each passed through
 * language::isolated. A refusal with no entry, or a form left null, gives an empty string.
 */
#include "refusalwording.h"

#include "language.h"

#include <QtGlobal>
#include <array>

namespace {

using colour::Refusal;

// The words for each reason, as a sentence and as a part of a message, translated as one
// context so that the two stay side by side for a translator.
struct Words
{
    Refusal refusal;
    const char *sentence;
    // Null for notAColour and tooLong, so the part wording of those two comes back empty.
    const char *part;
};

// QT_TRANSLATE_NOOP only marks the strings for extraction; they are translated when used, in
// whyRefused.
constexpr std::array wordings{
    Words{Refusal::notAColour, QT_TRANSLATE_NOOP("ColourRefusal", "'%1' is not a color."), nullptr},
    Words{Refusal::transparency,
          QT_TRANSLATE_NOOP("ColourRefusal",
                            "'%1' has transparency (alpha %2); colors here are opaque."),
          QT_TRANSLATE_NOOP("ColourRefusal",
                            "%1 has transparency (alpha %2); colors here are opaque")},
    Words{
        Refusal::transparent,
        QT_TRANSLATE_NOOP("ColourRefusal", "'%1' has no color of its own; colors here are opaque."),
        QT_TRANSLATE_NOOP("ColourRefusal", "%1 has no color of its own; colors here are opaque")},
    Words{Refusal::currentColour,
          QT_TRANSLATE_NOOP("ColourRefusal",
                            "'%1' stands for the color of the text around it, unknown here."),
          QT_TRANSLATE_NOOP("ColourRefusal",
                            "%1 stands for the color of the text around it, unknown here")},
    Words{Refusal::tooLong,
          QT_TRANSLATE_NOOP("ColourRefusal",
                            "The text is longer than any color (more than %1 bytes)."),
          nullptr},
    Words{Refusal::severalColours,
          QT_TRANSLATE_NOOP("ColourRefusal", "'%1' holds more than one color; give one."),
          QT_TRANSLATE_NOOP("ColourRefusal", "%1 holds more than one color")},
    Words{Refusal::unknownValue,
          QT_TRANSLATE_NOOP("ColourRefusal",
                            "'%1' takes a value from elsewhere (var(), env() or attr()), unknown "
                            "here."),
          QT_TRANSLATE_NOOP(
              "ColourRefusal",
              "%1 takes a value from elsewhere (var(), env() or attr()), unknown here")},
};

// Longer texts are shown cut in a sentence, as no colour is this long.
constexpr qsizetype longestShown = 60;

// A trimmed text of 70 characters becomes its first 60 and "...", 63 in all; one of 60 or fewer is
// kept whole.
QString shown(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.size() <= longestShown)
        return trimmed;
    return trimmed.left(longestShown) + QStringLiteral("...");
}

} // namespace

QString whyRefused(const colour::ColourReading &reading, const QString &text, Wording wording)
{
    using language::isolated;
    const Words *words = nullptr;
    // No break: the last matching entry wins, and each refusal has one entry here.
    for (const Words &each : wordings)
        if (each.refusal == reading.refusal)
            words = &each;
    const char *source = !words                         ? nullptr
                         : wording == Wording::sentence ? words->sentence
                                                        : words->part;
    if (!source)
        return {};
    const QString said = language::translate("ColourRefusal", source);
    // This sentence has no place for the text, so %1 takes the byte limit instead.
    if (reading.refusal == Refusal::tooLong)
        return said.arg(isolated(colour::maxColourTextLength));
    // A part keeps the text whole, since the window's own message shows it.
    const QString named = wording == Wording::sentence ? shown(text) : text.trimmed();
    // Two placeholders: %1 the text, %2 the alpha as the reading wrote it.
    if (reading.refusal == Refusal::transparency)
        return said.arg(isolated(named), isolated(QString::fromStdString(reading.alphaText)));
    return said.arg(isolated(named));
}
