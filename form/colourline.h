#pragma once

#include "rgb.h"

#include <QFrame>
#include <QStringList>
#include <QTimer>

class QLabel;
class QLineEdit;
class SpokenLines;
class TypedSwatch;

// A line to type a colour into, in a small popup below the window's code box. It reads any
// text a paste reads; a swatch beside it shows the colour the text reads as, and the line
// below says what it is, or why it is no colour, in the words a paste uses. Enter hands the
// colour on (colourEntered) and closes the line; a text that is no colour keeps it open.
// Escape, or a click elsewhere, closes it and hands nothing on. The names of style sheets
// complete as they are typed; Up and Down bring back what was entered before.
class ColourLine : public QFrame
{
    Q_OBJECT
public:
    explicit ColourLine(QWidget *parent);

    // Opens just below the control, holding this text, all selected, so that typing
    // replaces it.
    void openBelow(const QWidget *control, const QString &text);

signals:
    void colourEntered(const colour::Rgb &colour);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void showReading();
    void describeNow();
    void enter();
    // Shows the entry `step` places later (Down) or earlier (Up) than the one shown.
    void recall(int step);
    void placeBelow(const QWidget *control);

    QLineEdit *txtTyped;
    TypedSwatch *typedSwatch;
    QLabel *lblReading;
    QWidget *namesList; // the names that complete what is typed, a popup of its own
    // What the reading says, for a screen reader: the field's description, once the text
    // has settled, as the window's changing lines are.
    QString heard;
    QTimer describeClock;
    // A screen reader reads a changed description only when asked: the reading is also
    // read out as a notice, wherever the focus is.
    SpokenLines *spoken;
    QStringList entered;    // what was entered in this run, oldest first
    qsizetype recalled = 0; // the entry shown; entered.size() while the user's own text shows
    QString draft;          // the user's own text, while an earlier entry shows
};
