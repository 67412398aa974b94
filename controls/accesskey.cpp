#include "accesskey.h"

// Loops rather than regular expressions: captions are read at start-up, where compiling one
// costs memory for the whole run.

QString shownCaption(const QString &caption)
{
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // The "&" goes; the character after it stays, an "&" too.
        if (caption[i] == QLatin1Char('&') && ++i == caption.size())
            break;
        shown += caption[i];
    }
    return shown;
}

QString spokenCaption(const QString &caption)
{
    QString words = caption;
    // "(&X)", and the blanks before it, wherever it stands.
    qsizetype at = 0;
    while ((at = words.indexOf(QLatin1String("(&"), at)) >= 0) {
        const bool addedKey = at + 3 < words.size() && words[at + 2] != QLatin1Char('&') &&
                              words[at + 2] != QLatin1Char(')') &&
                              words[at + 3] == QLatin1Char(')');
        if (!addedKey) {
            at += 2;
            continue;
        }
        qsizetype start = at;
        while (start > 0 && words[start - 1].isSpace())
            --start;
        words.remove(start, at + 4 - start);
        at = start;
    }
    return shownCaption(words);
}
