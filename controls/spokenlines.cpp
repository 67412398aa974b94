#include "spokenlines.h"

#include <QWidget>
#include <algorithm>
#include <utility>

SpokenLines::SpokenLines(QObject *parent) : QObject(parent)
{
    quiet.setSingleShot(true);
    quiet.setInterval(settleMilliseconds);
    connect(&quiet, &QTimer::timeout, this, &SpokenLines::settle);
}

void SpokenLines::say(QWidget *line, const QString &words)
{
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
}
