#pragma once

#include "contrast.h"

#include <QWidget>
#include <vector>

// Where one bar passes: for each value of one channel of the text colour (all 256, or the six
// web-safe levels), the other two held, whether the pair reaches AA or AAA for normal text,
// with the value the bar stands at marked. Each reach has a height of its own as well as a
// colour (fails low, AA half, AAA full), so that it reads without telling colours apart.
class ChannelStrip : public QWidget
{
    Q_OBJECT
public:
    explicit ChannelStrip(QWidget *parent);

    // The reach at each value shown and the value the bar stands at.
    void showReach(const colour::ChannelReach &reach, int now, bool webSafeOnly);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    colour::ChannelReach reach{};
    int value = 0;
    bool webSafe = false;
};
