#pragma once

#include <QScrollBar>

class QProxyStyle;

// A horizontal scroll bar whose position is a colour channel.
//
// Change follows every change of the position, by the user or from code (synchronously,
// and never when the position stays the same); Scroll comes while the thumb is dragged.
// A trough click moves by the large change and an arrow click by 1 in every style.
class ScrollBar : public QScrollBar
{
    Q_OBJECT
public:
    explicit ScrollBar(QWidget *parent);

    // During a drag this is where the thumb is; otherwise the committed value.
    int position() const { return sliderPosition(); }
    void setPosition(int position) { setValue(position); }

signals:
    void Change();
    void Scroll();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
