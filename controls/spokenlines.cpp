#include "spokenlines.h"

#include "language.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QStringList>
#include <QWidget>
#include <algorithm>
#include <utility>

namespace {

// The two widgets behind a notice, known to the accessibility factory by their names.
const QString noticeBoardName = QStringLiteral("noticeBoard");
const QString noticeLineName = QStringLiteral("noticeLine");

// A screen reader reads a notification out when it appears; inside a status bar it reads its
// words alone, without saying "notification" first.
QAccessibleInterface *noticeAccessible(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    if (className != QLatin1String("QWidget"))
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (widget->objectName() == noticeBoardName)
        return new QAccessibleWidget(widget, QAccessible::StatusBar);
    if (widget->objectName() == noticeLineName)
        return new QAccessibleWidget(widget, QAccessible::Notification);
    return nullptr;
}

} // namespace

SpokenLines::SpokenLines(QObject *parent, QWidget *window) : QObject(parent)
{
    quiet.setSingleShot(true);
    quiet.setInterval(settleMilliseconds);
    connect(&quiet, &QTimer::timeout, this, &SpokenLines::settle);
    if (!window)
        return;
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(noticeAccessible);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    // Nothing to see: both have no size and stand outside the window's layout. They are named
    // before they join the window, where the accessibility factory is first asked about them.
    noticeBoard = new QWidget;
    noticeBoard->setObjectName(noticeBoardName);
    noticeLine = new QWidget;
    noticeLine->setObjectName(noticeLineName);
    noticeLine->setParent(noticeBoard);
    noticeBoard->setParent(window);
    noticeBoard->setGeometry(0, 0, 0, 0);
    noticeLine->setGeometry(0, 0, 0, 0);
    noticeLine->hide();
    // A child made after its window was shown stays hidden until told otherwise.
    noticeBoard->show();
}

void SpokenLines::say(QWidget *line, const QString &shownWords)
{
    const QString words = language::withoutDirectionMarks(shownWords);
    if (!named.contains(line)) {
        named.insert(line);
        line->setAccessibleName(words);
        return;
    }
    const auto waiting = std::find_if(pending.begin(), pending.end(),
                                      [line](const Pending &entry) { return entry.line == line; });
    if (waiting != pending.end())
        waiting->words = words;
    else
        pending.push_back({line, words});
    quiet.start();
}

void SpokenLines::notice(const QObject *source, const QString &shownWords, Repeat repeat)
{
    const QString words = language::withoutDirectionMarks(shownWords);
    const auto waiting =
        std::find_if(pendingNotices.begin(), pendingNotices.end(),
                     [source](const PendingNotice &entry) { return entry.source == source; });
    if (waiting != pendingNotices.end())
        *waiting = {source, words, repeat};
    else
        pendingNotices.push_back({source, words, repeat});
    quiet.start();
}

void SpokenLines::settle()
{
    quiet.stop();
    for (const Pending &entry : std::exchange(pending, {})) {
        if (!entry.line || entry.line->accessibleName() == entry.words)
            continue;
        // Qt tells a screen reader of the new name (QAccessible::NameChanged).
        entry.line->setAccessibleName(entry.words);
        emit announced(entry.line.data());
    }
    // Each notice would cut the one before it short: what changed is read as one.
    QStringList changed;
    for (const PendingNotice &entry : std::exchange(pendingNotices, {})) {
        QString &last = lastNoticed[entry.source];
        if (entry.words.isEmpty() || (entry.words == last && entry.repeat == Repeat::never))
            continue;
        last = entry.words;
        changed << entry.words;
    }
    if (!changed.isEmpty())
        showNotice(changed.join(QLatin1Char(' ')));
}

// A notice is heard when its line appears (QAccessible::ObjectShow): the line goes away and
// comes back with the new words.
void SpokenLines::showNotice(const QString &words)
{
    if (!noticeLine)
        return;
    noticeLine->hide();
    noticeLine->setAccessibleName(words);
    noticeLine->show();
}
