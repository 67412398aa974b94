#include "contrastview.h"

#include "accesskey.h"
#include "beside.h"
#include "channelstrip.h"
#include "colourcopy.h"
#include "colourtext.h"
#include "contrast.h"
#include "instantbuttons.h"
#include "language.h"
#include "screenpicker.h"
#include "selectionreader.h"
#include "spokenlines.h"
#include "websafe.h"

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
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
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

// What APCA's simple guidance lets the pair be used for, in the user's language.
QString lcUseText(colour::LcUse use)
{
    switch (use) {
    case colour::LcUse::bodyTextPreferred:
        return ContrastView::tr("Body text, as preferred (Lc 90 or more)");
    case colour::LcUse::bodyText:
        return ContrastView::tr("Body text, at the least (Lc 75)");
    case colour::LcUse::contentText:
        return ContrastView::tr("Other content text, not body text (Lc 60)");
    case colour::LcUse::largeHeadlines:
        return ContrastView::tr("Large headlines only (Lc 45)");
    case colour::LcUse::nonText:
        return ContrastView::tr("Non-text only, not for text (Lc 30)");
    case colour::LcUse::none:
        break;
    }
    return ContrastView::tr("Not for text (below Lc 30)");
}

QString ratioFigure(double ratio)
{
    return QString::fromStdString(colour::ratioText(ratio));
}

// A level's name as the view shows it, in the user's language.
QString levelText(colour::ContrastLevel level)
{
    switch (level) {
    case colour::ContrastLevel::aaNormal:
        return ContrastView::tr("AA normal text");
    case colour::ContrastLevel::aaLarge:
        return ContrastView::tr("AA large text");
    case colour::ContrastLevel::aaaNormal:
        return ContrastView::tr("AAA normal text");
    case colour::ContrastLevel::aaaLarge:
        return ContrastView::tr("AAA large text");
    case colour::ContrastLevel::nonText:
        return ContrastView::tr("Non-text");
    }
    return fromStd(colour::levelName(level));
}

// A line as a screen reader says it: without the marks that only order it on screen.
QString withoutDirectionMarks(const QString &line)
{
    static const QRegularExpression marks(
        QStringLiteral("[\\x{200E}\\x{200F}\\x{2066}-\\x{2069}]"));
    return QString(line).remove(marks);
}

QString channelName(int channel)
{
    return channel == 0   ? ContrastView::tr("Red")
           : channel == 1 ? ContrastView::tr("Green")
                          : ContrastView::tr("Blue");
}

// The values where a strip reaches at least the level, as runs: "from 0 to 96 and from 201 to
// 255", "at 0", or "at no value"; in web-safe mode only the six levels count.
QString runsReaching(const colour::ChannelReach &reach, colour::StripReach least, int step)
{
    QStringList runs;
    int start = -1;
    int last = -1;
    const auto close = [&] {
        if (start < 0)
            return;
        runs << (start == last
                     ? ContrastView::tr("at %1").arg(isolated(start))
                     : ContrastView::tr("from %1 to %2").arg(isolated(start), isolated(last)));
        start = -1;
    };
    for (int value = 0; value <= 255; value += step) {
        if (reach[std::size_t(value)] >= least) {
            if (start < 0)
                start = value;
            last = value;
        } else {
            close();
        }
    }
    close();
    if (runs.isEmpty())
        return ContrastView::tr("at no value");
    return runs.join(ContrastView::tr(" and ", "between two runs of values"));
}

// The suggestions' levels, a row each: text and background.
constexpr std::array<colour::ContrastLevel, 3> suggestionLevels{colour::ContrastLevel::aaNormal,
                                                                colour::ContrastLevel::aaaNormal,
                                                                colour::ContrastLevel::nonText};

// How long the colours must stay for the suggestions to be worked out while a bar is dragged.
constexpr int settleMs = 120;

} // namespace

