/*
 * Finds the window that holds the clipboard and the time stamp of its copy. findOwnCopy opens a
 * second connection to the display the toolkit uses, looks up the CLIPBOARD owner, and asks that
 * owner for TIMESTAMP only when madeByToolkit accepts it. The request comes from a 1×1 input-only
 * window of that connection. A nested event loop, blind to user input, reads the connection's
 * socket until the matching SelectionNotify comes, the connection fails or answerLimitMs passes.
 * Any failure along the way gives nothing.
 */
#include "owncopy.h"

#include "x11display.h"

#include <QEventLoop>
#include <QSocketNotifier>
#include <QTimer>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace {

// The toolkit answers at once from what it holds; this much only on a machine under load.
constexpr int answerLimitMs = 500;

std::uint32_t internAtom(xcb_connection_t *connection, const char *name)
{
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
        nullptr);
    // A null reply, as on a broken connection, gives XCB_ATOM_NONE rather than stopping the
    // caller.
    const std::uint32_t atom = reply ? reply->atom : std::uint32_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

std::uint32_t ownerOf(xcb_connection_t *connection, std::uint32_t selection)
{
    xcb_get_selection_owner_reply_t *reply = xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, selection), nullptr);
    const std::uint32_t owner = reply ? reply->owner : std::uint32_t{XCB_WINDOW_NONE};
    std::free(reply);
    return owner;
}

// The owner's answer to TIMESTAMP on the requestor's property, once it has come.
std::optional<std::uint32_t> stampIn(xcb_connection_t *connection, std::uint32_t requestor,
                                     const xcb_selection_notify_event_t &notify)
{
    if (notify.property == XCB_ATOM_NONE)
        return std::nullopt;
    // The property is deleted as it is read. Only one 32-bit INTEGER counts; any other type,
    // format or length leaves no stamp.
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 1, requestor, notify.property, XCB_ATOM_INTEGER, 0, 1),
        nullptr);
    std::optional<std::uint32_t> stamp;
    if (reply && reply->type == XCB_ATOM_INTEGER && reply->format == 32 &&
        xcb_get_property_value_length(reply) == 4)
        std::memcpy(&stamp.emplace(), xcb_get_property_value(reply), 4);
    std::free(reply);
    // A stamp of 0 is CurrentTime, which the keeper refuses as a claim time, so it counts as no
    // answer.
    if (stamp == XCB_CURRENT_TIME)
        return std::nullopt;
    return stamp;
}

// Asks for TIMESTAMP and runs the event loop, user input aside, until the answer comes.
std::optional<std::uint32_t> askTimeOfCopy(xcb_connection_t *connection, std::uint32_t clipboard)
{
    const std::uint32_t timestamp = internAtom(connection, "TIMESTAMP");
    const std::uint32_t property = internAtom(connection, "TINTORY_COPY_TIME");
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const std::uint32_t requestor = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, requestor, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_convert_selection(connection, requestor, clipboard, timestamp, property, XCB_CURRENT_TIME);
    xcb_flush(connection);

    std::optional<std::uint32_t> stamp;
    QEventLoop loop;
    const auto readEvents = [&] {
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
            const auto *notify = reinterpret_cast<const xcb_selection_notify_event_t *>(event);
            // Masking with 0x7f drops the bit the server sets on events another client sent, and
            // an owner's SelectionNotify is one of those.
            if ((event->response_type & 0x7f) == XCB_SELECTION_NOTIFY &&
                notify->requestor == requestor && notify->target == timestamp) {
                stamp = stampIn(connection, requestor, *notify);
                loop.quit();
            }
            std::free(event);
        }
        if (xcb_connection_has_error(connection))
            loop.quit();
    };
    // The toolkit does not read this connection, so a notifier on its socket drives readEvents.
    // Events that are not the answer are freed unread.
    QSocketNotifier incoming(xcb_get_file_descriptor(connection), QSocketNotifier::Read);
    QObject::connect(&incoming, &QSocketNotifier::activated, &loop, readEvents);
    // With no answer within answerLimitMs (500 ms), the loop ends and stamp stays empty.
    QTimer::singleShot(answerLimitMs, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return stamp;
}

} // namespace

std::optional<OwnCopy> findOwnCopy()
{
    const std::string display = toolkitDisplayName();
    if (display.empty())
        return std::nullopt;
    xcb_connection_t *connection = xcb_connect(display.c_str(), nullptr);
    std::optional<OwnCopy> copy;
    if (!xcb_connection_has_error(connection)) {
        const std::uint32_t clipboard = internAtom(connection, "CLIPBOARD");
        const std::uint32_t owner = ownerOf(connection, clipboard);
        // Any other owner gives nothing, and no request is sent to it.
        if (madeByToolkit(owner)) {
            if (const std::optional<std::uint32_t> time = askTimeOfCopy(connection, clipboard))
                copy = OwnCopy{display, owner, *time};
        }
    }
    // This also takes the requestor window, which the server destroys along with its client's
    // connection.
    xcb_disconnect(connection);
    return copy;
}
