#include "convertcommand.h"

#include "colourrefusal.h"
#include "commandline.h"
#include "language.h"
#include "websafe.h"

#include <array>
#include <cstring>

namespace {

// A line as far as the reader looks at it: a longer one is refused as too long whatever
// follows, so the rest is skipped, never held.
struct Line
{
    std::string text;
    bool ended = false; // false at the end of the input, with nothing read
};

Line readLine(std::FILE *in)
{
    Line line;
    std::array<char, 4096> chunk;
    while (std::fgets(chunk.data(), chunk.size(), in)) {
        line.ended = true;
        const std::size_t length = std::strlen(chunk.data());
        const bool complete = length > 0 && chunk[length - 1] == '\n';
        const std::size_t room = colour::maxColourTextLength + 1 -
                                 std::min(line.text.size(), colour::maxColourTextLength + 1);
        line.text.append(chunk.data(), std::min(length - (complete ? 1 : 0), room));
        if (complete)
            break;
    }
    return line;
}

bool blank(const std::string &text)
{
    return text.find_first_not_of(" \t\r\n\f\v") == std::string::npos;
}

} // namespace

colour::Rgb convertedColour(const colour::Rgb &colour, bool webSafe)
{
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
    int status = 0;
    long number = 0;
    for (Line line = readLine(in); line.ended; line = readLine(in)) {
        ++number;
        const colour::ColourReading reading = colour::readColour(line.text);
        if (!reading.colour && !blank(line.text)) {
            status = commandline::mistakeStatus;
            const QString message = language::translate("commandline", "line %1: %2")
                                        .arg(number)
                                        .arg(refusalOf(reading, QString::fromUtf8(line.text)));
            std::fprintf(stderr, "tintory: %s\n", qPrintable(message));
        }
        take(reading.colour);
    }
    return status;
}

int convertLines(std::FILE *in, const Conversion &conversion)
{
    return readColourLines(in, [&](std::optional<colour::Rgb> colour) {
        if (colour)
            std::fputs(convertedText(*colour, conversion).c_str(), stdout);
        std::fputc('\n', stdout);
    });
}