ContrastView::ContrastView(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmContrast"));
    setWindowTitle(tr("Contrast"));
    setAccessibleName(tr("Contrast"));
    setAccessibleDescription(tr("How well text in the window's color reads on a background color"));
    spoken = new SpokenLines(this);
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
    lblText = figure(this, QStringLiteral("lblText"));
    lblBackground = figure(this, QStringLiteral("lblBackground"));

    // Where each bar passes; a screen reader hears the same in words (showStrips).
    for (std::size_t channel = 0; channel < strips.size(); ++channel) {
        lblStrips[channel] = new QLabel(channelName(int(channel)), this);
        strips[channel] = new ChannelStrip(this);
        strips[channel]->setObjectName(QStringLiteral("strip%1").arg(channel));
        strips[channel]->setAccessibleDescription(
            tr("Where this bar reaches AA and AAA for normal text, the other two held"));
    }

    // The suggestions: text and background, for AA, for AAA, and for 3:1, the level of
    // borders, icons and controls. Each acts on its own key, a digit, the same in every
    // language.
    // A table: the nearest text colour and background (columns) for each level (rows).
    lblNearest = new QLabel(tr("Nearest"), this);
    lblSuggestionLevels[0] = new QLabel(QStringLiteral("AA"), this);
    lblSuggestionLevels[1] = new QLabel(QStringLiteral("AAA"), this);
    lblSuggestionLevels[2] = new QLabel(levelText(colour::ContrastLevel::nonText), this);
    lblSuggestionKinds[0] = new QLabel(tr("Text"), this);
    lblSuggestionKinds[1] = new QLabel(tr("Background"), this);
    for (std::size_t index = 0; index < suggestions.size(); ++index) {
        Suggestion &suggestion = suggestions[index];
        suggestion.forText = index % 2 == 0;
        suggestion.level = suggestionLevels[index / 2];
        suggestion.button = new InstantPushButton(this);
        suggestion.button->setObjectName(QStringLiteral("cmdSuggestion%1").arg(index));
        suggestion.button->setAutoDefault(false);
    }
    suggestClock.setSingleShot(true);
    connect(&suggestClock, &QTimer::timeout, this, &ContrastView::suggest);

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
    QStringList uses;
    for (colour::LcUse use :
         {colour::LcUse::none, colour::LcUse::nonText, colour::LcUse::largeHeadlines,
          colour::LcUse::contentText, colour::LcUse::bodyText, colour::LcUse::bodyTextPreferred})
        uses << lcUseText(use);
    reserveWidth(lblLcUse, uses);
    QStringList texts;
    QStringList grounds;
    for (const QString &code : everyFigure(QStringLiteral("#xxxxxx"), hexDigits)) {
        texts << tr("Text %1").arg(isolated(code));
        grounds << tr("on background %1").arg(isolated(code));
    }
    reserveWidth(lblText, texts);
    reserveWidth(lblBackground, grounds);
    // The suggestions: a swatch, a code and a ratio, or "none".
    QPushButton *measure = suggestions[0].button;
    QPixmap swatchPicture(14, 14);
    measure->setIcon(swatchPicture);
    int widest = 0;
    for (const QString &code : everyFigure(QStringLiteral("&1 #xxxxxx  xx.xx:1"), hexDigits)) {
        measure->setText(isolated(code));
        widest = std::max(widest, measure->sizeHint().width());
    }
    measure->setIcon({});
    measure->setText(QStringLiteral("&1 ") + tr("none", "no colour reaches the level"));
    widest = std::max(widest, measure->sizeHint().width());
    measure->setText({});
    for (const Suggestion &suggestion : suggestions)
        suggestion.button->setMinimumWidth(widest);
    // A message wraps within the view's width, on up to four lines.
    lblMessage->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    lblMessage->setFixedHeight(4 * lblMessage->fontMetrics().lineSpacing() +
                               lblMessage->contentsMargins().top() +
                               lblMessage->contentsMargins().bottom());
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
    backgroundLine->addWidget(lblText);
    backgroundLine->addSpacing(12);
    backgroundLine->addWidget(backgroundSwatch);
    backgroundLine->addWidget(lblBackground, 1);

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

    auto *suggestionRows = new QGridLayout;
    suggestionRows->addWidget(lblNearest, 0, 0);
    for (std::size_t column = 0; column < lblSuggestionKinds.size(); ++column)
        suggestionRows->addWidget(lblSuggestionKinds[column], 0, 1 + int(column));
    for (std::size_t row = 0; row < lblSuggestionLevels.size(); ++row)
        suggestionRows->addWidget(lblSuggestionLevels[row], 1 + int(row), 0);
    for (std::size_t index = 0; index < suggestions.size(); ++index)
        suggestionRows->addWidget(suggestions[index].button, 1 + int(index / 2),
                                  1 + int(index % 2));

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
    whole->addLayout(suggestionRows);
    whole->addWidget(lblMessage);
    whole->addLayout(buttons);

    // The Tab key goes in reading order: the text and background lines, the figures, the
    // strips, the suggestions, then the buttons row by row.
    std::vector<QWidget *> order{lblText, lblBackground, lblRatio};
    order.insert(order.end(), lblLevels.begin(), lblLevels.end());
    order.insert(order.end(), {lblLc, lblLcUse, strips[0], strips[1], strips[2]});
    for (const Suggestion &suggestion : suggestions)
        order.push_back(suggestion.button);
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
    for (Suggestion &suggestion : suggestions)
        connect(suggestion.button, &QPushButton::clicked, this,
                [this, &suggestion] { takeSuggestion(suggestion); });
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
        suggest();
    }
    show();
    raise();
    activateWindow();
}

