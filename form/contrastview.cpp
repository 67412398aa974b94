#include "contrastview.h"

#include "colourcopy.h"
#include "colourtext.h"
#include "contrast.h"
#include "instantbuttons.h"
#include "screenpicker.h"
#include "selectionreader.h"

#include <QAction>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString fromStd(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QColor qColourOf(const colour::Rgb &colour)
{
    return {colour.red, colour.green, colour.blue};
}

colour::Rgb rgbOf(const QColor &colour)
{
    const QColor rgb = colour.toRgb();
    return {rgb.red(), rgb.green(), rgb.blue()};
}

void paint(QWidget *widget, const QColor &background, const QColor &text)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, text);
    widget->setPalette(palette);
}

// A figure the keyboard can reach and a screen reader reads: Tab stops on it, and its text
// can be selected and copied.
QLabel *figure(QWidget *parent, const QString &name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    label->setFocusPolicy(Qt::StrongFocus);
    return label;
}

QString ratioFigure(double ratio)
{
    return QString::fromStdString(colour::ratioText(ratio));
}

} // namespace

ContrastView::ContrastView(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmContrast"));
    setWindowTitle(QStringLiteral("Contrast"));
    setAccessibleName(QStringLiteral("Contrast"));
    setAccessibleDescription(
        QStringLiteral("How well text in the window's color reads on a background color"));
    createControls();
    placeControls();
    connectControls();
    showFigures();
}

void ContrastView::createControls()
{
    // The main window's controls are small; this window's texts are read, so they take a
    // plain size.
    QFont readable = font();
    readable.setPointSize(10);
    setFont(readable);

    samples = new QFrame(this);
    samples->setObjectName(QStringLiteral("samples"));
    samples->setFrameShape(QFrame::Box);
    samples->setAutoFillBackground(true);
    samples->setAccessibleName(QStringLiteral("Sample"));
    samples->setAccessibleDescription(
        QStringLiteral("Large and normal text in the window's color on the background color"));
    // Large text as the guidelines count it: 18 points; normal text at 12.
    lblLargeSample = new QLabel(QStringLiteral("Large text, 18 points"), samples);
    QFont large = font();
    large.setPointSize(18);
    lblLargeSample->setFont(large);
    lblNormalSample =
        new QLabel(QStringLiteral("Normal text, 12 points: the quick brown fox"), samples);
    QFont normal = font();
    normal.setPointSize(12);
    lblNormalSample->setFont(normal);

    lblRatio = figure(this, QStringLiteral("lblRatio"));
    lblRatio->setAccessibleName(QStringLiteral("Contrast ratio"));
    for (std::size_t index = 0; index < lblLevels.size(); ++index) {
        const QString name = fromStd(colour::levelName(colour::contrastLevels[index]));
        lblLevels[index] = figure(this, QStringLiteral("lblLevel%1").arg(index));
        lblLevels[index]->setAccessibleName(name);
    }
    lblLc = figure(this, QStringLiteral("lblLc"));
    lblLc->setAccessibleName(QStringLiteral("APCA lightness contrast"));
    lblLc->setAccessibleDescription(QStringLiteral(
        "Positive for dark text on a light background, negative for light text on a dark one"));

    backgroundSwatch = new QFrame(this);
    backgroundSwatch->setFrameShape(QFrame::Box);
    backgroundSwatch->setAutoFillBackground(true);
    backgroundSwatch->setFixedSize(24, 24);
    backgroundSwatch->setAccessibleName(QStringLiteral("Background color swatch"));
    lblText = figure(this, QStringLiteral("lblText"));
    lblText->setAccessibleName(QStringLiteral("Text color"));
    lblBackground = figure(this, QStringLiteral("lblBackground"));
    lblBackground->setAccessibleName(QStringLiteral("Background color"));

    lblMessage = new QLabel(this);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    lblMessage->setAccessibleName(QStringLiteral("Message"));
    lblMessage->setWordWrap(true);

    const auto button = [this](const QString &text, const char *name, const QString &description) {
        // An access key acts at once, as on the main window.
        auto *pushButton = new InstantPushButton(text, this);
        pushButton->setObjectName(QLatin1String(name));
        pushButton->setAccessibleName(QString(text).remove(QLatin1Char('&')));
        pushButton->setAccessibleDescription(description);
        pushButton->setToolTip(description);
        pushButton->setAutoDefault(false);
        return pushButton;
    };
    cmdPaste = button(QStringLiteral("&Paste Background"), "cmdPaste",
                      QStringLiteral("Take the background color from the clipboard (Ctrl+V)"));
    cmdPick = button(QStringLiteral("P&ick Background"), "cmdPick",
                     QStringLiteral("Pick the background color from the screen (Ctrl+P)"));
    cmdSwap = button(QStringLiteral("&Swap Colors"), "cmdSwap",
                     QStringLiteral("The window takes the background color, and the background "
                                    "the window's color"));
    cmdNearest = button(QStringLiteral("&Nearest AA Color"), "cmdNearest",
                        QStringLiteral("Set the window's color to the nearest color that reaches "
                                       "AA for normal text on this background"));
    cmdClose = button(QStringLiteral("&Close"), "cmdClose", QStringLiteral("Close this window"));
}

