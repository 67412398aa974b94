#pragma once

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
class SpokenLines : public QObject
{
    Q_OBJECT
public:
    explicit SpokenLines(QObject *parent);

    // The line's words from now on. A line's first words are its name at once; later ones once
    // they have settled.
    void say(QWidget *line, const QString &words);

    // How long words must stay the same to count as settled.
    static constexpr int settleMilliseconds = 250;

signals:
    // A screen reader was told of the line's new words.
    void announced(QWidget *line);

private:
    // Gives every line its latest words.
    void settle();

    struct Pending
    {
        QPointer<QWidget> line;
        QString words;
    };
    std::vector<Pending> pending;
    QSet<const QWidget *> named;
    QTimer quiet;
};