void ContrastView::showFigures(const colour::Rgb &shownGround)
{
    // In a right-to-left language each figure and code stands as one whole, isolated:
    // "#FFFFFF" would otherwise show its "#" at the far end.
    const double ratio = colour::contrastRatio(text, shownGround);
    showLine(lblRatio, tr("Contrast ratio %1").arg(isolated(ratioFigure(ratio))));
    for (std::size_t index = 0; index < lblLevels.size(); ++index) {
        const colour::ContrastLevel level = colour::contrastLevels[index];
        showLine(lblLevels[index],
                 tr("%1 (%2): %3", "a level, the ratio it asks for, and whether the pair passes")
                     .arg(isolated(levelText(level), language::Argument::words),
                          isolated(ratioFigure(colour::levelRatio(level))),
                          isolated(colour::reachesRatio(ratio, level) ? tr("passes") : tr("fails"),
                                   language::Argument::words)));
    }
    const double lc = colour::apcaContrast(text, shownGround);
    showLine(lblLc, tr("APCA Lc %1").arg(isolated(fromStd(colour::lcText(lc)))));
    showLine(lblLcUse, lcUseText(colour::lcUse(lc)));
    showLine(lblText, tr("Text %1").arg(isolated(fromStd(colour::cssHex(text)))));
    showLine(lblBackground,
             tr("on background %1").arg(isolated(fromStd(colour::cssHex(shownGround)))));
    showStrips(shownGround);
    figuresStale = false;
    suggestedGround = shownGround;
    markSuggestionsPending();
    paint(samples, qColourOf(shownGround), qColourOf(text));
    paint(textSwatch, qColourOf(text), qColourOf(text));
    paint(backgroundSwatch, qColourOf(shownGround), qColourOf(text));
}

// Every line of figures is shown here, and a screen reader reads the same words: the line is
// the accessible name of its label.
void ContrastView::showLine(QLabel *line, const QString &words)
{
    // Named first: a label without a name of its own would announce every new text at once.
    spoken->say(line, withoutDirectionMarks(words));
    line->setText(language::directed(words));
}

// Each strip is drawn and said in words, as each line is: "Red: AA from 0 to 96, AAA at no
// value; now 119, fails".
void ContrastView::showStrips(const colour::Rgb &shownGround)
{
    const int step = webSafe ? colour::unitsPerLevel : 1;
    const std::array<int, 3> now{text.red, text.green, text.blue};
    for (std::size_t channel = 0; channel < strips.size(); ++channel) {
        const colour::ChannelReach reach = colour::channelReach(text, shownGround, int(channel));
        strips[channel]->showReach(reach, now[channel], webSafe);
        const colour::StripReach atNow = reach[std::size_t(now[channel])];
        const QString verdict = atNow == colour::StripReach::aaa  ? tr("reaches AAA")
                                : atNow == colour::StripReach::aa ? tr("reaches AA")
                                                                  : tr("fails");
        constexpr auto words = language::Argument::words;
        spoken->say(strips[channel],
                    tr("%1: AA %2, AAA %3; now %4, %5",
                       "a channel, where it reaches AA, where AAA, its value, and what it reaches")
                        .arg(isolated(channelName(int(channel)), words),
                             isolated(runsReaching(reach, colour::StripReach::aa, step), words),
                             isolated(runsReaching(reach, colour::StripReach::aaa, step), words),
                             isolated(now[channel]), isolated(verdict, words)));
    }
}

// A change shows the suggestions as being worked out. One change alone, or the three bars of
// a paste, has its answers at the next turn of the event loop; while a bar is dragged, they are
// worked out once it stops.
void ContrastView::markSuggestionsPending()
{
    const bool dragging = sinceSuggested.isValid() && sinceSuggested.elapsed() < settleMs;
    if (!(suggestClock.isActive() && suggestClock.interval() == 0))
        suggestClock.start(dragging ? settleMs : 0);
    if (suggestionsStale)
        return;
    suggestionsStale = true;
    for (Suggestion &suggestion : suggestions) {
        suggestion.colour.reset();
        suggestion.button->setIcon({});
        suggestion.button->setText(QStringLiteral("&%1 ").arg(suggestionNumber(suggestion)) +
                                   QChar(0x2026));
        nameSuggestion(suggestion, suggestion.forText ? tr("Text color being worked out")
                                                      : tr("Background being worked out"));
    }
}

