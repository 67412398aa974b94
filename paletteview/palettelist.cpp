/*
 * A list view of kept colours that paints a hint while its model has no rows and sends each drag
 * and drop through its model. A drag offers copy or move, with copy as the default. A drop from
 * this same list reaches the model as a move, and any other as a copy, at the row dropRow picks;
 * the drop then reports a copy, so the source removes nothing.
 */
#include "palettelist.h"

#include <QDrag>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPainter>

PaletteList::PaletteList(QWidget *parent) : QListView(parent)
{
    setDragEnabled(true);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setDropIndicatorShown(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::CopyAction);
}

void PaletteList::setEmptyText(const QString &text)
{
    empty = text;
    viewport()->update();
}

void PaletteList::paintEvent(QPaintEvent *event)
{
    QListView::paintEvent(event);
    if (!model() || model()->rowCount() > 0)
        return;
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::PlaceholderText));
    painter.drawText(viewport()->rect().adjusted(12, 12, -12, -12),
                     Qt::AlignCenter | Qt::TextWordWrap, empty);
}

void PaletteList::startDrag(Qt::DropActions)
{
    const QModelIndexList rows = selectedIndexes();
    if (rows.isEmpty())
        return;
    QMimeData *data = model()->mimeData(rows);
    if (!data)
        return;
    auto *drag = new QDrag(this);
    drag->setMimeData(data);
    const QColor colour = rows.first().data(Qt::DecorationRole).value<QColor>();
    QPixmap picture(24, 24);
    picture.fill(colour);
    drag->setPixmap(picture);
    // Copied out, moved within: either way the list itself changes only through its drop.
    drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
}

void PaletteList::dragEnterEvent(QDragEnterEvent *event)
{
    // The model is asked with a copy and no row, so acceptance depends only on the data; the
    // action shown is a move only for a drag from this list.
    if (model()->canDropMimeData(event->mimeData(), Qt::CopyAction, -1, 0, {})) {
        event->setDropAction(event->source() == this ? Qt::MoveAction : Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void PaletteList::dragMoveEvent(QDragMoveEvent *event)
{
    if (!model()->canDropMimeData(event->mimeData(), Qt::CopyAction, -1, 0, {})) {
        event->ignore();
        return;
    }
    event->setDropAction(event->source() == this ? Qt::MoveAction : Qt::CopyAction);
    event->accept();
}

void PaletteList::dropEvent(QDropEvent *event)
{
    const Qt::DropAction action = event->source() == this ? Qt::MoveAction : Qt::CopyAction;
    model()->dropMimeData(event->mimeData(), action, dropRow(event->position().toPoint()), 0, {});
    // Nothing for the drag's source to remove.
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

int PaletteList::dropRow(const QPoint &at) const
{
    const QModelIndex under = indexAt(at);
    if (!under.isValid())
        return model()->rowCount();
    const QRect place = visualRect(under);
    // A row spanning y 40 to 59 has its centre at 49: a drop at y 52 goes before the row after it,
    // and one at y 45 goes before this row.
    return at.y() > place.center().y() ? under.row() + 1 : under.row();
}