void ContrastView::placeControls()
{
    auto *sampleLines = new QVBoxLayout(samples);
    sampleLines->addWidget(lblLargeSample);
    sampleLines->addWidget(lblNormalSample);

    auto *backgroundLine = new QHBoxLayout;
    backgroundLine->addWidget(backgroundSwatch);
    backgroundLine->addWidget(lblText);
    backgroundLine->addSpacing(12);
    backgroundLine->addWidget(lblBackground, 1);

    auto *figures = new QVBoxLayout;
    figures->addWidget(lblRatio);
    for (QLabel *level : lblLevels)
        figures->addWidget(level);
    figures->addWidget(lblLc);

    auto *buttons = new QGridLayout;
    buttons->addWidget(cmdPaste, 0, 0);
    buttons->addWidget(cmdPick, 0, 1);
    buttons->addWidget(cmdSwap, 1, 0);
    buttons->addWidget(cmdNearest, 1, 1);
    buttons->addWidget(cmdClose, 2, 1);

    auto *whole = new QVBoxLayout(this);
    whole->addWidget(samples);
    whole->addLayout(backgroundLine);
    whole->addLayout(figures);
    whole->addWidget(lblMessage);
    whole->addLayout(buttons);
    whole->setSizeConstraint(QLayout::SetFixedSize);

    // The Tab key goes from the figures to the buttons, in reading order.
    QWidget *previous = lblText;
    for (QWidget *next : std::initializer_list<QWidget *>{lblBackground, lblRatio}) {
        setTabOrder(previous, next);
        previous = next;
    }
    for (QWidget *next : lblLevels) {
        setTabOrder(previous, next);
        previous = next;
    }
    for (QWidget *next : std::initializer_list<QWidget *>{lblLc, cmdPaste, cmdPick, cmdSwap,
                                                          cmdNearest, cmdClose}) {
        setTabOrder(previous, next);
        previous = next;
    }
    // The view opens on its first button; Tab goes on through the buttons and round to the
    // figures.
    cmdPaste->setFocus();
}

void ContrastView::connectControls()
{
    connect(cmdPaste, &QPushButton::clicked, this, &ContrastView::pasteBackground);
    connect(cmdPick, &QPushButton::clicked, this, &ContrastView::pickBackground);
    connect(cmdSwap, &QPushButton::clicked, this, &ContrastView::swapColours);
    connect(cmdNearest, &QPushButton::clicked, this, &ContrastView::takeNearestPassing);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);
    // The main window's keys for paste and pick do the same here, for the background.
    for (const auto &[keys, button] : {std::pair{QKeySequence(QKeySequence::Paste), cmdPaste},
                                       std::pair{QKeySequence(Qt::CTRL | Qt::Key_P), cmdPick}}) {
        auto *action = new QAction(this);
        action->setShortcut(keys);
        addAction(action);
        connect(action, &QAction::triggered, button, &QPushButton::click);
    }
}

