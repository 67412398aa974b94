#include "colourline.h"

#include "language.h"

#include "colourcopy.h"
#include "colourreading.h"
#include "colourtext.h"
#include "cssnames.h"
#include "spokenlines.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCompleter>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QSignalBlocker>
#include <QWindow>
#include <algorithm>

// The colour the typed text reads as, or an empty patch while it reads as none.
class TypedSwatch : public QFrame
{
public:
    explicit TypedSwatch(QWidget *parent) : QFrame(parent)
    {
        setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    }
    void showColour(const std::optional<colour::Rgb> &shown)
    {
        if (shown == colour)
            return;
        colour = shown;
        update();
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter painter(this);
        painter.fillRect(contentsRect(), colour ? QColor(colour->red, colour->green, colour->blue)
                                                : palette().color(QPalette::Base));
        painter.end();
        QFrame::paintEvent(event);
    }

private:
    std::optional<colour::Rgb> colour;
};

namespace {

// What a typed text is: its colour, and the words saying so or why it is none.
struct Reading
{
    std::optional<colour::Rgb> colour;
    QString words;
};

Reading readTyped(const QString &text)
{
    if (text.trimmed().isEmpty())
        return {std::nullopt, ColourLine::tr("Type a color code or a color name")};
    const ColourOffer offered = colourInText(text);
    if (offered.colour)
        return {offered.colour,
                language::isolated(QString::fromStdString(colour::cssHex(*offered.colour)))};
    // A colour the window cannot take has the reason a paste gives for it, the text in it
    // kept whole.
    if (!offered.whyNot.isEmpty())
        return {std::nullopt, offered.whyNot};
    if (static_cast<std::size_t>(text.toUtf8().size()) > colour::maxColourTextLength)
        return {std::nullopt, ColourLine::tr("Too long for a color: at most %1 characters")
                                  .arg(language::isolated(colour::maxColourTextLength))};
    return {std::nullopt, ColourLine::tr("Not a color; type a code such as %1, or a color name")
                              .arg(language::isolated(QStringLiteral("#3A7BC8")))};
}

QStringList cssNames()
{
    QStringList names;
    for (const colour::CssNamedColour &named : colour::cssNamedColours())
        names << QString::fromLatin1(named.name.data(), static_cast<qsizetype>(named.name.size()));
    names.sort(Qt::CaseInsensitive);
    return names;
}

} // namespace

ColourLine::ColourLine(QWidget *parent) : QFrame(parent, Qt::Popup)
{
    setObjectName(QStringLiteral("colourLine"));
    setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    // A click elsewhere only closes the line, as Escape does; it reaches nothing beneath.
    setAttribute(Qt::WA_NoMouseReplay);

    txtTyped = new QLineEdit(this);
    txtTyped->setObjectName(QStringLiteral("txtTyped"));
    // Colour texts read left to right in every language.
    txtTyped->setLayoutDirection(Qt::LeftToRight);
    txtTyped->setAccessibleName(tr("Type a color"));
    // Room for the longer forms ("oklch(62% 0.14 255)") without scrolling.
    txtTyped->setMinimumWidth(txtTyped->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 22);
    auto *names = new QCompleter(cssNames(), txtTyped);
    names->setCaseSensitivity(Qt::CaseInsensitive);
    names->setModelSorting(QCompleter::CaseInsensitivelySortedModel);
    txtTyped->setCompleter(names);
    namesList = names->popup();

    typedSwatch = new TypedSwatch(this);
    typedSwatch->setObjectName(QStringLiteral("typedSwatch"));
    const int side = txtTyped->sizeHint().height();
    typedSwatch->setFixedSize(side, side);

    lblReading = new QLabel(this);
    lblReading->setObjectName(QStringLiteral("lblReading"));
    lblReading->setWordWrap(true);
    lblReading->setTextFormat(Qt::PlainText);

    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    layout->addWidget(txtTyped, 0, 0);
    layout->addWidget(typedSwatch, 0, 1);
    layout->addWidget(lblReading, 1, 0, 1, 2);

    describeClock.setSingleShot(true);
    describeClock.setInterval(SpokenLines::settleMilliseconds);
    connect(&describeClock, &QTimer::timeout, this, &ColourLine::describeNow);
    // The notices appear in the main window: a screen reader reads one out with no words of
    // the window around it.
    spoken = new SpokenLines(this, parent);
    connect(txtTyped, &QLineEdit::textChanged, this, [this] {
        showReading();
        describeClock.start();
        spoken->notice(lblReading, heard);
    });
    connect(txtTyped, &QLineEdit::returnPressed, this, &ColourLine::enter);
    // The line's window takes the keys only after the field has the focus, and a screen reader
    // then takes the window for what has the focus, and stops reading the field's changes.
    // Told again that the field has it, it reads the field and what follows.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow *focused) {
        if (focused && focused == windowHandle() && txtTyped->hasFocus()) {
            QAccessibleEvent focus(txtTyped, QAccessible::Focus);
            QAccessible::updateAccessibility(&focus);
        }
    });
}

