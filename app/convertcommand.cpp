/*
 * Converts colour text line by line. readColourLines reads through LineReader, parses each line,
 * reports each non-blank unreadable line on standard error with its number, and hands every line's
 * result to a callback. convertLines uses it to write one output line per input line.
 * convertedText clamps the colour, optionally snaps it to web-safe, then formats it. A read error
 * returns inputOutputStatus even when some lines were mistakes.
 */
#include "convertcommand.h"

#include "commandline.h"
#include "language.h"
#include "linereader.h"
#include "output.h"
#include "refusalwording.h"
#include "websafe.h"

namespace {

// True for the empty string too, so an empty line counts as blank.
bool blank(const std::string &text)
{
    return text.find_first_not_of(" \t\r\n\f\v") == std::string::npos;
}

// A line's text as a message names it: a NUL byte, which would end the message there, shown
// as "\0".
QString shownLine(const std::string &text)
{
    // qPrintable would end the message at a NUL, so each one is written as the two characters
    // backslash and zero.
    QByteArray bytes = QByteArray::fromStdString(text);
    bytes.replace('\0', QByteArrayLiteral("\\0"));
    return QString::fromUtf8(bytes);
}

} // namespace

colour::Rgb convertedColour(const colour::Rgb &colour, bool webSafe)
{
    // Clamping comes first so that each component given to snapToWebSafe is in range.
    const colour::Rgb shown = colour::clamped(colour);
    if (!webSafe)
        return shown;
    const auto snapped = [](int component) {
        return colour::snapToWebSafe(static_cast<std::int16_t>(component));
    };
    return {snapped(shown.red), snapped(shown.green), snapped(shown.blue)};
}

std::string convertedText(const colour::Rgb &colour, const Conversion &conversion)
{
    return colour::colourText(convertedColour(colour, conversion.webSafe), conversion.form);
}

int readColourLines(std::FILE *in, const std::function<void(std::optional<colour::Rgb>)> &take)
{
    // status stays 0 until a line is a mistake; number counts lines from 1.
    int status = 0;
    long number = 0;
    // Lines longer than maxColourTextLength arrive cut to one byte past it.
    LineReader lines(fileno(in), colour::maxColourTextLength);
    while (const std::optional<LineReader::Line> line = lines.next()) {
        ++number;
        // A line holding a NUL is one line that no text reads, whatever stands around it.
        const colour::ColourReading reading =
            line->holdsNul ? colour::ColourReading{} : colour::readColour(line->text);
        // A blank line is not reported but is still handed on as nothing.
        if (!reading.colour && (line->holdsNul || !blank(line->text))) {
            status = commandline::mistakeStatus;
            const QString message =
                language::translate("commandline", "line %1: %2")
                    .arg(language::isolated(number),
                         language::isolated(
                             whyRefused(reading, shownLine(line->text), Wording::sentence),
                             language::Argument::words));
            std::fprintf(stderr, "tintory: %s\n", qPrintable(message));
        }
        // take is called for every line, readable or not, which keeps the output lines aligned
        // with the input.
        take(reading.colour);
    }
    // A failed read ends with inputOutputStatus, replacing mistakeStatus.
    if (lines.error()) {
        sayInputError(lines.error());
        return commandline::inputOutputStatus;
    }
    return status;
}

int convertLines(std::FILE *in, const Conversion &conversion)
{
    return readColourLines(in, [&](std::optional<colour::Rgb> colour) {
        if (colour)
            std::fputs(convertedText(*colour, conversion).c_str(), stdout);
        // The line end is written even for an unreadable or blank line.
        std::fputc('\n', stdout);
    });
}
