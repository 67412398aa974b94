#pragma once

#include <QObject>
#include <cstdint>

class QMimeData;
class QSocketNotifier;
class QTimer;
struct xcb_connection_t;
struct xcb_selection_notify_event_t;

// One X selection asked for at a time on a connection of its own, driven by the event loop:
// first the targets it offers, then colour data or text. Each request gets a requestor
// window of its own, so an answer to an earlier request, sent to a window that is gone,
// never arrives. Transfers in pieces (INCR) are refused: a colour text is tiny.
class XSelectionRequest : public QObject
{
    Q_OBJECT
public:
    XSelectionRequest(const char *selectionName, int limitMs, QObject *parent);
    ~XSelectionRequest() override;

    // Starts a request, dropping any under way. False when there is no X display to ask.
    bool start();

signals:
    void answered(const QMimeData *offer);
    void noAnswer();

private:
    bool connectOnce();
    void disconnectFromDisplay();
    void readEvents();
    void takeNotify(const xcb_selection_notify_event_t *notify);
    void askFor(std::uint32_t target);
    void finish(const QMimeData &offer);
    void giveUp();
    void dropRequest();

    const char *selectionName;
    xcb_connection_t *connection = nullptr;
    QSocketNotifier *incoming = nullptr;
    QTimer *deadline;
    std::uint32_t root = 0;
    std::uint32_t requestor = 0; // the window of the request under way; 0 when none
    std::uint32_t askedTarget = 0;
    struct Atoms
    {
        std::uint32_t selection, property, targets, incr, colour, utf8, textUtf8, string;
    } atoms{};
};
