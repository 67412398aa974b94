/*
 * Keeps a colour on the X clipboard from a process of its own. runClipboardKeeper reads and
 * decodes the offer, connects to X and builds a Keeper. Keeper creates an unmapped input-only
 * window, gets a server time through a property change on it, and claims CLIPBOARD with that time.
 * Only once the claim is confirmed is the ready byte written and the clipboard manager asked to
 * save. askManagerToSave needs the window and the time that takeClipboard sets, so the order
 * matters. serve then answers selection requests from the event queue until the clipboard is
 * taken, the manager reports a save, or the connection fails.
 */
#include "clipboardkeeper.h"

#include "keptoffer.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

namespace {

// How long the clipboard manager has to save the offer; the keeper goes on serving after.
constexpr auto managerLimit = std::chrono::seconds(1);

// EINTR is retried; any other read error ends the loop with the bytes read so far, which
// decodeOffer then judges.
std::string readAll(int fd)
{
    std::string bytes;
    char block[4096];
    for (ssize_t got; (got = read(fd, block, sizeof block)) != 0;) {
        if (got < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        bytes.append(block, static_cast<std::size_t>(got));
    }
    return bytes;
}

class Keeper
{
public:
    // Each atom costs one round trip to the server; a name that cannot be interned gets None.
    Keeper(xcb_connection_t *connection, KeptOffer offer)
        : connection(connection), offer(std::move(offer))
    {
        clipboard = atom("CLIPBOARD");
        targets = atom("TARGETS");
        timestampTarget = atom("TIMESTAMP");
        multiple = atom("MULTIPLE");
        atomPair = atom("ATOM_PAIR");
        utf8 = atom("UTF8_STRING");
        textUtf8 = atom("text/plain;charset=utf-8");
        textPlain = atom("text/plain");
        compoundText = atom("TEXT");
        colourData = atom("application/x-color");
        manager = atom("CLIPBOARD_MANAGER");
        saveTargets = atom("SAVE_TARGETS");
        saved = atom("TINTORY_SAVED");
    }

    // Takes the clipboard; true once the server says this keeper holds it.
    bool takeClipboard()
    {
        // Uses the first screen's root. The window is never mapped: it exists only to own the
        // selection and to receive events. PropertyChange events are what serverTime waits for.
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        window = xcb_generate_id(connection);
        const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                          &events);
        // The same time is the claim's time, the TIMESTAMP served, and the time of the request to
        // the manager.
        since = serverTime();
        xcb_set_selection_owner(connection, window, clipboard, since);
        // Setting the owner has no reply, and the server ignores a claim older than the current
        // owner's, so ownership is confirmed by asking.
        xcb_get_selection_owner_reply_t *owner = xcb_get_selection_owner_reply(
            connection, xcb_get_selection_owner(connection, clipboard), nullptr);
        const bool held = owner && owner->owner == window;
        std::free(owner);
        return held;
    }

    // Asks the clipboard manager, if one runs, to save the offer.
    void askManagerToSave()
    {
        // Only when some program holds CLIPBOARD_MANAGER. The answer is asked into the keeper's
        // own property, and it has one second to arrive.
        xcb_get_selection_owner_reply_t *owner = xcb_get_selection_owner_reply(
            connection, xcb_get_selection_owner(connection, manager), nullptr);
        if (owner && owner->owner != XCB_WINDOW_NONE) {
            xcb_convert_selection(connection, window, manager, saveTargets, saved, since);
            xcb_flush(connection);
            managerDeadline = std::chrono::steady_clock::now() + managerLimit;
            managerAsked = true;
        }
        std::free(owner);
    }

    // Serves the clipboard until it is taken, saved, or the display goes.
    int serve()
    {
        pollfd server{xcb_get_file_descriptor(connection), POLLIN, 0};
        for (;;) {
            // Handles everything already queued before blocking, so an event read from the socket
            // during earlier requests is not left waiting.
            while (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
                const bool done = handle(event);
                std::free(event);
                if (done)
                    return 0;
            }
            if (xcb_connection_has_error(connection))
                return 0;
            // -1 lets poll wait for ever. While the manager is awaited, the wait lasts until its
            // deadline. Once the deadline passes, the manager is given up on and the keeper goes
            // on serving.
            int timeoutMs = -1;
            if (managerAsked) {
                const auto left = managerDeadline - std::chrono::steady_clock::now();
                timeoutMs = static_cast<int>(std::max<long>(
                    0, std::chrono::duration_cast<std::chrono::milliseconds>(left).count()));
                if (timeoutMs == 0)
                    managerAsked = false; // it did not answer: keep the offer here
            }
            // A poll failure other than an interruption ends serving.
            if (poll(&server, 1, managerAsked ? timeoutMs : -1) < 0 && errno != EINTR)
                return 0;
        }
    }

private:
    std::uint32_t atom(const char *name)
    {
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
            connection,
            xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
            nullptr);
        const std::uint32_t value = reply ? reply->atom : std::uint32_t{XCB_ATOM_NONE};
        std::free(reply);
        return value;
    }

