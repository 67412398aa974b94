#pragma once

#include <QPushButton>

// A push button that shows only a picture and reports presses as they happen.
//
// MouseDown comes when any mouse button goes down on it, or when Space goes down while it
// has the focus; MouseUp when a mouse button comes up, when Space comes up, or when the focus
// leaves it while Space is held. The mouse stays captured between the two, so the MouseUp
// reaches this button wherever the pointer is released. MouseDown handlers may run for as
// long as the press lasts.
class PictureButton : public QPushButton
{
    Q_OBJECT
public:
    explicit PictureButton(QWidget *parent);

signals:
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    // The toolkit's button lets go when the pointer leaves it; this one stays pressed
    // until the release, wherever the pointer goes.
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void press(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint at);
    void release(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint at);

    bool spaceHeld = false;
};