void ContrastView::suggest()
{
    suggestClock.stop();
    suggestionsStale = false;
    sinceSuggested.start();
    for (Suggestion &suggestion : suggestions) {
        suggestion.colour =
            suggestion.forText
                ? colour::nearestReaching(text, suggestedGround, suggestion.level, webSafe)
                : colour::nearestReaching(suggestedGround, text, suggestion.level, webSafe);
        showSuggestion(suggestion);
    }
}

// "1 Text #767676, 4.54:1" with a swatch of the colour; a colour that already reaches the
// level is shown and has nothing to do.
void ContrastView::showSuggestion(Suggestion &suggestion)
{
    const int number = suggestionNumber(suggestion);
    // The button shows the code and the ratio under its row and column; a screen reader hears
    // all of it: "AA: Text #767676, 4.54:1".
    QString caption;
    QString words;
    // A level no colour reaches is said on its button, which Tab still reaches and which
    // does nothing.
    QString description = tr("Nothing to take: no color reaches this level here");
    if (!suggestion.colour) {
        caption = tr("none", "no colour reaches the level");
        words =
            suggestion.forText ? tr("No text color reaches it") : tr("No background reaches it");
        suggestion.button->setIcon({});
    } else {
        description = suggestion.forText ? tr("Set the window's color to this one")
                                         : tr("Take this color as the background");
        const colour::Rgb shown = *suggestion.colour;
        const colour::Rgb other = suggestion.forText ? suggestedGround : text;
        const QString code = fromStd(colour::cssHex(shown));
        const QString ratio = ratioFigure(colour::contrastRatio(shown, other));
        caption = QStringLiteral("%1  %2").arg(code, ratio);
        // In a right-to-left language the code and its ratio still read from the left.
        caption = isolated(caption);
        words = suggestion.forText ? tr("Text %1, %2").arg(isolated(code), isolated(ratio))
                                   : tr("Background %1, %2").arg(isolated(code), isolated(ratio));
        QPixmap swatchPicture(14, 14);
        swatchPicture.fill(qColourOf(shown));
        QPainter frame(&swatchPicture);
        frame.setPen(palette().color(QPalette::WindowText));
        frame.drawRect(swatchPicture.rect().adjusted(0, 0, -1, -1));
        suggestion.button->setIcon(swatchPicture);
    }
    suggestion.button->setText(QStringLiteral("&%1 ").arg(number) + caption);
    suggestion.button->setFlat(!suggestion.colour);
    suggestion.button->setToolTip(description);
    suggestion.button->setAccessibleDescription(description);
    nameSuggestion(suggestion, words);
}

// A suggestion's name changes with what it shows, at once: what a screen reader hears of it is
// what a click does.
void ContrastView::nameSuggestion(Suggestion &suggestion, const QString &words)
{
    const QString level = suggestion.level == colour::ContrastLevel::aaNormal ? QStringLiteral("AA")
                          : suggestion.level == colour::ContrastLevel::aaaNormal
                              ? QStringLiteral("AAA")
                              : levelText(suggestion.level);
    const QString name = QStringLiteral("%1: %2").arg(level, words);
    if (suggestion.button->accessibleName() != name)
        suggestion.button->setAccessibleName(name);
}

void ContrastView::takeSuggestion(Suggestion &suggestion)
{
    // Being worked out, it shows no colour and applies none.
    if (suggestionsStale || !suggestion.colour ||
        *suggestion.colour == (suggestion.forText ? text : ground))
        return;
    if (suggestion.forText)
        emit colourChosen(*suggestion.colour);
    else
        setBackground(*suggestion.colour);
}

void ContrastView::pasteBackground()
{
    // The answer comes later, or the read gives up; the view goes on meanwhile.
    if (!pasteReader) {
        pasteReader = new SelectionReader(SelectionReader::Selection::Clipboard, this);
        connect(pasteReader, &SelectionReader::answered, this, [this](const QMimeData *offer) {
            const ColourOffer offered = colourOffered(offer);
            if (offered.colour)
                setBackground(*offered.colour);
            else if (!offered.whyNot.isEmpty())
                tell(tr("No opaque color in the clipboard: %1; the background stays.")
                         .arg(isolated(offered.whyNot, language::Argument::words)));
            else
                tell(tr("No color code in the clipboard: the background stays."));
        });
        connect(pasteReader, &SelectionReader::noAnswer, this,
                [this] { tell(tr("The program holding the clipboard does not answer.")); });
    }
    pasteReader->read();
}