void ColourLine::openBelow(const QWidget *control, const QString &text)
{
    recalled = entered.size();
    {
        // A screen reader reads the line and its reading as the line opens: nothing to
        // announce besides.
        const QSignalBlocker quiet(txtTyped);
        txtTyped->setText(text);
    }
    showReading();
    txtTyped->selectAll();
    describeNow();
    placeBelow(control);
    show();
    txtTyped->setFocus(Qt::PopupFocusReason);
}

void ColourLine::showEvent(QShowEvent *event)
{
    QFrame::showEvent(event);
    qApp->installEventFilter(this);
}

void ColourLine::hideEvent(QHideEvent *event)
{
    qApp->removeEventFilter(this);
    describeClock.stop();
    QFrame::hideEvent(event);
}

void ColourLine::showReading()
{
    const Reading reading = readTyped(txtTyped->text());
    typedSwatch->showColour(reading.colour);
    // Right to left, the reading reads from the right even when it starts with a code.
    lblReading->setText(language::directed(reading.words));
    heard = language::withoutDirectionMarks(reading.words);
    // The popup grows downwards for a reason that takes more lines.
    if (isVisible())
        resize(width(), heightForWidth(width()));
}

void ColourLine::describeNow()
{
    describeClock.stop();
    if (txtTyped->accessibleDescription() != heard)
        txtTyped->setAccessibleDescription(heard);
}

void ColourLine::enter()
{
    const QString text = txtTyped->text().trimmed();
    const Reading reading = readTyped(text);
    if (!reading.colour) {
        // The reading below already says why; a screen reader hears it now.
        describeNow();
        spoken->notice(lblReading, heard, SpokenLines::Repeat::always);
        return;
    }
    if (entered.isEmpty() || entered.last() != text)
        entered << text;
    hide();
    emit colourEntered(*reading.colour);
}

void ColourLine::recall(int step)
{
    const qsizetype to = std::clamp(recalled + step, qsizetype(0), entered.size());
    if (to == recalled)
        return;
    if (recalled == entered.size())
        draft = txtTyped->text();
    recalled = to;
    txtTyped->setText(recalled == entered.size() ? draft : entered.at(recalled));
}

bool ColourLine::eventFilter(QObject *watched, QEvent *event)
{
    // The line watches the whole program's events while it is open (showEvent). While the
    // names' list is open, Up and Down move in it instead.
    if (watched == txtTyped && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            recall(key == Qt::Key_Up ? -1 : 1);
            return true;
        }
    }
    // The names' list is a popup of its own over the line's; Escape there, or a click outside
    // both, closes the line as it would without the list. The list's own handler takes the
    // click first, so the line looks at it before any handler does.
    if (QWidget *list = namesList; list->isVisible()) {
        const auto *inList = qobject_cast<QWidget *>(watched);
        if (!inList || (inList != list && !list->isAncestorOf(inList)))
            return false;
        bool outside = false;
        if (event->type() == QEvent::MouseButtonPress ||
            event->type() == QEvent::MouseButtonDblClick) {
            const QPoint at = static_cast<QMouseEvent *>(event)->globalPosition().toPoint();
            outside = !list->geometry().contains(at) && !geometry().contains(at);
        }
        const bool escape = event->type() == QEvent::KeyPress &&
                            static_cast<QKeyEvent *>(event)->matches(QKeySequence::Cancel);
        if (escape || outside) {
            list->hide();
            close();
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

void ColourLine::placeBelow(const QWidget *control)
{
    // Below the control from its left edge, or right to left from its right edge, over the
    // readouts below it; above it where the screen ends first.
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    ensurePolished();
    const int wide = std::max(sizeHint().width(), control->width());
    const QSize size(wide, heightForWidth(wide));
    const QPoint corner = rightToLeft ? control->rect().bottomRight() + QPoint(1, 1)
                                      : control->rect().bottomLeft() + QPoint(0, 1);
    QPoint at = control->mapToGlobal(corner);
    if (rightToLeft)
        at.rx() -= size.width();
    if (const QScreen *screen = control->screen()) {
        const QRect room = screen->availableGeometry();
        if (at.y() + size.height() > room.bottom() + 1)
            at.ry() = control->mapToGlobal(QPoint(0, 0)).y() - size.height();
        at.rx() = std::clamp(at.x(), room.left(), std::max(room.left(), room.right() + 1 - wide));
    }
    setGeometry(QRect(at, size));
}
