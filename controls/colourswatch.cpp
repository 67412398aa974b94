#include "colourswatch.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

namespace {

bool mayHoldColour(const QMimeData *data)
{
    return data && (data->hasColor() || data->hasText());
}

// What the pointer carries during a drag: a small square of the colour.
QPixmap dragPicture(const QColor &colour)
{
    QPixmap picture(24, 24);
    picture.fill(colour);
    QPainter frame(&picture);
    frame.setPen(Qt::black);
    frame.drawRect(picture.rect().adjusted(0, 0, -1, -1));
    return picture;
}

} // namespace

ColourSwatch::ColourSwatch(QWidget *parent) : QLineEdit(parent)
{
    setAcceptDrops(true);
}

void ColourSwatch::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::MiddleButton) {
        event->accept();
        return;
    }
    // A press on selected text drags that text, as in any text box; anywhere else a drag
    // takes the colour along.
    colourDragPossible = event->button() == Qt::LeftButton && !hasSelectedText();
    pressedAt = event->position().toPoint();
    QLineEdit::mousePressEvent(event);
}

void ColourSwatch::mouseMoveEvent(QMouseEvent *event)
{
    const bool farEnough = (event->position().toPoint() - pressedAt).manhattanLength() >=
                           QApplication::startDragDistance();
    if (colourDragPossible && (event->buttons() & Qt::LeftButton) && farEnough && dragData) {
        colourDragPossible = false;
        dragColourOut();
        return;
    }
    if (!colourDragPossible)
        QLineEdit::mouseMoveEvent(event);
}

void ColourSwatch::mouseReleaseEvent(QMouseEvent *event)
{
    // The text box would insert the selection's text here; the swatch takes its colour.
    if (event->button() == Qt::MiddleButton) {
        event->accept();
        emit selectionPasteRequested();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void ColourSwatch::dragColourOut()
{
    deselect();
    auto *drag = new QDrag(this);
    QMimeData *data = dragData();
    drag->setPixmap(dragPicture(qvariant_cast<QColor>(data->colorData())));
    drag->setMimeData(data);
    drag->exec(Qt::CopyAction);
}

void ColourSwatch::contextMenuEvent(QContextMenuEvent *event)
{
    emit menuRequested(event->globalPos());
    event->accept();
}

void ColourSwatch::dragEnterEvent(QDragEnterEvent *event)
{
    // Whether the text holds a colour is told on the drop, with a message when it does not.
    if (mayHoldColour(event->mimeData()) && event->source() != this)
        event->acceptProposedAction();
    else
        event->ignore();
}

void ColourSwatch::dragMoveEvent(QDragMoveEvent *event)
{
    if (mayHoldColour(event->mimeData()) && event->source() != this)
        event->acceptProposedAction();
    else
        event->ignore();
}

void ColourSwatch::dropEvent(QDropEvent *event)
{
    event->acceptProposedAction();
    emit dropped(event->mimeData());
}
