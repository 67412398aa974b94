#include "suggestionpanel.h"

#include "colourtext.h"
#include "contrastview.h"
#include "contrastwords.h"
#include "instantbuttons.h"
#include "language.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <algorithm>

// The panel's texts are the view's, and are translated with them.

using language::isolated;

namespace {

// The levels, a row each.
constexpr std::array<colour::ContrastLevel, 3> suggestionLevels{colour::ContrastLevel::aaNormal,
                                                                colour::ContrastLevel::aaaNormal,
                                                                colour::ContrastLevel::nonText};

// How long the colours must stay for the suggestions to be worked out while a bar is dragged.
constexpr int settleMs = 120;

QString fromStd(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QString noneCaption()
{
    return ContrastView::tr("none", "no colour reaches the level");
}

} // namespace

SuggestionPanel::SuggestionPanel(QWidget *parent) : QWidget(parent)
{
    lblNearest = new QLabel(ContrastView::tr("Nearest"), this);
    lblLevels[0] = new QLabel(QStringLiteral("AA"), this);
    lblLevels[1] = new QLabel(QStringLiteral("AAA"), this);
    lblLevels[2] = new QLabel(levelText(colour::ContrastLevel::nonText), this);
    // A long translation of the heading or the level wraps rather than widen the view: the
    // column is as wide as its longest word.
    int longestWord = 0;
    for (QLabel *label : {lblNearest, lblLevels[0], lblLevels[1], lblLevels[2]}) {
        const QString whole = label->text();
        for (const QString &word : whole.split(QLatin1Char(' '))) {
            label->setText(word);
            longestWord = std::max(longestWord, label->sizeHint().width());
        }
        label->setText(whole);
    }
    for (QLabel *label : {lblNearest, lblLevels[2]}) {
        if (label->sizeHint().width() > longestWord) {
            label->setWordWrap(true);
            // Room to spare, for the wrapping measures in fractions of a pixel.
            label->setMaximumWidth(longestWord + label->fontMetrics().averageCharWidth());
        }
    }
    lblKinds[0] = new QLabel(ContrastView::tr("Text"), this);
    lblKinds[1] = new QLabel(ContrastView::tr("Background"), this);
    for (std::size_t index = 0; index < suggestions.size(); ++index) {
        Suggestion &suggestion = suggestions[index];
        suggestion.forText = index % 2 == 0;
        suggestion.level = suggestionLevels[index / 2];
        suggestion.button = new InstantPushButton(this);
        suggestion.button->setObjectName(QStringLiteral("cmdSuggestion%1").arg(index));
        suggestion.button->setAutoDefault(false);
        connect(suggestion.button, &QPushButton::clicked, this,
                [this, &suggestion] { takeSuggestion(suggestion); });
    }
    clock.setSingleShot(true);
    connect(&clock, &QTimer::timeout, this, &SuggestionPanel::suggest);

    auto *rows = new QGridLayout(this);
    rows->setContentsMargins({});
    rows->addWidget(lblNearest, 0, 0);
    for (std::size_t column = 0; column < lblKinds.size(); ++column)
        rows->addWidget(lblKinds[column], 0, 1 + int(column));
    for (std::size_t row = 0; row < lblLevels.size(); ++row)
        rows->addWidget(lblLevels[row], 1 + int(row), 0);
    for (std::size_t index = 0; index < suggestions.size(); ++index)
        rows->addWidget(suggestions[index].button, 1 + int(index / 2), 1 + int(index % 2));
}

void SuggestionPanel::keepOneSize()
{
    // A swatch, a code and a ratio, or "none".
    QPushButton *measure = suggestions[0].button;
    QPixmap swatchPicture(14, 14);
    measure->setIcon(swatchPicture);
    int widest = 0;
    for (const QChar digit : QStringLiteral("0123456789ABCDEF")) {
        measure->setText(
            isolated(QStringLiteral("&1 #xxxxxx  xx.xx:1").replace(QLatin1Char('x'), digit)));
        widest = std::max(widest, measure->sizeHint().width());
    }
    measure->setIcon({});
    measure->setText(QStringLiteral("&1 ") + noneCaption());
    widest = std::max(widest, measure->sizeHint().width());
    measure->setText({});
    for (const Suggestion &suggestion : suggestions)
        suggestion.button->setMinimumWidth(widest);
}

QList<QWidget *> SuggestionPanel::inTabOrder() const
{
    QList<QWidget *> order;
    for (const Suggestion &suggestion : suggestions)
        order << suggestion.button;
    return order;
}

// One change alone, or the three bars of a paste, has its answers at the next turn of the
// event loop; while a bar is dragged, they are worked out once it stops.
void SuggestionPanel::followPair(const colour::Rgb &newText, const colour::Rgb &background,
                                 bool webSafeOnly)
{
    text = newText;
    ground = background;
    webSafe = webSafeOnly;
    const bool dragging = sinceSuggested.isValid() && sinceSuggested.elapsed() < settleMs;
    if (!(clock.isActive() && clock.interval() == 0))
        clock.start(dragging ? settleMs : 0);
    markPending();
}

void SuggestionPanel::markPending()
{
    if (stale)
        return;
    stale = true;
    for (Suggestion &suggestion : suggestions) {
        suggestion.colour.reset();
        suggestion.button->setIcon({});
        suggestion.button->setText(QStringLiteral("&%1 ").arg(suggestionNumber(suggestion)) +
                                   QChar(0x2026));
        nameSuggestion(suggestion, suggestion.forText
                                       ? ContrastView::tr("Text color being worked out")
                                       : ContrastView::tr("Background being worked out"));
    }
}

void SuggestionPanel::suggest()
{
    clock.stop();
    stale = false;
    sinceSuggested.start();
    for (Suggestion &suggestion : suggestions) {
        suggestion.colour = suggestion.forText
                                ? colour::nearestReaching(text, ground, suggestion.level, webSafe)
                                : colour::nearestReaching(ground, text, suggestion.level, webSafe);
        showSuggestion(suggestion);
    }
}

// "1 Text #767676, 4.54:1" with a swatch of the colour; a colour that already reaches the
// level is shown and has nothing to do.
void SuggestionPanel::showSuggestion(Suggestion &suggestion)
{
    const int number = suggestionNumber(suggestion);
    // The button shows the code and the ratio under its row and column; a screen reader hears
    // all of it: "AA: Text #767676, 4.54:1".
    QString caption;
    QString words;
    // A level no colour reaches is said on its button, which Tab still reaches and which
    // does nothing.
    QString description = ContrastView::tr("Nothing to take: no color reaches this level here");
    if (!suggestion.colour) {
        caption = noneCaption();
        words = suggestion.forText ? ContrastView::tr("No text color reaches it")
                                   : ContrastView::tr("No background reaches it");
        suggestion.button->setIcon({});
    } else {
        description = suggestion.forText ? ContrastView::tr("Set the window's color to this one")
                                         : ContrastView::tr("Take this color as the background");
        const colour::Rgb shown = *suggestion.colour;
        const colour::Rgb other = suggestion.forText ? ground : text;
        const QString code = fromStd(colour::cssHex(shown));
        const QString ratio = ratioFigure(colour::contrastRatio(shown, other));
        caption = QStringLiteral("%1  %2").arg(code, ratio);
        // In a right-to-left language the code and its ratio still read from the left.
        caption = isolated(caption);
        words = suggestion.forText
                    ? ContrastView::tr("Text %1, %2").arg(isolated(code), isolated(ratio))
                    : ContrastView::tr("Background %1, %2").arg(isolated(code), isolated(ratio));
        QPixmap swatchPicture(14, 14);
        swatchPicture.fill(QColor(shown.red, shown.green, shown.blue));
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
void SuggestionPanel::nameSuggestion(Suggestion &suggestion, const QString &words)
{
    const QString level = suggestion.level == colour::ContrastLevel::aaNormal ? QStringLiteral("AA")
                          : suggestion.level == colour::ContrastLevel::aaaNormal
                              ? QStringLiteral("AAA")
                              : levelText(suggestion.level);
    const QString name = QStringLiteral("%1: %2").arg(level, words);
    if (suggestion.button->accessibleName() != name)
        suggestion.button->setAccessibleName(name);
}

void SuggestionPanel::takeSuggestion(const Suggestion &suggestion)
{
    // Being worked out, it shows no colour and applies none.
    if (stale || !suggestion.colour)
        return;
    if (suggestion.forText)
        emit textChosen(*suggestion.colour);
    else
        emit backgroundChosen(*suggestion.colour);
}
