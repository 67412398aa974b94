#include "selectionreader.h"

#include "xselectionrequest.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace {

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
    emit answered(QGuiApplication::clipboard()->mimeData(mode));
}
