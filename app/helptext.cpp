#include "helptext.h"

#include "language.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>

namespace {

// East Asian wide and full-width characters, which a terminal shows in two columns.
bool isWide(char32_t c)
{
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) ||
           (c >= 0x3041 && c <= 0x33FF) || (c >= 0x3400 && c <= 0x4DBF) ||
           (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF) ||
           (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

int columnsOf(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_Enclosing:
    case QChar::Other_Format:
        return 0;
    default:
        return isWide(c) ? 2 : 1;
    }
}

bool among(char32_t c, QStringView characters)
{
    return c <= 0xFFFF && characters.contains(QChar(char16_t(c)));
}

// Punctuation a line may not start with, and that which it may not end with.
bool closes(char32_t c)
{
    return among(c, u"、。，．：；？！）」』】〉》ー・.,:;!?)");
}
bool opens(char32_t c)
{
    return among(c, u"（「『【〈《(");
}

// Stands for a space that must not break the line: inside a colour form.
constexpr QChar gluedSpace(0xE000);

// The colour forms a line is never broken in: a function with its arguments ("rgb(r, g, b)",
// "oklch(l% c h)"), the bare "r, g, b", and a form's name with its form ("hex (#RRGGBB)",
// "rgb (rgb(r, g, b))"); and the command that shows the manual, typed as one.
QString withFormsGlued(QString text)
{
    static const QRegularExpression form(
        QStringLiteral("[a-z]+ \\((?:#[A-Za-z]+|[a-z]+\\([^()]*\\))\\)|[A-Za-z]+\\([^()]*\\)|"
                       "\\br, g, b\\b|\\bman tintory\\b"));
    QRegularExpressionMatchIterator matches = form.globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        for (qsizetype at = match.capturedStart(); at < match.capturedEnd(); ++at) {
            if (text[at] == QLatin1Char(' '))
                text[at] = gluedSpace;
        }
    }
    return text;
}

QString unglued(QString text)
{
    return text.replace(gluedSpace, QLatin1Char(' '));
}

// A piece of a line that is never broken, and whether a space stands before it.
struct Piece
{
    QString text;
    bool spaced;
};

// The pieces of a word: whole, or cut between two wide characters where Chinese and
// Japanese may break a line, but never inside a value's name in angle brackets ("<テキスト>").
void addPiecesOf(const QString &word, bool spaced, QList<Piece> &pieces)
{
    const QList<uint> characters = word.toUcs4();
    QString piece;
    bool inValueName = false;
    for (qsizetype i = 0; i < characters.size(); ++i) {
        const char32_t c = characters[i];
        if (i > 0 && !piece.isEmpty() && !inValueName) {
            const char32_t before = characters[i - 1];
            if ((isWide(before) || isWide(c)) && !closes(c) && !opens(before)) {
                pieces.append({piece, spaced});
                spaced = false;
                piece.clear();
            }
        }
        piece += QString::fromUcs4(&c, 1);
        if (c == U'<' || c == U'>')
            inValueName = c == U'<';
    }
    if (!piece.isEmpty())
        pieces.append({piece, spaced});
}

// A line break in running text: a space between words, nothing between wide characters.
QString joinedLines(const QString &text)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    QString joined;
    for (const QString &line : lines) {
        if (line.isEmpty())
            continue;
        const bool wideMeet = !joined.isEmpty() &&
                              (isWide(joined.back().unicode()) || isWide(line.front().unicode()));
        if (!joined.isEmpty() && !wideMeet)
            joined += QLatin1Char(' ');
        joined += line;
    }
    return joined;
}

// A row's names, their spaces around them kept, standing isolated in a language that reads
// right to left: a translated value name ("<نص>") then stays inside its column on a terminal
// that orders a line by its letters' direction, rather than joining the description.
QString isolatedNames(const QString &names)
{
    const QString words = names.trimmed();
    const qsizetype before = names.indexOf(words);
    return names.left(before) + language::isolated(words) + names.mid(before + words.size());
}

} // namespace

namespace helptext {

int displayWidth(QStringView text)
{
    int columns = 0;
    for (const char32_t c : text.toUcs4())
        columns += columnsOf(c);
    return columns;
}

QStringList flowed(const QString &text, int width)
{
    QList<Piece> pieces;
    for (const QString &word : withFormsGlued(text).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        addPiecesOf(word, true, pieces);
    QStringList lines;
    QString line;
    int used = 0;
    for (const Piece &piece : pieces) {
        const int needed = displayWidth(piece.text) + (piece.spaced && !line.isEmpty() ? 1 : 0);
        if (!line.isEmpty() && used + needed > width) {
            lines << unglued(line);
            line.clear();
            used = 0;
        }
        if (!line.isEmpty() && piece.spaced) {
            line += QLatin1Char(' ');
            ++used;
        }
        line += piece.text;
        used += displayWidth(piece.text);
    }
    if (!line.isEmpty())
        lines << unglued(line);
    return lines;
}

QString laidOut(const QString &paragraph)
{
    static const QRegularExpression row(QStringLiteral("^( +\\S+(?: \\S+)*  +)(.*)$"));
    QString out;
    QString running;
    const auto flush = [&] {
        if (!running.trimmed().isEmpty())
            out += flowed(joinedLines(running), terminalWidth).join(QLatin1Char('\n')) +
                   QLatin1Char('\n');
        running.clear();
    };
    for (const QString &line : paragraph.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch match = row.match(line);
        if (!match.hasMatch()) {
            running += line + QLatin1Char('\n');
            continue;
        }
        flush();
        const QString names = isolatedNames(match.captured(1));
        const int column = displayWidth(names);
        const QStringList description =
            flowed(match.captured(2), std::max(terminalWidth - column, 20));
        out += names + description.join(QLatin1Char('\n') + QString(column, QLatin1Char(' '))) +
               QLatin1Char('\n');
    }
    flush();
    return out;
}

QString optionsTable(const QList<std::pair<QString, QString>> &rows)
{
    // As wide as the longest names, but never more than a third of the line: longer names
    // stand on a line of their own.
    constexpr int indent = 2;
    constexpr int gap = 2;
    int column = 0;
    for (const auto &[names, description] : rows)
        column = std::max(column, displayWidth(names));
    column = std::min(column, terminalWidth / 3) + indent + gap;
    QString out;
    for (const auto &[names, description] : rows) {
        const QString padding(column, QLatin1Char(' '));
        QString first = QString(indent, QLatin1Char(' ')) + isolatedNames(names);
        const int shown = displayWidth(first);
        if (shown + gap > column)
            out += first + QLatin1Char('\n') + padding;
        else
            out += first + QString(column - shown, QLatin1Char(' '));
        out += flowed(description, terminalWidth - column).join(QLatin1Char('\n') + padding) +
               QLatin1Char('\n');
    }
    return out;
}

} // namespace helptext
