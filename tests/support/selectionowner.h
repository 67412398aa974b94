#pragma once

#include <QByteArray>
#include <QObject>
#include <cstdint>

class QSocketNotifier;
struct xcb_connection_t;
struct xcb_selection_request_event_t;

// Another program holding an X selection, on a connection of its own driven by the test's
// event loop: it offers a text (TARGETS and UTF8_STRING) and answers each request after a
// delay, or never, as a stuck program does.
class SelectionOwner : public QObject
{
    Q_OBJECT
public:
    static constexpr int never = -1;

    explicit SelectionOwner(const char *selection = "CLIPBOARD");
    ~SelectionOwner() override;

    // Takes the selection, offering this text; each request is answered after the delay.
    void hold(const QByteArray &text, int answerAfterMs);
    // Changes what later requests get, without taking the selection again.
    void change(const QByteArray &text, int answerAfterMs);

    int requestsSeen() const { return requests; }
    int answersSent() const { return answers; }

private:
    void readEvents();
    void answer(xcb_selection_request_event_t request);

    xcb_connection_t *connection;
    QSocketNotifier *incoming;
    std::uint32_t window = 0;
    std::uint32_t selection, targets, utf8;
    QByteArray text;
    int delayMs = 0;
    int requests = 0;
    int answers = 0;
};
