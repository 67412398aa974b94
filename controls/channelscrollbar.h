#pragma once

#include <QScrollBar>

// A horizontal scroll bar whose position is a colour channel, behaving the same in every
// desktop style.
//
// Change follows every change of the value, by the user or from code (synchronously, and
// never when the value stays the same); Scroll comes while the thumb is dragged. A trough
// click moves by the large change and an arrow click by 1; Left and Up go towards 0.
class ChannelScrollBar : public QScrollBar
{
    Q_OBJECT
public:
    explicit ChannelScrollBar(QWidget *parent);

    // Where the thumb is: during a drag the position being dragged to, otherwise the value.
    // The readout follows the thumb; setValue() moves it.
    int thumbPosition() const { return sliderPosition(); }

signals:
    void Change();
    void Scroll();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
