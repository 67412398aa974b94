#pragma once

#include <QCheckBox>
#include <QPushButton>

// The toolkit animates an access key for a tenth of a second before it clicks; these
// controls act on the key at once, as they do on a mouse click.

class InstantPushButton : public QPushButton
{
    Q_OBJECT
public:
    using QPushButton::QPushButton;

protected:
    bool event(QEvent *event) override;
    // Enter presses a focused button as Space does.
    void keyPressEvent(QKeyEvent *event) override;
};

class InstantCheckBox : public QCheckBox
{
    Q_OBJECT
public:
    using QCheckBox::QCheckBox;

protected:
    bool event(QEvent *event) override;
    // The whole box answers a click, not only its square and the letters of its caption.
    bool hitButton(const QPoint &pos) const override { return rect().contains(pos); }
};