void ContrastView::setTextColour(const colour::Rgb &colour)
{
    const colour::Rgb taken = colour::clamped(colour);
    if (taken == text)
        return;
    text = taken;
    showFigures();
}

void ContrastView::setBackground(const colour::Rgb &colour)
{
    ground = colour::clamped(colour);
    lblMessage->clear();
    showFigures();
}

void ContrastView::showFigures()
{
    const double ratio = colour::contrastRatio(text, ground);
    lblRatio->setText(QStringLiteral("Contrast ratio %1").arg(ratioFigure(ratio)));
    for (std::size_t index = 0; index < lblLevels.size(); ++index) {
        const colour::ContrastLevel level = colour::contrastLevels[index];
        lblLevels[index]->setText(
            QStringLiteral("%1 (%2): %3")
                .arg(fromStd(colour::levelName(level)), ratioFigure(colour::levelRatio(level)),
                     colour::reachesRatio(ratio, level) ? QStringLiteral("passes")
                                                        : QStringLiteral("fails")));
    }
    lblLc->setText(QStringLiteral("APCA Lc %1")
                       .arg(fromStd(colour::lcText(colour::apcaContrast(text, ground)))));
    lblText->setText(QStringLiteral("Text %1").arg(fromStd(colour::cssHex(text))));
    lblBackground->setText(QStringLiteral("on background %1").arg(fromStd(colour::cssHex(ground))));
    showSamples(ground);
}

void ContrastView::showSamples(const colour::Rgb &shownGround)
{
    paint(samples, qColourOf(shownGround), qColourOf(text));
    paint(backgroundSwatch, qColourOf(shownGround), qColourOf(text));
}

void ContrastView::pasteBackground()
{
    // The answer comes later, or the read gives up; the view goes on meanwhile.
    if (!pasteReader) {
        pasteReader = new SelectionReader(SelectionReader::Selection::Clipboard, this);
        connect(pasteReader, &SelectionReader::answered, this, [this](const QMimeData *offer) {
            if (const std::optional<colour::Rgb> taken = colourIn(offer))
                setBackground(*taken);
            else
                tell(QStringLiteral("No color code in the clipboard: the background stays."));
        });
        connect(pasteReader, &SelectionReader::noAnswer, this, [this] {
            tell(QStringLiteral("The program holding the clipboard does not answer."));
        });
    }
    pasteReader->read();
}

void ContrastView::pickBackground()
{
    if (!picker) {
        picker = new ScreenPicker(this);
        // The samples show the colour under the pointer until the pick ends.
        connect(picker, &ScreenPicker::hovered, this,
                [this](const QColor &colour) { showSamples(rgbOf(colour)); });
        connect(picker, &ScreenPicker::picked, this,
                [this](const QColor &colour) { setBackground(rgbOf(colour)); });
        connect(picker, &ScreenPicker::cancelled, this, [this] { showSamples(ground); });
        connect(picker, &ScreenPicker::failed, this, [this](const QString &message) {
            showSamples(ground);
            tell(message);
        });
    }
    picker->start();
}

void ContrastView::swapColours()
{
    const colour::Rgb oldText = text;
    // The window takes the old background as it takes a paste, and the text colour follows
    // it here; the background becomes the window's old colour.
    emit colourChosen(ground);
    setBackground(oldText);
}

void ContrastView::takeNearestPassing()
{
    const bool webSafe = webSafeOnly && webSafeOnly();
    const std::optional<colour::Rgb> nearest =
        colour::nearestReaching(text, ground, colour::ContrastLevel::aaNormal, webSafe);
    if (!nearest) {
        tell(webSafe ? QStringLiteral("No web-safe color reaches AA on this background.")
                     : QStringLiteral("No color reaches AA on this background."));
        return;
    }
    if (*nearest == text) {
        tell(QStringLiteral("The window's color already reaches AA on this background."));
        return;
    }
    lblMessage->clear();
    emit colourChosen(*nearest);
}

void ContrastView::tell(const QString &message)
{
    lblMessage->setText(message);
}
