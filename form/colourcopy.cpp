/*
 * Packs a colour as text and as colour data for the clipboard or a drag, and reads one back from
 * dropped or pasted data.
 */
#include "colourcopy.h"

#include "colourtext.h"
#include "readout.h"

#include <QClipboard>
#include <QColor>
#include <QGuiApplication>
#include <QMimeData>

QMimeData *colourMimeData(const std::string &text, const colour::Rgb &colour)
{
    // The caller owns the new data until it hands it to a drag or to the clipboard.
    auto *data = new QMimeData;
    data->setText(QString::fromStdString(text));
    data->setColorData(QColor(colour.red, colour.green, colour.blue));
    return data;
}

void copyColourToClipboard(const std::string &text, const colour::Rgb &colour)
{
    QGuiApplication::clipboard()->setMimeData(colourMimeData(text, colour));
}

std::optional<colour::Rgb> colourIn(const QMimeData *data)
{
    if (!data)
        return std::nullopt;
    // An invalid colour falls through to the text.
    if (data->hasColor()) {
        const QColor colour = qvariant_cast<QColor>(data->colorData());
        if (colour.isValid()) {
            const QColor rgb = colour.toRgb();
            return colour::Rgb{rgb.red(), rgb.green(), rgb.blue()};
        }
    }
    if (!data->hasText())
        return std::nullopt;
    // A longer text holds no colour; the parser needs no more of it to say so.
    QByteArray text = data->text().left(colour::maxColourTextLength + 1).toUtf8();
    // left() counts UTF-16 units, and one unit can take several UTF-8 bytes, so the bytes are cut
    // to the same bound.
    text.truncate(colour::maxColourTextLength + 1);
    return colour::parseColour(std::string_view(text.constData(), text.size()));
}
