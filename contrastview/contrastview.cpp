#include "contrastview.h"

#include "accesskey.h"
#include "beside.h"
#include "channelstrip.h"
#include "colourcopy.h"
#include "colourtext.h"
#include "contrast.h"
#include "contrastwords.h"
#include "instantbuttons.h"
#include "language.h"
#include "spokenlines.h"
#include "stripwords.h"
#include "suggestionpanel.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDrag>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <vector>

using language::isolated;

namespace {

// A sample line as wide as the view lets it be: a longer one ends in "…", and shows whole in
// its tool tip. The sample lines never make the view wider.
class ElidedLabel : public QLabel
{
public:
    ElidedLabel(const QString &text, QWidget *parent) : QLabel(text, parent)
    {
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        setToolTip(text);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        const QRect area = contentsRect();
        painter.drawText(area,
                         int(Qt::AlignVCenter) |
                             int(QStyle::visualAlignment(layoutDirection(), Qt::AlignLeft)),
                         fontMetrics().elidedText(text(), Qt::ElideRight, area.width()));
    }
};

// The widest a label gets with any of these texts: its width from then on, so that the view
// keeps one size whatever it shows.
void reserveWidth(QLabel *label, const QStringList &texts)
{
    const QString shown = label->text();
    int widest = 0;
    for (const QString &text : texts) {
        label->setText(text);
        widest = std::max(widest, label->sizeHint().width());
    }
    label->setText(shown);
    label->setMinimumWidth(widest);
}

// A text with each of its "x" stood in for by every character a figure or code may show, in
// turn: "x.xx:1" gives "0.00:1" up to "9.99:1", "#xxxxxx" the codes "#000000" to "#FFFFFF".
QStringList everyFigure(const QString &pattern, const QString &characters)
{
    QStringList texts;
    for (const QChar character : characters)
        texts << QString(pattern).replace(QLatin1Char('x'), character);
    return texts;
}

QString fromStd(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// A figure the keyboard can reach: Tab stops on it, and its text can be selected and copied.
// A screen reader reads what it shows (showLine). A frame in the desktop's highlight colour
// shows where the focus is: a text caret alone is one pixel wide.
QLabel *figure(QWidget *parent, const QString &name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    label->setFocusPolicy(Qt::StrongFocus);
    label->setStyleSheet(QStringLiteral("QLabel { border: 2px solid transparent; padding: 0 2px; }"
                                        "QLabel:focus { border-color: palette(highlight); }"));
    return label;
}

QFrame *swatch(QWidget *parent, const QString &name, const QString &accessibleName)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setFrameShape(QFrame::Box);
    frame->setAutoFillBackground(true);
    frame->setFixedSize(24, 24);
    frame->setAccessibleName(accessibleName);
    return frame;
}

} // namespace

