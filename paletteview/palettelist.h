#pragma once

#include <QListView>

// The list of kept colours: says how to keep one while there are none, and handles its own
// drags and drops, so that a colour dragged within it moves and one dropped from elsewhere is
// kept, and nothing is ever taken out of the list by a drag.
class PaletteList : public QListView
{
    Q_OBJECT
public:
    explicit PaletteList(QWidget *parent = nullptr);

    void setEmptyText(const QString &text);
    QString emptyText() const { return empty; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // The row a drop at this point goes before: the row under it, or the one after when the
    // point is in the lower half; after the last row below them all.
    int dropRow(const QPoint &at) const;
    QString empty;
};