void ContrastView::pasteText()
{
    if (!textReader) {
        textReader = new SelectionReader(SelectionReader::Selection::Clipboard, this);
        connect(textReader, &SelectionReader::answered, this, &ContrastView::takeText);
        connect(textReader, &SelectionReader::noAnswer, this,
                [this] { tell(tr("The program holding the clipboard does not answer.")); });
    }
    textReader->read();
}

// The window takes the text colour as it takes a paste; the window's colours are opaque, so a
// colour with transparency is taken as it is seen over the background, and the view says so.
void ContrastView::takeText(const QMimeData *offer)
{
    const ColourOffer offered = colourOffered(offer);
    if (offered.colour) {
        emit colourChosen(*offered.colour);
        // A message about an earlier paste no longer holds.
        lblMessage->clear();
        return;
    }
    if (offered.translucent) {
        const colour::Rgb seen = colour::blendedOver(*offered.translucent, offered.alpha, ground);
        emit colourChosen(seen);
        // The window follows at once; in web-safe-only mode it holds the nearest web-safe color.
        const QString pasted = fromStd(colour::cssHex(*offered.translucent));
        const QString over = fromStd(colour::cssHex(ground));
        const QString seenCode = fromStd(colour::cssHex(seen));
        if (text == seen)
            tell(tr("%1 at alpha %2 over %3 is seen as %4: the window takes that color.")
                     .arg(isolated(pasted), isolated(offered.alphaText), isolated(over),
                          isolated(seenCode)));
        else
            tell(tr("%1 at alpha %2 over %3 is seen as %4; the window holds only web-safe "
                    "colors and takes %5, the nearest.")
                     .arg(isolated(pasted), isolated(offered.alphaText), isolated(over),
                          isolated(seenCode), isolated(fromStd(colour::cssHex(text)))));
        return;
    }
    tell(offered.whyNot.isEmpty() ? tr("No color code in the clipboard: the text stays.")
                                  : offered.whyNot);
}

void ContrastView::pickBackground()
{
    if (!picker) {
        picker = new ScreenPicker(this);
        // Until the pick ends, the view shows all it shows for the colour under the pointer
        // as the background: the sample, the swatch, the code and every figure.
        connect(picker, &ScreenPicker::hovered, this,
                [this](const QColor &colour) { showFigures(rgbOf(colour)); });
        connect(picker, &ScreenPicker::picked, this,
                [this](const QColor &colour) { setBackground(rgbOf(colour)); });
        connect(picker, &ScreenPicker::cancelled, this, [this] { showFigures(); });
        connect(picker, &ScreenPicker::failed, this, [this](const QString &message) {
            showFigures();
            tell(message);
        });
    }
    // A message about the background being replaced no longer holds.
    lblMessage->clear();
    picker->start();
}

void ContrastView::swapColours()
{
    const colour::Rgb oldText = text;
    const colour::Rgb oldGround = ground;
    // The window takes the old background as it takes a paste, and the text colour follows
    // it here; the background becomes the window's old colour.
    emit colourChosen(oldGround);
    setBackground(oldText);
    // In web-safe-only mode the window holds the nearest web-safe colour: the pair changed
    // more than a swap, which the view says, with the way to keep the colour exact.
    if (text != oldGround)
        tell(tr("The window holds only web-safe colors: the text is %1, the nearest to %2. "
                "Uncheck Web Safe Only to swap them exactly.")
                 .arg(isolated(fromStd(colour::cssHex(text))),
                      isolated(fromStd(colour::cssHex(oldGround)))));
}

void ContrastView::takeNearestPassing()
{
    const std::optional<colour::Rgb> nearest =
        colour::nearestReaching(text, ground, colour::ContrastLevel::aaNormal, webSafe);
    if (!nearest) {
        tell(webSafe ? tr("No web-safe color reaches AA on this background.")
                     : tr("No color reaches AA on this background."));
        return;
    }
    if (*nearest == text) {
        tell(tr("The window's color already reaches AA on this background."));
        return;
    }
    lblMessage->clear();
    emit colourChosen(*nearest);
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

void ContrastView::tell(const QString &message)
{
    lblMessage->setText(message);
}
