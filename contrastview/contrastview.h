#pragma once

#include "rgb.h"

#include <QDialog>
#include <array>

class ChannelStrip;
class QFrame;
class QLabel;
class QMimeData;
class QPushButton;
class ScreenPicker;
class SelectionReader;
class SpokenLines;
class SuggestionPanel;

// Whether the window's colour reads as text on a background colour: samples of large and
// normal text, the contrast ratio with each level it reaches, and APCA's Lc. A window of its
// own beside the main one, left open while the user mixes. The pair and the mode flow in by
// its slots: the text colour follows the main window's, and so does web-safe-only mode. The
// background comes by paste, by a pick from the screen, by the main window's "Use as
// Background", or by Swap; Swap and the nearest passing colour hand a colour back to the main
// window, which takes it as a paste does (colourChosen).
class ContrastView : public QDialog
{
    Q_OBJECT
public:
    ContrastView(const colour::Rgb &textColour, bool webSafeOnly, QWidget *parent);

    colour::Rgb textColour() const { return text; }
    colour::Rgb background() const { return ground; }
    // Shows the view, raised, beside the window when it opens, never over it nor over the
    // other views open (their frames): where neither side has room, the window moves across
    // as little as lets the two stand side by side.
    void showBeside(QWidget *window, const QList<QRect> &open = {});

public slots:
    void setTextColour(const colour::Rgb &colour);
    void setBackground(const colour::Rgb &colour);
    // Whether the window holds only web-safe colours: the strips and the suggestions follow.
    void setWebSafeOnly(bool webSafeOnly);

signals:
    // The main window's colour should become this one.
    void colourChosen(const colour::Rgb &colour);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createControls();
    void placeControls();
    void keepOneSize();
    void connectControls();
    // Brings what the view shows up to date with the pair and the mode; a closed view only
    // notes that it must, and does it when it opens.
    void refresh();
    void showFigures() { showFigures(ground); }
    // All figures for the text on this background: the one taken, or while picking, the
    // colour under the pointer.
    void showFigures(const colour::Rgb &shownGround);
    void showLine(QLabel *line, const QString &words);
    // "Text #777777 on background #FFFFFF", in the user's language.
    static QString pairWords(const QString &textCode, const QString &groundCode);
    void showStrips(const colour::Rgb &shownGround);
    // The ways colours come in and go out, and what the view says of them.
    void pasteBackground();
    void pasteText();
    void takeText(const QMimeData *offer);
    void pickBackground();
    void swapColours();
    void takeNearestPassing();
    void takeSuggestedText(const colour::Rgb &colour);
    void takeSuggestedBackground(const colour::Rgb &colour);
    void tell(const QString &message);
    void copyPair();
    void showSwatchMenu(const colour::Rgb &shown, const QPoint &at);

    colour::Rgb text{0, 0, 0};
    colour::Rgb ground{255, 255, 255};
    bool webSafe = false;
    // The pair or the mode changed while the view was closed.
    bool figuresStale = true;
    SelectionReader *pasteReader = nullptr;
    SelectionReader *textReader = nullptr;
    ScreenPicker *picker = nullptr;
    SpokenLines *spoken;

    QFrame *samples;
    QLabel *lblLargeSample;
    QLabel *lblNormalSample;
    QLabel *lblRatio;
    std::array<QLabel *, 5> lblLevels{};
    QLabel *lblLc;
    QLabel *lblLcUse;
    QLabel *lblBoldSample;
    QFrame *textSwatch;
    QFrame *backgroundSwatch;
    QLabel *lblPair;
    std::array<QLabel *, 3> lblStrips{};
    std::array<ChannelStrip *, 3> strips{};
    SuggestionPanel *suggestions;
    QPoint dragStart;
    QLabel *lblMessage;
    QPushButton *cmdPaste;
    QPushButton *cmdPasteText;
    QPushButton *cmdPick;
    QPushButton *cmdSwap;
    QPushButton *cmdNearest;
    QPushButton *cmdClose;
};
