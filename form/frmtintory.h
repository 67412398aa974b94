#pragma once

#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class InstantCheckBox;
class QAction;
class QKeySequence;
class ExactTextComboBox;
class HoldClock;
class PictureButton;
class InstantPushButton;
class QLabel;
class QLineEdit;
class ChannelScrollBar;
class ColourLine;
class ColourSwatch;
class ContrastView;
class KeptColours;
class PaletteView;
class QMimeData;
class ScreenPicker;
class SelectionReader;
namespace colour {
struct RangeMode;
struct Readout;
struct Rgb;
} // namespace colour

// The colour mixer's one window. The colour lives in the three scroll bars' positions and
// nowhere else. Beside its controls the window keeps the units per position (Factor), whether
// a picture button is held, what follows when the user asks to end, the clock the
// press-and-hold loop waits on, the copy, paste and pick actions that serve both their keys
// and the swatch's menu, the screen picker once the first pick has made it, the contrast
// view once it has been opened, and the kept colours and their view once first needed.
class frmTintory : public QWidget
{
    Q_OBJECT
    Q_MOC_INCLUDE("rgb.h")
public:
    explicit frmTintory(QWidget *parent = nullptr);
    ~frmTintory() override;

    std::int16_t factor() const { return Factor; }
    bool buttonDown() const { return ButtonDown; }

    // The colour the readout shows, and as a copy gives it (the format box's form).
    colour::Rgb shownColour() const;
    std::string copyText() const;
    // Sets the colour as a paste does: the three scroll bars move, red first.
    void takeColour(const colour::Rgb &taken);
    // Switches web-safe-only mode as a click on its check box does.
    void switchWebSafeOnly();

    // What follows when the user asks to end the program (Exit, or closing the window): the
    // program sets it; by default the event loop ends.
    void setEndAction(std::function<void()> end) { endProgram = std::move(end); }
    // The clock the press-and-hold loop waits on; the window does not take ownership.
    void setHoldClock(HoldClock *clock) { holdClock = clock; }

signals:
    // The colour the readout shows changed (the views beside the window follow it).
    void shownColourChanged(const colour::Rgb &colour);
    // Web-safe-only mode was switched on or off.
    void webSafeOnlyChanged(bool webSafeOnly);
    // The user asked for the window's colour as the contrast view's background.
    void backgroundChosen(const colour::Rgb &colour);

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createControls();
    void placeControls();
    void setTexts();
    void setColoursAndFonts();
    void setTabCycle();
    void setAccessibleNames();
    void connectHandlers();
    void connectColourWays();
    void makeClipboardReaders();
    QAction *addWindowAction(const QString &text, const QKeySequence &keys,
                             void (frmTintory::*act)());

    static QString hexadecimalName();
    static QString decimalName();
    // The format the format box's text stands for, as the readout and copies take it.
    std::string codeFormat() const;

    void Form_Load();
    void ShowColor();

    void hsbRed_Change();
    void hsbRed_Scroll();
    void hsbGreen_Change();
    void hsbGreen_Scroll();
    void hsbBlue_Change();
    void hsbBlue_Scroll();
    void cboCode_Change();
    void cboCode_Click();
    void cmdExit_Click();
    void chkSafeOnly_Click();
    void cmdMakeSafe_Click();
    void cmdUp_MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void cmdUp_MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void cmdDown_MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void cmdDown_MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void Pause(double PauseTime);

    void repeatWhileHeld(bool (frmTintory::*step)());
    bool brightenOnce();
    bool darkenOnce();

    void showReadout(const colour::Readout &shown);
    void setSwatch(int red, int green, int blue);

    // Colours in and out; takeColour is the one way in.
    QMimeData *colourData(const std::string &text) const;
    void copyColourAs(const std::string &text);
    void copyColour();
    void pasteColour();
    // Says noColourMessage when the offer holds no colour, notOpaqueMessage with the reason
    // for its %1 when it holds one the window cannot take.
    void takeOffered(const QMimeData *offer, const QString &noColourMessage,
                     const QString &notOpaqueMessage);
    void settleMenuPaste(const QMimeData *offer);
    void pasteSelection();
    void dropColour(const QMimeData *data);
    void showSwatchMenu(const QPoint &at);
    void pickColour();
    void putSwatchBack();
    // The line to type a colour into, below the code box; what it takes comes in as a paste.
    void typeColour();
    // The contrast view: opened by its key or the swatch's menu, following the colour shown.
    void showContrast();
    void useAsBackground();
    // The kept colours: Ctrl+D keeps the window's colour at the end of the palette, and the
    // Palette view shows them all. The palette is read when first needed.
    KeptColours *keptColours();
    void keepColour();
    void showPalette();
    void followInPalette();
    // The other views open beside the window, as frames for a view opening to keep clear of.
    QList<QRect> openViewsBut(const QWidget *opening) const;
    // Says below the swatch that a way in failed; a way in that succeeds takes it back.
    void tellUser(const QString &message);
    void takeBackWhatWasTold();
    // Sets the maximum and the large change of the three bars, red first.
    void applyRangeLimits(const colour::RangeMode &mode);
    // The three channels' scroll bars, red first: the order every operation visits them in.
    std::array<ChannelScrollBar *, 3> channels() const;

    std::int16_t Factor = 0;
    bool ButtonDown = false;
    std::function<void()> endProgram;
    std::unique_ptr<HoldClock> steadyClock;
    HoldClock *holdClock;
    ScreenPicker *picker = nullptr;
    QAction *actCopy = nullptr;
    QAction *actPaste = nullptr;
    QAction *actPick = nullptr;
    QAction *actType = nullptr;
    QAction *actContrast = nullptr;
    QAction *actUseAsBackground = nullptr;
    ContrastView *contrastView = nullptr;
    ColourLine *colourLine = nullptr;
    QAction *actKeep = nullptr;
    QAction *actPalette = nullptr;
    KeptColours *kept = nullptr;
    PaletteView *paletteView = nullptr;
    // The clipboard for a paste, the clipboard for the menu's paste item, and the primary
    // selection for a middle click; each answers later, or gives up.
    SelectionReader *pasteReader = nullptr;
    SelectionReader *menuProbe = nullptr;
    SelectionReader *selectionReader = nullptr;
    bool swatchMenuOpen = false;
    QString toldUser; // the last failure said below the swatch

    PictureButton *cmdUp;
    QLabel *Image1;
    PictureButton *cmdDown;
    ChannelScrollBar *hsbRed;
    ChannelScrollBar *hsbGreen;
    ChannelScrollBar *hsbBlue;
    QLabel *lblRed;
    QLabel *lblGreen;
    QLabel *lblBlue;
    InstantPushButton *cmdMakeSafe;
    InstantCheckBox *chkSafeOnly;
    ColourSwatch *txtWindow;
    QLineEdit *txtCode;
    ExactTextComboBox *cboCode;
    QLineEdit *txtName;
    QLabel *lblName;
    QLineEdit *txtWebSafe;
    QLabel *lblWebSafe;
    InstantPushButton *cmdExit;
    QLabel *lblAuthor;
};