ContrastView::ContrastView(const colour::Rgb &textColour, bool webSafeOnly, QWidget *parent)
    : QDialog(parent), text(colour::clamped(textColour)), webSafe(webSafeOnly)
{
    setObjectName(QStringLiteral("frmContrast"));
    setWindowTitle(tr("Contrast"));
    setAccessibleName(tr("Contrast"));
    setAccessibleDescription(tr("How well text in the window's color reads on a background color"));
    // Its notices appear in the main window: a screen reader reads one out with no words of
    // this view around it.
    spoken = new SpokenLines(this, parentWidget());
    createControls();
    placeControls();
    keepOneSize();
    connectControls();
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
    samples->setAccessibleName(tr("Sample"));
    samples->setAccessibleDescription(
        tr("Large and normal text in the window's color on the background color"));
    // Large text as the guidelines count it: 18 points; normal text at 12.
    lblLargeSample = new ElidedLabel(tr("Large text, 18 points"), samples);
    QFont large = font();
    large.setPointSize(18);
    lblLargeSample->setFont(large);
    // Bold text counts as large from 14 points.
    lblBoldSample = new ElidedLabel(tr("Large text, 14 points bold"), samples);
    QFont bold = font();
    bold.setPointSize(14);
    bold.setBold(true);
    lblBoldSample->setFont(bold);
    lblNormalSample = new ElidedLabel(tr("Normal text, 12 points: the quick brown fox"), samples);
    QFont normal = font();
    normal.setPointSize(12);
    lblNormalSample->setFont(normal);

    lblRatio = figure(this, QStringLiteral("lblRatio"));
    for (std::size_t index = 0; index < lblLevels.size(); ++index)
        lblLevels[index] = figure(this, QStringLiteral("lblLevel%1").arg(index));
    lblLc = figure(this, QStringLiteral("lblLc"));
    lblLc->setAccessibleDescription(
        tr("Positive for dark text on a light background, negative for light text on a dark one"));
    lblLcUse = figure(this, QStringLiteral("lblLcUse"));
    lblLcUse->setAccessibleDescription(tr("What APCA's simple guidance allows at this Lc"));

    // Each colour's swatch stands before its own code.
    textSwatch = swatch(this, QStringLiteral("textSwatch"), tr("Text color swatch"));
    backgroundSwatch =
        swatch(this, QStringLiteral("backgroundSwatch"), tr("Background color swatch"));
    // Each gives its colour by its menu and by a drag, as the window's swatch does.
    for (QFrame *frame : {textSwatch, backgroundSwatch}) {
        frame->setToolTip(tr("Drag the color out, or right-click to copy it"));
        frame->installEventFilter(this);
    }
    // The pair in one line, which a screen reader's summary of the view reads whole.
    lblPair = figure(this, QStringLiteral("lblPair"));

    // Where each bar passes; a screen reader hears the same in words (showStrips).
    for (std::size_t channel = 0; channel < strips.size(); ++channel) {
        lblStrips[channel] = new QLabel(channelName(int(channel)), this);
        strips[channel] = new ChannelStrip(this);
        strips[channel]->setObjectName(QStringLiteral("strip%1").arg(channel));
        strips[channel]->setAccessibleDescription(
            tr("Where this bar reaches AA and AAA for normal text, the other two held"));
    }

    // The suggestions: text and background, for AA, for AAA, and for 3:1, the level of
    // borders, icons and controls.
    suggestions = new SuggestionPanel(this);

    lblMessage = new QLabel(this);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    // Its text is its accessible name, and Qt tells a screen reader of each new one: a message
    // comes once, not while the bars move.
    lblMessage->setWordWrap(true);

    const auto button = [this](const QString &text, const char *name, const QString &description) {
        // An access key acts at once, as on the main window.
        auto *pushButton = new InstantPushButton(text, this);
        pushButton->setObjectName(QLatin1String(name));
        pushButton->setAccessibleName(spokenCaption(text));
        pushButton->setAccessibleDescription(description);
        pushButton->setToolTip(description);
        pushButton->setAutoDefault(false);
        return pushButton;
    };
    cmdPaste = button(tr("&Paste Background"), "cmdPaste",
                      tr("Take the background color from the clipboard (Ctrl+V)"));
    cmdPasteText = button(tr("Paste &Text"), "cmdPasteText",
                          tr("Take the text color from the clipboard (Ctrl+Shift+V); one with "
                             "transparency is taken as it is seen over the background"));
    cmdPick = button(tr("P&ick Background"), "cmdPick",
                     tr("Pick the background color from the screen (Ctrl+P)"));
    cmdSwap = button(tr("&Swap Colors"), "cmdSwap",
                     tr("The window takes the background color, and the background "
                        "the window's color"));
    cmdNearest = button(tr("&Nearest AA Color"), "cmdNearest",
                        tr("Set the window's color to the nearest color that reaches "
                           "AA for normal text on this background"));
    cmdClose = button(tr("&Close"), "cmdClose", tr("Close this window"));
}

