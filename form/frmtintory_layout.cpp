// The window's controls: where they stand, what they say, how they look, and the order
// the Tab key visits them in.

#include "frmtintory.h"

#include "accesskey.h"
#include "channelscrollbar.h"
#include "colourswatch.h"
#include "exacttextcombobox.h"
#include "instantbuttons.h"
#include "language.h"
#include "panelcache.h"
#include "picturebutton.h"
#include "readout.h"
#include "websafe.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QFontInfo>
#include <QIcon>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <algorithm>
#include <initializer_list>

namespace {

// Positions and sizes are given in twips, 15 to a logical pixel.
constexpr int twips(int value)
{
    return value / 15;
}

// A right-to-left window is the mirror image of the written layout, as the toolkit mirrors
// a laid-out window: each control stands as far from the right edge as it would from the left.
void place(QWidget *control, int left, int top, int width, int height)
{
    const QRect written(twips(left), twips(top), twips(width), twips(height));
    control->setGeometry(
        QStyle::visualRect(control->layoutDirection(), control->parentWidget()->rect(), written));
}

// The room a caption has inside its control, by the style's own measure.
int captionRoom(QWidget *control)
{
    QStyleOptionButton option;
    option.initFrom(control);
    if (qobject_cast<QCheckBox *>(control))
        return control->style()
            ->subElementRect(QStyle::SE_CheckBoxContents, &option, control)
            .width();
    if (qobject_cast<QPushButton *>(control))
        return control->style()
            ->subElementRect(QStyle::SE_PushButtonContents, &option, control)
            .width();
    return control->contentsRect().width();
}

QString captionOf(QWidget *control)
{
    const auto *label = qobject_cast<QLabel *>(control);
    return shownCaption(label ? label->text() : qobject_cast<QAbstractButton *>(control)->text());
}

// A caption that would be cut widens its control into the free room after it (before it,
// right to left), up to `end` twips from the window's written left edge; a button widens by
// its style's margin too, so that its caption does not touch its frame. The captions as
// written fit their places, so an English window keeps the written layout exactly; a longer
// word in another language is shown whole.
void growIntoFreeRoom(QWidget *control, int end)
{
    const int missing =
        control->fontMetrics().horizontalAdvance(captionOf(control)) - captionRoom(control);
    if (missing <= 0)
        return;
    const int margin =
        qobject_cast<QPushButton *>(control)
            ? control->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, control)
            : 0;
    const QRect window = control->parentWidget()->rect();
    QRect written = QStyle::visualRect(control->layoutDirection(), window, control->geometry());
    written.setWidth(std::min(written.width() + missing + margin, twips(end) - written.left()));
    control->setGeometry(QStyle::visualRect(control->layoutDirection(), window, written));
}

