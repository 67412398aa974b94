#pragma once

#include <QObject>
#include <memory>

class QMimeData;
class XSelectionRequest;

// Reads what the clipboard or the X primary selection offers: the answer comes as a signal,
// or the read gives up after answerLimitMs. A newer read throws away the answer of any
// earlier one.
//
// On X11 the offer is asked for on a connection of the reader's own, since the toolkit's
// reading waits for the owner without handling input; the window never waits for it. What
// the program itself holds comes from the toolkit at once. Elsewhere the toolkit's clipboard
// is read as the answer is taken, in the window's thread: on Wayland, Qt 6.4 waits up to a
// second for each form of text, so an owner that never writes holds the window for about two
// seconds (2,004 ms measured on Weston), and the paste then finds no color.
class SelectionReader : public QObject
{
    Q_OBJECT
public:
    enum class Selection
    {
        Clipboard,
        Primary
    };
    static constexpr int answerLimitMs = 1000;

    SelectionReader(Selection which, QObject *parent);
    ~SelectionReader() override;

    void read();

signals:
    // What the owner offers: colour data or text, or neither. Valid during the call only.
    void answered(const QMimeData *offer);
    // The owner did not answer within the limit.
    void noAnswer();

private:
    Selection which;
    std::unique_ptr<XSelectionRequest> x11;
};
