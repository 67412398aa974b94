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
// the program itself holds comes from the toolkit at once.
//
// On Wayland only the toolkit can read another program's offer, and Qt 6.4 does so in the
// window's thread, waiting up to a second for each kind of data asked for. Nothing of the
// reader's own can do it instead: the compositor sends the clipboard only to the program with
// the focus, and Weston writes only to the offer of a selection it made last, which is the
// toolkit's (it offers to the newest data device first; one of the reader's own would also
// take the drops meant for the window). So the reader asks for colour data or else one kind
// of text, one at a time: an owner that never writes holds the window for about a second, and
// a read that brought nothing after most of that second counts as no answer. The primary
// selection is read the same way; offscreen, the toolkit's offer is the answer as it is.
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
    void readOneKindAtATime(const QMimeData *offer);

    Selection which;
    std::unique_ptr<XSelectionRequest> x11;
};
