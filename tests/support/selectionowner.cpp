/*
 * Runs an X client that owns a selection on an XCB connection of its own. The constructor interns
 * the atoms and makes a one-pixel input-only window to own the selection. A socket notifier on the
 * connection's descriptor calls readEvents from the Qt event loop. readEvents counts each
 * SelectionRequest and answers it at once, answers it later on a timer, or drops it when the delay
 * is never. answer reads the held text only when it runs, so a change made while a delayed answer
 * waits alters what that answer sends.
 */
#include "selectionowner.h"

#include <QSocketNotifier>
#include <QTimer>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace {

std::uint32_t atomNamed(xcb_connection_t *connection, const char *name)
{
    // With only_if_exists set to 0, the server creates the atom if it does not exist yet, so a
    // reply always carries an atom.
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
        nullptr);
    const std::uint32_t atom = reply->atom;
    std::free(reply);
    return atom;
}

} // namespace

SelectionOwner::SelectionOwner(const char *selectionName)
    : connection(xcb_connect(nullptr, nullptr))
{
    if (xcb_connection_has_error(connection))
        qFatal("SelectionOwner: cannot open the display");
    selection = atomNamed(connection, selectionName);
    targets = atomNamed(connection, "TARGETS");
    utf8 = atomNamed(connection, "UTF8_STRING");
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    window = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    incoming =
        new QSocketNotifier(xcb_get_file_descriptor(connection), QSocketNotifier::Read, this);
    connect(incoming, &QSocketNotifier::activated, this, &SelectionOwner::readEvents);
}

SelectionOwner::~SelectionOwner()
{
    delete incoming;
    xcb_disconnect(connection);
}

void SelectionOwner::hold(const QByteArray &held, int answerAfterMs)
{
    change(held, answerAfterMs);
    xcb_set_selection_owner(connection, window, selection, XCB_CURRENT_TIME);
    // This round trip makes the server handle the ownership request before hold returns, so a
    // request the test makes next finds this window as the owner.
    free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

void SelectionOwner::change(const QByteArray &held, int answerAfterMs)
{
    text = held;
    delayMs = answerAfterMs;
}

void SelectionOwner::readEvents()
{
    while (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
        // The mask clears the high bit that marks events sent by another client.
        if ((event->response_type & 0x7f) == XCB_SELECTION_REQUEST) {
            ++requests;
            // The event is copied because it is freed below, and the timer's lambda needs the
            // request after that.
            const auto request = *reinterpret_cast<xcb_selection_request_event_t *>(event);
            // The delay is read when each request arrives, so a later change does not reschedule
            // requests already waiting.
            if (delayMs == 0)
                answer(request);
            else if (delayMs != never)
                QTimer::singleShot(delayMs, this, [this, request] { answer(request); });
        }
        std::free(event);
    }
}

void SelectionOwner::answer(xcb_selection_request_event_t request)
{
    xcb_selection_notify_event_t notify{};
    notify.response_type = XCB_SELECTION_NOTIFY;
    notify.time = request.time;
    notify.requestor = request.requestor;
    notify.selection = request.selection;
    notify.target = request.target;
    notify.property = request.property;
    // A TARGETS request gets two 32-bit atoms: TARGETS itself and UTF8_STRING.
    if (request.target == targets) {
        const std::uint32_t offered[] = {targets, utf8};
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, request.requestor, request.property,
                            XCB_ATOM_ATOM, 32, 2, offered);
    } else if (request.target == utf8) {
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, request.requestor, request.property,
                            utf8, 8, static_cast<std::uint32_t>(text.size()), text.constData());
    } else {
        // A None property tells the requestor that this target is refused.
        notify.property = XCB_ATOM_NONE;
    }
    xcb_send_event(connection, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char *>(&notify));
    xcb_flush(connection);
    // Refusals also count as answers.
    ++answers;
}
