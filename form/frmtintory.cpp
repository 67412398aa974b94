#include "frmtintory.h"

#include "channelscrollbar.h"
#include "exacttextcombobox.h"
#include "holdclock.h"
#include "instantbuttons.h"
#include "picturebutton.h"
#include "readout.h"
#include "websafe.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLineEdit>

namespace {

std::int16_t effective(const ChannelScrollBar *bar, std::int16_t factor)
{
    return static_cast<std::int16_t>(bar->thumbPosition() * factor);
}

void setTextIfChanged(QLineEdit *box, const std::string &text)
{
    const QString value = QString::fromStdString(text);
    if (box->text() != value)
        box->setText(value);
}

} // namespace

frmTintory::frmTintory(QWidget *parent)
    : QWidget(parent), endProgram([] { QCoreApplication::quit(); }),
      steadyClock(std::make_unique<SteadyHoldClock>()), holdClock(steadyClock.get())
{
    createControls();
    placeControls();
    setTexts();
    setColoursAndFonts();
    setTabCycle();
    setAccessibleNames();
    connectHandlers();
    connectColourWays();
    Form_Load();
}

frmTintory::~frmTintory()
{
    // The controls outlive this part of the window by a little, and closing them can still
    // notify (the format box reports a choice when its text field loses the focus): nothing
    // may reach the handlers of a window that is going.
    for (QObject *control : findChildren<QObject *>()) {
        disconnect(control, nullptr, this, nullptr);
        control->removeEventFilter(this);
    }
}

void frmTintory::connectHandlers()
{
    connect(hsbRed, &ChannelScrollBar::Change, this, &frmTintory::hsbRed_Change);
    connect(hsbRed, &ChannelScrollBar::Scroll, this, &frmTintory::hsbRed_Scroll);
    connect(hsbGreen, &ChannelScrollBar::Change, this, &frmTintory::hsbGreen_Change);
    connect(hsbGreen, &ChannelScrollBar::Scroll, this, &frmTintory::hsbGreen_Scroll);
    connect(hsbBlue, &ChannelScrollBar::Change, this, &frmTintory::hsbBlue_Change);
    connect(hsbBlue, &ChannelScrollBar::Scroll, this, &frmTintory::hsbBlue_Scroll);
    connect(cboCode, &ExactTextComboBox::Change, this, &frmTintory::cboCode_Change);
    connect(cboCode, &ExactTextComboBox::Click, this, &frmTintory::cboCode_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmTintory::cmdExit_Click);
    connect(chkSafeOnly, &QCheckBox::clicked, this, &frmTintory::chkSafeOnly_Click);
    connect(cmdMakeSafe, &QPushButton::clicked, this, &frmTintory::cmdMakeSafe_Click);
    connect(cmdUp, &PictureButton::MouseDown, this, &frmTintory::cmdUp_MouseDown);
    connect(cmdUp, &PictureButton::MouseUp, this, &frmTintory::cmdUp_MouseUp);
    connect(cmdDown, &PictureButton::MouseDown, this, &frmTintory::cmdDown_MouseDown);
    connect(cmdDown, &PictureButton::MouseUp, this, &frmTintory::cmdDown_MouseUp);
}

void frmTintory::Form_Load()
{
    const QString hexadecimal = hexadecimalName();
    cboCode->addItem(hexadecimal);
    cboCode->addItem(decimalName());
    Factor = colour::fullRange.factor;
    // Adding the first entry selects it; the window starts with no entry selected and the
    // format box showing its own initial text.
    cboCode->setCurrentIndex(-1);
    cboCode->setEditText(hexadecimal);
}

void frmTintory::ShowColor()
{
    const std::int16_t r = effective(hsbRed, Factor);
    const std::int16_t g = effective(hsbGreen, Factor);
    const std::int16_t b = effective(hsbBlue, Factor);
    showReadout(colour::readout(r, g, b, codeFormat()));
    emit shownColourChanged(colour::clamped(shownColour()));
    followInPalette();
}

// The format box names the two formats in the user's language; the readout and the copies
// go by the format each name stands for, so that codes never change with the language.
QString frmTintory::hexadecimalName()
{
    return tr("Hexadecimal");
}

QString frmTintory::decimalName()
{
    return tr("Decimal RGB");
}

std::string frmTintory::codeFormat() const
{
    const QString shown = cboCode->currentText();
    if (shown == decimalName())
        return std::string(colour::decimalFormat);
    return shown.toStdString();
}

colour::Rgb frmTintory::shownColour() const
{
    return {effective(hsbRed, Factor), effective(hsbGreen, Factor), effective(hsbBlue, Factor)};
}

void frmTintory::showReadout(const colour::Readout &shown)
{
    setSwatch(shown.swatch.red, shown.swatch.green, shown.swatch.blue);
    setTextIfChanged(txtWebSafe, shown.webSafe == colour::webSafeText ? tr("Web Safe").toStdString()
                                                                      : shown.webSafe);
    setTextIfChanged(txtCode, shown.code);
    setTextIfChanged(txtName, shown.name);
}

void frmTintory::hsbRed_Change()
{
    ShowColor();
}
void frmTintory::hsbRed_Scroll()
{
    ShowColor();
}
void frmTintory::hsbGreen_Change()
{
    ShowColor();
}
void frmTintory::hsbGreen_Scroll()
{
    ShowColor();
}
void frmTintory::hsbBlue_Change()
{
    ShowColor();
}
void frmTintory::hsbBlue_Scroll()
{
    ShowColor();
}
void frmTintory::cboCode_Change()
{
    ShowColor();
}
void frmTintory::cboCode_Click()
{
    ShowColor();
}

void frmTintory::cmdExit_Click()
{
    endProgram();
}

void frmTintory::chkSafeOnly_Click()
{
    const bool webSafeOnly = chkSafeOnly->isChecked();
    const colour::RangeMode mode = colour::rangeMode(webSafeOnly);
    // The multiplier changes first, so that the readout each position change runs already
    // uses it and the last one shows the finished colour. No position ever lies above its
    // maximum: positions shrink before the maximum does, and grow only after it has.
    Factor = mode.factor;
    emit webSafeOnlyChanged(webSafeOnly);
    if (webSafeOnly) {
        for (ChannelScrollBar *bar : channels())
            bar->setValue(colour::nearestLevel(static_cast<std::int16_t>(bar->thumbPosition())));
        applyRangeLimits(mode);
    } else {
        applyRangeLimits(mode);
        for (ChannelScrollBar *bar : channels())
            bar->setValue(bar->thumbPosition() * colour::unitsPerLevel);
    }
}

void frmTintory::switchWebSafeOnly()
{
    chkSafeOnly->click();
}

void frmTintory::applyRangeLimits(const colour::RangeMode &mode)
{
    for (ChannelScrollBar *bar : channels())
        bar->setMaximum(mode.maximum);
    for (ChannelScrollBar *bar : channels())
        bar->setPageStep(mode.largeChange);
}

void frmTintory::cmdMakeSafe_Click()
{
    // In web-safe mode every reachable colour is web-safe already.
    if (chkSafeOnly->isChecked())
        return;
    for (ChannelScrollBar *bar : channels())
        bar->setValue(colour::snapToWebSafe(static_cast<std::int16_t>(bar->thumbPosition())));
}

std::array<ChannelScrollBar *, 3> frmTintory::channels() const
{
    return {hsbRed, hsbGreen, hsbBlue};
}

void frmTintory::closeEvent(QCloseEvent *event)
{
    event->accept();
    endProgram();
}