// Reads one of the pictures, naming its format: left to guess, the toolkit loads every
// image-format plug-in to ask each whether it can read the file. The pictures are built into
// the program, so they are read straight from it, without a read buffer in between.
QPixmap drawing(const QString &name)
{
    QFile file(QStringLiteral(":/pictures/%1.bmp").arg(name));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return {};
    QImageReader reader(&file, "bmp");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

QIcon picture(const QString &name)
{
    // The icon picks the @2x drawing on high-DPI screens.
    QIcon icon(drawing(name));
    QPixmap sharp = drawing(name + QStringLiteral("@2x"));
    sharp.setDevicePixelRatio(2);
    icon.addPixmap(sharp);
    return icon;
}

void setPaletteColour(QWidget *control, QPalette::ColorRole role, const QColor &colour)
{
    QPalette palette = control->palette();
    palette.setColor(role, colour);
    control->setPalette(palette);
}

// The controls are small: 19 pixels high, and the format box has room for about 70
// pixels of text. A condensed face at 11 pixels fits every text whole; without it the
// plain face at 10 pixels does.
QFont windowFont()
{
    QFont condensed(QStringLiteral("DejaVu Sans Condensed"));
    condensed.setPixelSize(11);
    if (QFontInfo(condensed).family() == condensed.family())
        return condensed;
    QFont plain = QApplication::font();
    plain.setPixelSize(10);
    return plain;
}

// A plain widget would be announced as a pane; screen readers look for a window, whose
// name is its title.
QAccessibleInterface *accessibleWindow(const QString &className, QObject *object)
{
    if (className == QLatin1String("frmTintory") && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    return nullptr;
}

// Some desktop styles paint text boxes from their theme and ignore the palette; the swatch
// keeps a style of its own that paints its background in the palette's colour.
QStyle *swatchStyle()
{
    static QPointer<QStyle> style;
    if (!style) {
        style = QStyleFactory::create(QStringLiteral("Fusion"));
        style->setParent(qApp);
    }
    return style;
}

} // namespace

void frmTintory::createControls()
{
    // The font comes first, and as the application's default: a text box lays out its
    // (empty) text in the default font while it is being made, before it takes its
    // parent's, and would load a second face into memory just for that.
    setFont(windowFont());
    QApplication::setFont(font());
    cmdUp = new PictureButton(this);
    Image1 = new QLabel(this);
    cmdDown = new PictureButton(this);
    hsbRed = new ChannelScrollBar(this);
    hsbGreen = new ChannelScrollBar(this);
    hsbBlue = new ChannelScrollBar(this);
    lblRed = new QLabel(this);
    lblGreen = new QLabel(this);
    lblBlue = new QLabel(this);
    cmdMakeSafe = new InstantPushButton(this);
    chkSafeOnly = new InstantCheckBox(this);
    txtWindow = new ColourSwatch(this);
    txtWindow->setStyle(swatchStyle());
    txtCode = new QLineEdit(this);
    cboCode = new ExactTextComboBox(this);
    txtName = new QLineEdit(this);
    lblName = new QLabel(this);
    txtWebSafe = new QLineEdit(this);
    lblWebSafe = new QLabel(this);
    cmdExit = new InstantPushButton(this);
    lblAuthor = new QLabel(this);
    for (QLineEdit *readout : {txtCode, txtName, txtWebSafe})
        readout->setStyle(cachedPanelStyle());
    // The captions are plain words: told so, a label does not look through each for markup,
    // which would bring the rich-text code into memory at every start.
    for (QLabel *label : {lblRed, lblGreen, lblBlue, lblName, lblWebSafe, lblAuthor})
        label->setTextFormat(Qt::PlainText);

    // Object names are the controls' own names, so tests and tools can find them.
    const std::initializer_list<std::pair<QWidget *, const char *>> names{
        {cmdUp, "cmdUp"},
        {Image1, "Image1"},
        {cmdDown, "cmdDown"},
        {hsbRed, "hsbRed"},
        {hsbGreen, "hsbGreen"},
        {hsbBlue, "hsbBlue"},
        {lblRed, "lblRed"},
        {lblGreen, "lblGreen"},
        {lblBlue, "lblBlue"},
        {cmdMakeSafe, "cmdMakeSafe"},
        {chkSafeOnly, "chkSafeOnly"},
        {txtWindow, "txtWindow"},
        {txtCode, "txtCode"},
        {cboCode, "cboCode"},
        {txtName, "txtName"},
        {lblName, "lblName"},
        {txtWebSafe, "txtWebSafe"},
        {lblWebSafe, "lblWebSafe"},
        {cmdExit, "cmdExit"},
        {lblAuthor, "lblAuthor"},
    };
    for (const auto &[control, name] : names)
        control->setObjectName(QString::fromLatin1(name));
}

void frmTintory::placeControls()
{
    setFixedSize(twips(5625), twips(4665));
    // The window cannot grow, so its title bar offers to minimize and close it, not to maximize.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    place(cmdUp, 240, 240, 375, 375);
    place(Image1, 270, 690, 300, 300);
    place(cmdDown, 240, 1080, 375, 375);
    place(hsbRed, 840, 240, 3615, 255);
    place(hsbGreen, 840, 720, 3615, 255);
    place(hsbBlue, 840, 1200, 3615, 255);
    place(lblRed, 4680, 240, 375, 255);
    place(lblGreen, 4680, 720, 615, 255);
    place(lblBlue, 4680, 1200, 375, 255);
    place(cmdMakeSafe, 840, 1680, 1215, 495);
    place(chkSafeOnly, 2880, 1680, 1695, 495);
    place(txtWindow, 240, 2520, 1335, 1335);
    place(txtCode, 1680, 2520, 1335, 285);
    place(cboCode, 3120, 2520, 1455, 315);
    place(txtName, 1680, 3000, 1335, 285);
    place(lblName, 3120, 3000, 1215, 255);
    place(txtWebSafe, 1680, 3480, 1335, 285);
    place(lblWebSafe, 3120, 3480, 1215, 255);
    place(cmdExit, 240, 3960, 1335, 495);
    place(lblAuthor, 2400, 3960, 2055, 615);
}

void frmTintory::setTexts()
{
    // Right to left, every line reads from the right even when it starts with a Latin word
    // ("Tintory ...", "Ctrl+C ..."), as the window around it does.
    using language::directed;
    setWindowTitle(directed(tr("Websafe Color Tintory")));
    QIcon icon;
    for (const char *size : {"16", "32", "64"})
        icon.addPixmap(drawing(QStringLiteral("globe%1").arg(QLatin1String(size))));
    setWindowIcon(icon);

    for (PictureButton *button : {cmdUp, cmdDown})
        button->setIconSize(QSize(20, 20));
    cmdUp->setIcon(picture(QStringLiteral("up")));
    cmdDown->setIcon(picture(QStringLiteral("down")));
    Image1->setPixmap(picture(QStringLiteral("sun")).pixmap(QSize(20, 20), devicePixelRatioF()));
    Image1->setAlignment(Qt::AlignCenter);

    applyRangeLimits(colour::fullRange);
    lblRed->setText(tr("&Red"));
    lblGreen->setText(tr("&Green"));
    lblBlue->setText(tr("&Blue"));
    // A label's access key takes the focus to the scroll bar after it.
    lblRed->setBuddy(hsbRed);
    lblGreen->setBuddy(hsbGreen);
    lblBlue->setBuddy(hsbBlue);

    txtWindow->setToolTip(directed(tr("Drag the color out, or drop one here.\n"
                                      "Ctrl+C copies it, Ctrl+V pastes one, "
                                      "Ctrl+P picks one from the screen;\n"
                                      "the right button opens the menu.")));
    cmdMakeSafe->setText(tr("&Make Safe"));
    chkSafeOnly->setText(tr("&Web Safe Only"));
    lblName->setText(tr("Name of Color"));
    lblWebSafe->setText(tr("Web Safe?"));
    cmdExit->setText(tr("E&xit"));
    // The free room: up to the window's right margin, and for Make Safe up to a gap before
    // the check box.
    for (QWidget *control : std::initializer_list<QWidget *>{lblRed, lblGreen, lblBlue, lblName,
                                                             lblWebSafe, chkSafeOnly})
        growIntoFreeRoom(control, 5625 - 240);
    growIntoFreeRoom(cmdMakeSafe, 2880 - 120);
    // The format box's text field lays its text out by its first letter ("RGB ..." left to
    // right) while its list follows the window's layout. A line edit has no setting for the
    // direction of its text (neither its layout direction nor its alignment moves it): only
    // the user's own direction key sets it, so the field is given that key, and reads as the
    // list does.
    if (cboCode->layoutDirection() == Qt::RightToLeft) {
        QKeyEvent rightToLeftKey(QEvent::KeyPress, Qt::Key_Direction_R, Qt::NoModifier);
        QCoreApplication::sendEvent(cboCode->lineEdit(), &rightToLeftKey);
    }
    lblAuthor->setText(tr("Tintory color mixer"));
    lblAuthor->setWordWrap(true);
    lblAuthor->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The window starts at black in full range, and shows what the readout shows for it.
    showReadout(colour::readout(0, 0, 0, colour::hexadecimalFormat));
}

void frmTintory::setColoursAndFonts()
{
    setPaletteColour(lblRed, QPalette::WindowText, QColor(255, 0, 0));
    setPaletteColour(lblGreen, QPalette::WindowText, QColor(0, 128, 0));
    setPaletteColour(lblBlue, QPalette::WindowText, QColor(0, 0, 192));
    setPaletteColour(txtCode, QPalette::Text, palette().color(QPalette::ButtonText));
    const QColor menuBar = QApplication::palette("QMenuBar").color(QPalette::Window);
    setPaletteColour(cboCode, QPalette::Base, menuBar);
    setPaletteColour(cboCode, QPalette::Button, menuBar);
}

void frmTintory::setSwatch(int red, int green, int blue)
{
    const QColor colour(red, green, blue);
    if (txtWindow->palette().color(QPalette::Base) != colour)
        setPaletteColour(txtWindow, QPalette::Base, colour);
}

void frmTintory::setTabCycle()
{
    const std::initializer_list<QWidget *> order{
        hsbRed,     hsbGreen,    hsbBlue,     txtWindow, txtCode, txtName, cmdExit,
        txtWebSafe, cmdMakeSafe, chkSafeOnly, cboCode,   cmdUp,   cmdDown};
    QWidget *previous = nullptr;
    for (QWidget *control : order) {
        if (previous)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }
    for (QLabel *label : {Image1, lblRed, lblGreen, lblBlue, lblName, lblWebSafe, lblAuthor})
        label->setFocusPolicy(Qt::NoFocus);
    hsbRed->setFocus();
}

void frmTintory::setAccessibleNames()
{
    static const bool factoryInstalled = (QAccessible::installFactory(accessibleWindow), true);
    (void)factoryInstalled;
    hsbRed->setAccessibleName(tr("Red"));
    hsbGreen->setAccessibleName(tr("Green"));
    hsbBlue->setAccessibleName(tr("Blue"));
    txtWindow->setAccessibleName(tr("Color swatch"));
    txtCode->setAccessibleName(tr("Color code"));
    txtName->setAccessibleName(tr("Name of color"));
    txtWebSafe->setAccessibleName(tr("Web safe"));
    cboCode->setAccessibleName(tr("Code format"));
    // The format box's text field takes the focus itself and needs the name too.
    cboCode->lineEdit()->setAccessibleName(tr("Code format"));
    cmdUp->setAccessibleName(tr("Brighten"));
    cmdDown->setAccessibleName(tr("Darken"));
    Image1->setAccessibleName(tr("Sun"));
    cmdMakeSafe->setAccessibleName(tr("Make Safe"));
    chkSafeOnly->setAccessibleName(tr("Web Safe Only"));
    cmdExit->setAccessibleName(tr("Exit"));
}
