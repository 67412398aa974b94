#include "selectionreader.h"

#include "xselectionrequest.h"

#include <QClipboard>
#include <QColor>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMimeData>

namespace {

// How long Qt 6.4's Wayland clipboard waits for an owner to write one kind of data, in the
// window's thread. A read that took most of it and brought nothing was not answered.
constexpr qint64 toolkitWaitMs = 1000;
constexpr qint64 unansweredAfterMs = toolkitWaitMs * 9 / 10;

QClipboard::Mode modeOf(SelectionReader::Selection which)
{
    return which == SelectionReader::Selection::Clipboard ? QClipboard::Clipboard
                                                          : QClipboard::Selection;
}

bool ownedByThisProgram(QClipboard::Mode mode)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    return mode == QClipboard::Clipboard ? clipboard->ownsClipboard() : clipboard->ownsSelection();
}

// Where the toolkit reads another program's offer by waiting for it in the window's thread.
bool toolkitReadWaits()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// The text the toolkit's own text() would read: UTF-8 text when offered, else plain text.
QString textKindIn(const QMimeData *offer)
{
    for (const QString &kind :
         {QStringLiteral("text/plain;charset=utf-8"), QStringLiteral("text/plain")}) {
        if (offer->hasFormat(kind))
            return kind;
    }
    return {};
}

} // namespace

SelectionReader::SelectionReader(Selection which, QObject *parent) : QObject(parent), which(which)
{
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        x11 = std::make_unique<XSelectionRequest>(
            which == Selection::Clipboard ? "CLIPBOARD" : "PRIMARY", answerLimitMs, nullptr);
        connect(x11.get(), &XSelectionRequest::answered, this, &SelectionReader::answered);
        connect(x11.get(), &XSelectionRequest::noAnswer, this, &SelectionReader::noAnswer);
    }
}

SelectionReader::~SelectionReader() = default;

void SelectionReader::read()
{
    const QClipboard::Mode mode = modeOf(which);
    // What this program holds, the toolkit has at hand; on the other platforms it reads the
    // clipboard itself.
    if (x11 && !ownedByThisProgram(mode) && x11->start())
        return;
    const QMimeData *offer = QGuiApplication::clipboard()->mimeData(mode);
    if (offer && toolkitReadWaits() && !ownedByThisProgram(mode))
        readOneKindAtATime(offer);
    else
        emit answered(offer);
}

void SelectionReader::readOneKindAtATime(const QMimeData *offer)
{
    // Asked as the form asks, the toolkit would wait for both kinds of text in turn. Colour
    // data, else one kind of text: an owner that never writes holds the window for one wait.
    QMimeData answer;
    QElapsedTimer waited;
    if (offer->hasColor()) {
        waited.start();
        const QColor colour = qvariant_cast<QColor>(offer->colorData());
        if (colour.isValid()) {
            answer.setColorData(colour);
            emit answered(&answer);
            return;
        }
        if (waited.elapsed() >= unansweredAfterMs) {
            emit noAnswer();
            return;
        }
    }
    if (const QString kind = textKindIn(offer); !kind.isEmpty()) {
        waited.start();
        const QByteArray text = offer->data(kind);
        if (text.isEmpty() && waited.elapsed() >= unansweredAfterMs) {
            emit noAnswer();
            return;
        }
        answer.setText(QString::fromUtf8(text));
    }
    emit answered(&answer);
}