// One size, whatever the view shows: each line as wide as its widest figure, the message with
// room for four lines. The view then stands still beside the window.
void ContrastView::keepOneSize()
{
    const QString digits = QStringLiteral("0123456789");
    const QString hexDigits = QStringLiteral("0123456789ABCDEF");
    QStringList ratios;
    for (const QString &ratio : everyFigure(QStringLiteral("xx.xx:1"), digits))
        ratios << tr("Contrast ratio %1").arg(isolated(ratio));
    reserveWidth(lblRatio, ratios);
    for (std::size_t index = 0; index < lblLevels.size(); ++index) {
        QStringList verdicts;
        for (const QString &verdict : {tr("passes"), tr("fails")})
            verdicts << tr("%1 (%2): %3", "a level, the ratio it asks for, and whether the pair "
                                          "passes")
                            .arg(isolated(levelText(colour::contrastLevels[index]),
                                          language::Argument::words),
                                 isolated(ratioFigure(
                                     colour::levelRatio(colour::contrastLevels[index]))),
                                 isolated(verdict, language::Argument::words));
        reserveWidth(lblLevels[index], verdicts);
    }
    QStringList lcs;
    for (const QString &lc : everyFigure(QStringLiteral("-xxx.x"), digits))
        lcs << tr("APCA Lc %1").arg(isolated(lc));
    reserveWidth(lblLc, lcs);
    QStringList pairs;
    for (const QString &code : everyFigure(QStringLiteral("#xxxxxx"), hexDigits))
        pairs << pairWords(code, code);
    reserveWidth(lblPair, pairs);
    suggestions->keepOneSize();
    // A message wraps within the view's width, on up to four lines.
    lblMessage->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    lblMessage->setFixedHeight(4 * lblMessage->fontMetrics().lineSpacing() +
                               lblMessage->contentsMargins().top() +
                               lblMessage->contentsMargins().bottom());
    // APCA's use of the Lc wraps within what the other lines leave it, which a long
    // translation must not widen: its height is the most lines any use takes there.
    lblLcUse->setWordWrap(true);
    lblLcUse->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    layout()->activate();
    resize(sizeHint());
    layout()->activate();
    int tallest = 0;
    const QString shown = lblLcUse->text();
    for (colour::LcUse use :
         {colour::LcUse::none, colour::LcUse::nonText, colour::LcUse::largeHeadlines,
          colour::LcUse::contentText, colour::LcUse::bodyText, colour::LcUse::bodyTextPreferred}) {
        lblLcUse->setText(lcUseText(use));
        tallest = std::max(tallest, lblLcUse->heightForWidth(lblLcUse->width()));
    }
    lblLcUse->setText(shown);
    lblLcUse->setFixedHeight(tallest);
    layout()->activate();
    setFixedSize(sizeHint());
}

void ContrastView::placeControls()
{
    auto *sampleLines = new QVBoxLayout(samples);
    sampleLines->addWidget(lblLargeSample);
    sampleLines->addWidget(lblBoldSample);
    sampleLines->addWidget(lblNormalSample);

    auto *backgroundLine = new QHBoxLayout;
    backgroundLine->addWidget(textSwatch);
    backgroundLine->addWidget(backgroundSwatch);
    backgroundLine->addWidget(lblPair, 1);

    auto *figures = new QVBoxLayout;
    figures->addWidget(lblRatio);
    for (QLabel *level : lblLevels)
        figures->addWidget(level);
    auto *lcLine = new QHBoxLayout;
    lcLine->addWidget(lblLc);
    lcLine->addWidget(lblLcUse, 1);
    figures->addLayout(lcLine);

    auto *stripRows = new QGridLayout;
    for (std::size_t channel = 0; channel < strips.size(); ++channel) {
        stripRows->addWidget(lblStrips[channel], int(channel), 0);
        stripRows->addWidget(strips[channel], int(channel), 1, Qt::AlignLeft);
    }
    stripRows->setColumnStretch(1, 1);

    auto *buttons = new QGridLayout;
    buttons->addWidget(cmdPaste, 0, 0);
    buttons->addWidget(cmdPick, 0, 1);
    buttons->addWidget(cmdSwap, 1, 0);
    buttons->addWidget(cmdNearest, 1, 1);
    buttons->addWidget(cmdPasteText, 2, 0);
    buttons->addWidget(cmdClose, 2, 1);

    auto *whole = new QVBoxLayout(this);
    whole->addWidget(samples);
    whole->addLayout(backgroundLine);
    whole->addLayout(figures);
    whole->addLayout(stripRows);
    whole->addWidget(suggestions);
    whole->addWidget(lblMessage);
    whole->addLayout(buttons);

    // The Tab key goes in reading order: the pair's line, the figures, the
    // strips, the suggestions, then the buttons row by row.
    std::vector<QWidget *> order{lblPair, lblRatio};
    order.insert(order.end(), lblLevels.begin(), lblLevels.end());
    order.insert(order.end(), {lblLc, lblLcUse, strips[0], strips[1], strips[2]});
    for (QWidget *suggestion : suggestions->inTabOrder())
        order.push_back(suggestion);
    order.insert(order.end(), {cmdPaste, cmdPick, cmdSwap, cmdNearest, cmdPasteText, cmdClose});
    for (std::size_t index = 1; index < order.size(); ++index)
        setTabOrder(order[index - 1], order[index]);
    // The view opens on its first button; Tab goes on through the buttons and round to the
    // figures.
    cmdPaste->setFocus();
}

