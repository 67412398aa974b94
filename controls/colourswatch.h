#pragma once

#include <QLineEdit>
#include <functional>

class QMimeData;

// The swatch: a text box whose background shows the colour, and a way for colours in and
// out. A drag that starts on it carries the colour; a drop of colour data or text on it, from
// anywhere but the swatch itself, is offered to the window, and so is the primary selection at
// a middle click (never inserted as text); its menu (right button, or the menu key) is the
// window's, not the text box's. Text typed into it stays text, and a press on selected text
// drags that text as in any text box.
class ColourSwatch : public QLineEdit
{
    Q_OBJECT
public:
    explicit ColourSwatch(QWidget *parent);

    // What a drag out of the swatch carries; asked for when a drag starts.
    void setDragData(std::function<QMimeData *()> make) { dragData = std::move(make); }

signals:
    // A drop of colour data or text, to be taken as a colour or refused with a message.
    void dropped(const QMimeData *data);
    void menuRequested(const QPoint &globalPosition);
    // A middle click: the window reads the primary selection as it reads a paste.
    void selectionPasteRequested();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void dragColourOut();

    std::function<QMimeData *()> dragData;
    QPoint pressedAt;
    bool colourDragPossible = false;
};
