#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QTimer>
#include <vector>

class QWidget;

// The words a screen reader reads for lines of text that change while the user works: each
// line's accessible name carries its words, and a change is announced as Qt announces a changed
// name, once the words have stopped changing. Dragging a bar changes a figure many times a
// second; a screen reader then hears each line once, at the value where the user stops, and
// nothing for a line whose words came back to what it last heard.
//
// A screen reader reads a changed name only for what has the keyboard focus, so what must be
// heard wherever the focus is (a verdict after a bar moved in another window, a message) is
// also spoken as a notice: a notification that appears in a status area of the window, which
// a screen reader reads out when it appears, without a role name before it.
class SpokenLines : public QObject
{
    Q_OBJECT
public:
    // The notices appear in the window; without one, nothing is noticed.
    explicit SpokenLines(QObject *parent, QWidget *window = nullptr);

    // The line's words from now on, as shown: a screen reader gets them without the marks that
    // order them on screen. A line's first words are its name at once; later ones once they
    // have settled.
    void say(QWidget *line, const QString &words);

    // Words a screen reader reads out once they have settled, wherever the focus is: those of
    // each source that changed, in the order they came, as one notice. Words the same as the
    // source's last notice are read again only when asked (an answer the user asked for once
    // more).
    enum class Repeat
    {
        never,
        always
    };
    void notice(const QObject *source, const QString &words, Repeat repeat = Repeat::never);

    // How long words must stay the same to count as settled.
    static constexpr int settleMilliseconds = 250;

signals:
    // A screen reader was told of the line's new words.
    void announced(QWidget *line);

private:
    // Gives every line its latest words, and shows the latest notice.
    void settle();
    void showNotice(const QString &words);

    struct Pending
    {
        QPointer<QWidget> line;
        QString words;
    };
    std::vector<Pending> pending;
    QSet<const QWidget *> named;
    struct PendingNotice
    {
        const QObject *source;
        QString words;
        Repeat repeat;
    };
    std::vector<PendingNotice> pendingNotices;
    QHash<const QObject *, QString> lastNoticed;
    QPointer<QWidget> noticeBoard;
    QPointer<QWidget> noticeLine;
    QTimer quiet;
};
