#pragma once

#include <QByteArray>
#include <QObject>
#include <cstdint>
#include <optional>
#include <vector>

class QColor;
class QMimeData;
class QSocketNotifier;
class QTimer;
struct xcb_connection_t;
struct xcb_selection_notify_event_t;

// One X selection asked for at a time on a connection of its own, driven by the event loop:
// colour data and UTF-8 text at once, and, when the owner gives neither, another form of
// text its list of targets names. Each request gets a requestor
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
    struct Answer
    {
        std::optional<QByteArray> bytes; // nothing when refused or offered in pieces
        std::uint32_t type = 0;
        bool inPieces = false; // INCR, which this reader refuses
    };
    Answer answerIn(const xcb_selection_notify_event_t *notify);
    std::uint32_t textTargetAmong(const QByteArray &targetList) const;
    void finish(const QColor &colour, const QString &text);
    void giveUp();
    void dropRequest();

    const char *selectionName;
    xcb_connection_t *connection = nullptr;
    QSocketNotifier *incoming = nullptr;
    QTimer *deadline;
    std::uint32_t root = 0;
    std::uint32_t requestor = 0;        // the window of the request under way; 0 when none
    std::vector<std::uint32_t> pending; // asked and not yet answered, in the order asked
    bool askedForTargets = false;
    struct Atoms
    {
        std::uint32_t selection, property, colourProperty, targets, incr, colour, utf8, textUtf8,
            string;
    } atoms{};
};