    // A time from the server, for taking the clipboard as the conventions ask: the time of a
    // property change on the keeper's own window.
    std::uint32_t serverTime()
    {
        // Appending zero bytes changes nothing but still produces a PropertyNotify carrying the
        // server's time. Any other event that arrives first is dropped. If the connection fails,
        // the result is CurrentTime.
        xcb_change_property(connection, XCB_PROP_MODE_APPEND, window, saved, XCB_ATOM_STRING, 8, 0,
                            nullptr);
        xcb_flush(connection);
        while (xcb_generic_event_t *event = xcb_wait_for_event(connection)) {
            // Masking off 0x80, the sent-event bit, matches events that other clients sent as
            // well.
            const bool changed = (event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY;
            const std::uint32_t time =
                changed ? reinterpret_cast<xcb_property_notify_event_t *>(event)->time : 0;
            std::free(event);
            if (changed)
                return time;
        }
        return XCB_CURRENT_TIME;
    }

    // True when the keeper's work is done.
    bool handle(const xcb_generic_event_t *event)
    {
        switch (event->response_type & 0x7f) {
        case XCB_SELECTION_CLEAR:
            // A SelectionClear for CLIPBOARD means another program has taken it, and the keeper's
            // work ends.
            return reinterpret_cast<const xcb_selection_clear_event_t *>(event)->selection ==
                   clipboard;
        case XCB_SELECTION_REQUEST:
            answer(*reinterpret_cast<const xcb_selection_request_event_t *>(event));
            return false;
        case XCB_SELECTION_NOTIFY: {
            const auto *notify = reinterpret_cast<const xcb_selection_notify_event_t *>(event);
            if (notify->selection != manager)
                return false;
            // The manager's answer: a property of None means it refused, and the keeper keeps
            // serving.
            managerAsked = false;
            // Saved: the manager serves the clipboard from now on. Refused: this keeper does.
            return notify->property != XCB_ATOM_NONE;
        }
        default:
            return false;
        }
    }

    void answer(const xcb_selection_request_event_t &request)
    {
        // Old clients name no property; the target then serves as one.
        const std::uint32_t property =
            request.property == XCB_ATOM_NONE ? request.target : request.property;
        // A notify is sent for every request. A property of None tells the requestor it was
        // refused, and that is what a request for any other selection gets.
        xcb_selection_notify_event_t notify{};
        notify.response_type = XCB_SELECTION_NOTIFY;
        notify.time = request.time;
        notify.requestor = request.requestor;
        notify.selection = request.selection;
        notify.target = request.target;
        notify.property = XCB_ATOM_NONE;
        if (request.selection == clipboard) {
            const bool given = request.target == multiple
                                   ? answerMultiple(request.requestor, property)
                                   : put(request.requestor, request.target, property);
            if (given)
                notify.property = property;
        }
        // Sent with an empty event mask, the event goes to the client that created the requestor
        // window.
        xcb_send_event(connection, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char *>(&notify));
        xcb_flush(connection);
    }

    // Puts the offer in the asked form on the requestor's property; false when not offered.
    bool put(std::uint32_t requestor, std::uint32_t target, std::uint32_t property)
    {
        const auto replace = [&](std::uint32_t type, std::uint8_t format, std::uint32_t count,
                                 const void *data) {
            xcb_change_property(connection, XCB_PROP_MODE_REPLACE, requestor, property, type,
                                format, count, data);
        };
        // Format 8 counts bytes, so the count is the text's length in bytes.
        const std::uint32_t length = static_cast<std::uint32_t>(offer.text.size());
        // Colour data is listed only when the offer has a colour, matching what put will serve.
        if (target == targets) {
            // The forms the program's own copy offers, and those any owner answers.
            std::vector<std::uint32_t> offered{targets,   timestampTarget, multiple,    utf8,
                                               textPlain, XCB_ATOM_STRING, compoundText};
            if (offer.colour)
                offered.push_back(colourData);
            replace(XCB_ATOM_ATOM, 32, static_cast<std::uint32_t>(offered.size()), offered.data());
        } else if (target == timestampTarget) {
            // The claim's time as one 32-bit INTEGER.
            replace(XCB_ATOM_INTEGER, 32, 1, &since);
        } else if (target == utf8 || target == textUtf8 || target == textPlain) {
            // UTF-8 text is labelled with the type that was asked for.
            replace(target, 8, length, offer.text.data());
        } else if (target == XCB_ATOM_STRING || target == compoundText) {
            // A colour text is plain ASCII, the same in Latin-1.
            replace(XCB_ATOM_STRING, 8, length, offer.text.data());
        } else if (target == colourData && offer.colour) {
            // Four 16-bit items taken from the offer's colour.
            replace(colourData, 16, 4, offer.colour->data());
        } else {
            return false;
        }
        return true;
    }

    // MULTIPLE: pairs of target and property on the requestor; a pair not served gets None.
    bool answerMultiple(std::uint32_t requestor, std::uint32_t property)
    {
        // Reads up to 1024 32-bit items of ATOM_PAIR. The value length is in bytes, so 24 bytes
        // give 3 pairs. A nested MULTIPLE falls to put's refusal.
        xcb_get_property_reply_t *reply = xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, requestor, property, atomPair, 0, 1024),
            nullptr);
        if (!reply || reply->format != 32) {
            std::free(reply);
            return false;
        }
        auto *pairs = static_cast<std::uint32_t *>(xcb_get_property_value(reply));
        const int count = xcb_get_property_value_length(reply) / 8;
        for (int pair = 0; pair < count; ++pair) {
            if (!put(requestor, pairs[2 * pair], pairs[2 * pair + 1]))
                pairs[2 * pair + 1] = XCB_ATOM_NONE;
        }
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, requestor, property, atomPair, 32,
                            static_cast<std::uint32_t>(count * 2), pairs);
        // Freed only after the rewrite, since pairs points into the reply.
        std::free(reply);
        return true;
    }

    xcb_connection_t *connection;
    KeptOffer offer;
    std::uint32_t window = 0;
    std::uint32_t since = XCB_CURRENT_TIME;
    bool managerAsked = false;
    std::chrono::steady_clock::time_point managerDeadline;
    std::uint32_t clipboard, targets, timestampTarget, multiple, atomPair, utf8, textUtf8,
        textPlain, compoundText, colourData, manager, saveTargets, saved;
};

} // namespace

int runClipboardKeeper(int offerFd, int readyFd)
{
    // Detached from the terminal the window was started from: a hang-up is no reason to end.
    std::signal(SIGHUP, SIG_IGN);
    // Ignored, so that a write to a readyFd with no reader returns an error instead of ending the
    // process.
    std::signal(SIGPIPE, SIG_IGN);
    // The offer descriptor is closed whatever the offer holds; an offer that does not decode gives
    // status 1.
    const std::optional<KeptOffer> offer = decodeOffer(readAll(offerFd));
    close(offerFd);
    if (!offer)
        return 1;
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    // Stays 1 unless the clipboard was held.
    int status = 1;
    if (!xcb_connection_has_error(connection)) {
        Keeper keeper(connection, *offer);
        // The ready byte is written only after the claim is confirmed, so a reader never takes a
        // failed claim for success.
        if (keeper.takeClipboard()) {
            const char ready = '1';
            (void)!write(readyFd, &ready, 1);
            close(readyFd);
            keeper.askManagerToSave();
            status = keeper.serve();
        }
    }
    // xcb_connect returns a connection object even when connecting failed, and that object must
    // still be disconnected.
    xcb_disconnect(connection);
    return status;
}
