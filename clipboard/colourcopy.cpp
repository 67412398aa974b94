/*
 * Builds the data that a copy, a drag or a command-line pick gives, carrying the colour's text and
 * the colour itself. It also reads the colour back out of pasted or dropped data: colour data
 * comes first, then the text. The text is read by colour::readColour. When the reading holds no
 * colour, the result carries a refusal sentence and any translucent colour the reading found.
 */
#include "colourcopy.h"

#include "colourtext.h"
#include "readout.h"
#include "refusalwording.h"

#include <QClipboard>
#include <QColor>
#include <QGuiApplication>
#include <QMimeData>

QMimeData *colourMimeData(const std::string &text, const colour::Rgb &colour)
{
    // The caller owns the result until handing it on; QClipboard::setMimeData takes ownership.
    auto *data = new QMimeData;
    data->setText(QString::fromStdString(text));
    data->setColorData(QColor(colour.red, colour.green, colour.blue));
    return data;
}

void copyColourToClipboard(const std::string &text, const colour::Rgb &colour)
{
    QGuiApplication::clipboard()->setMimeData(colourMimeData(text, colour));
}

ColourOffer colourOffered(const QMimeData *data)
{
    if (!data)
        return {};
    // Colour data takes precedence over text; an invalid colour falls through to the text.
    if (data->hasColor()) {
        const QColor colour = qvariant_cast<QColor>(data->colorData());
        if (colour.isValid()) {
            // Converted to RGB whatever colour spec it came in.
            const QColor rgb = colour.toRgb();
            return {colour::Rgb{rgb.red(), rgb.green(), rgb.blue()}, {}, {}, 1, {}};
        }
    }
    if (!data->hasText())
        return {};
    return colourInText(data->text());
}

ColourOffer colourInText(const QString &whole)
{
    // A longer text holds no colour; the reader needs no more of it to say so.
    const QString text = whole.left(colour::maxColourTextLength + 1);
    // A character can take several UTF-8 bytes, so the bytes are cut again. At most one byte past
    // the cap is kept, enough for the reader to see that the text is too long.
    QByteArray bytes = text.toUtf8();
    bytes.truncate(colour::maxColourTextLength + 1);
    const colour::ColourReading reading =
        colour::readColour(std::string_view(bytes.constData(), bytes.size()));
    if (reading.colour)
        return {reading.colour, {}, {}, 1, {}};
    // The refusal is worded with Wording::part, and the reading's alpha is passed on for a taker
    // that shows translucency.
    return {std::nullopt, whyRefused(reading, text, Wording::part), reading.translucent,
            reading.alpha, QString::fromStdString(reading.alphaText)};
}

std::optional<colour::Rgb> colourIn(const QMimeData *data)
{
    return colourOffered(data).colour;
}
