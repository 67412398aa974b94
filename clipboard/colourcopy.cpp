#include "colourcopy.h"

#include "colourtext.h"
#include "language.h"
#include "readout.h"

#include <QClipboard>
#include <QColor>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMimeData>

QMimeData *colourMimeData(const std::string &text, const colour::Rgb &colour)
{
    auto *data = new QMimeData;
    data->setText(QString::fromStdString(text));
    data->setColorData(QColor(colour.red, colour.green, colour.blue));
    return data;
}

void copyColourToClipboard(const std::string &text, const colour::Rgb &colour)
{
    QGuiApplication::clipboard()->setMimeData(colourMimeData(text, colour));
}

namespace {

// Why a colour text cannot be taken, when more can be said than that it holds no colour.
QString whyNotTaken(const colour::ColourReading &reading, const QString &text)
{
    switch (reading.refusal) {
    case colour::Refusal::transparency:
        return QCoreApplication::translate("ColourOffer",
                                           "%1 has transparency (alpha %2); colors here are opaque")
            .arg(language::isolated(text),
                 language::isolated(QString::fromStdString(reading.alpha)));
    case colour::Refusal::transparent:
        return QCoreApplication::translate("ColourOffer",
                                           "%1 has no color of its own; colors here are opaque")
            .arg(language::isolated(text));
    case colour::Refusal::currentColour:
        return QCoreApplication::translate(
                   "ColourOffer", "%1 stands for the color of the text around it, unknown here")
            .arg(language::isolated(text));
    case colour::Refusal::severalColours:
        return QCoreApplication::translate("ColourOffer", "%1 holds more than one color")
            .arg(language::isolated(text));
    case colour::Refusal::unknownValue:
        return QCoreApplication::translate(
                   "ColourOffer",
                   "%1 takes a value from elsewhere (var(), env() or attr()), unknown here")
            .arg(language::isolated(text));
    case colour::Refusal::notAColour:
    case colour::Refusal::tooLong:
        break;
    }
    return {};
}

} // namespace

ColourOffer colourOffered(const QMimeData *data)
{
    if (!data)
        return {};
    if (data->hasColor()) {
        const QColor colour = qvariant_cast<QColor>(data->colorData());
        if (colour.isValid()) {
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
    QByteArray bytes = text.toUtf8();
    bytes.truncate(colour::maxColourTextLength + 1);
    const colour::ColourReading reading =
        colour::readColour(std::string_view(bytes.constData(), bytes.size()));
    if (reading.colour)
        return {reading.colour, {}, {}, 1, {}};
    return {std::nullopt, whyNotTaken(reading, text.trimmed()), reading.translucent,
            reading.alphaValue, QString::fromStdString(reading.alpha)};
}

std::optional<colour::Rgb> colourIn(const QMimeData *data)
{
    return colourOffered(data).colour;
}