void ContrastView::connectControls()
{
    connect(cmdPaste, &QPushButton::clicked, this, &ContrastView::pasteBackground);
    connect(cmdPasteText, &QPushButton::clicked, this, &ContrastView::pasteText);
    connect(cmdPick, &QPushButton::clicked, this, &ContrastView::pickBackground);
    connect(cmdSwap, &QPushButton::clicked, this, &ContrastView::swapColours);
    connect(cmdNearest, &QPushButton::clicked, this, &ContrastView::takeNearestPassing);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);
    connect(suggestions, &SuggestionPanel::textChosen, this, &ContrastView::takeSuggestedText);
    connect(suggestions, &SuggestionPanel::backgroundChosen, this,
            &ContrastView::takeSuggestedBackground);
    // Ctrl+C copies the pair as a style sheet writes it; a figure with selected text copies
    // that text instead.
    auto *copy = new QAction(this);
    copy->setShortcut(QKeySequence::Copy);
    addAction(copy);
    connect(copy, &QAction::triggered, this, &ContrastView::copyPair);
    for (QLabel *line : findChildren<QLabel *>())
        if (line->focusPolicy() & Qt::TabFocus)
            line->installEventFilter(this);
    // The main window's keys for paste and pick do the same here, for the background.
    for (const auto &[keys, button] :
         {std::pair{QKeySequence(QKeySequence::Paste), cmdPaste},
          std::pair{QKeySequence(Qt::CTRL | Qt::Key_P), cmdPick},
          std::pair{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V), cmdPasteText}}) {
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
    // A message spoke of the colours as they were.
    lblMessage->clear();
    refresh();
}

void ContrastView::setBackground(const colour::Rgb &colour)
{
    ground = colour::clamped(colour);
    lblMessage->clear();
    refresh();
}

void ContrastView::setWebSafeOnly(bool webSafeOnly)
{
    if (webSafeOnly == webSafe)
        return;
    webSafe = webSafeOnly;
    refresh();
}

void ContrastView::refresh()
{
    if (!isVisible()) {
        figuresStale = true;
        return;
    }
    showFigures();
}

void ContrastView::showBeside(QWidget *window, const QList<QRect> &open)
{
    if (!isVisible())
        placeBeside(this, window, open);
    if (figuresStale) {
        showFigures();
        suggestions->suggest();
    }
    show();
    raise();
    activateWindow();
}

void ContrastView::copyPair()
{
    QGuiApplication::clipboard()->setText(
        QStringLiteral("color: %1; background-color: %2;")
            .arg(fromStd(colour::cssHex(text)), fromStd(colour::cssHex(ground))));
}

bool ContrastView::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        const auto *line = qobject_cast<QLabel *>(watched);
        if (line && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Copy) &&
            !line->hasSelectedText()) {
            event->ignore();
            return true;
        }
        return false;
    }
    if (watched != textSwatch && watched != backgroundSwatch)
        return QDialog::eventFilter(watched, event);
    const colour::Rgb shown = watched == textSwatch ? text : ground;
    auto *frame = static_cast<QWidget *>(watched);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        dragStart = static_cast<QMouseEvent *>(event)->position().toPoint();
        return false;
    case QEvent::MouseMove: {
        const auto *move = static_cast<QMouseEvent *>(event);
        if (!(move->buttons() & Qt::LeftButton) ||
            (move->position().toPoint() - dragStart).manhattanLength() <
                QApplication::startDragDistance())
            return false;
        auto *drag = new QDrag(frame);
        drag->setMimeData(colourMimeData(colour::cssHex(shown), shown));
        drag->exec(Qt::CopyAction);
        return true;
    }
    case QEvent::ContextMenu:
        showSwatchMenu(shown, static_cast<QContextMenuEvent *>(event)->globalPos());
        return true;
    default:
        return false;
    }
}

// The colour in each form a style sheet takes, one item each, as the window's swatch offers it.
void ContrastView::showSwatchMenu(const colour::Rgb &shown, const QPoint &at)
{
    QMenu menu(this);
    menu.setAccessibleName(tr("Color"));
    for (colour::TextForm form : {colour::TextForm::hex, colour::TextForm::rgb,
                                  colour::TextForm::hsl, colour::TextForm::oklch}) {
        const std::string copied = colour::colourText(shown, form);
        QAction *item = menu.addAction(tr("Copy as %1").arg(isolated(fromStd(copied))));
        connect(item, &QAction::triggered, this,
                [copied, shown] { copyColourToClipboard(copied, shown); });
    }
    menu.exec(at);
}
