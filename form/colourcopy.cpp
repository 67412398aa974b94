#include "colourcopy.h"

#include "readout.h"

#include <QClipboard>
#include <QColor>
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
