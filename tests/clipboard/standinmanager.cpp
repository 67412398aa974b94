/*
 * Acts as a clipboard manager on its own xcb connection: a 1 by 1 input-only window owns
 * CLIPBOARD_MANAGER, and on a SAVE_TARGETS request it reads the clipboard owner's data target by
 * target, then takes CLIPBOARD and serves what it saved. A QSocketNotifier calls readEvents
 * whenever the connection is readable. Saving runs as a chain: startSaving fills toRead, askNext
 * asks for its first entry, each SelectionNotify stores that answer and calls askNext again, and
 * finishSaving answers the saver once toRead is empty. Pace decides whether a save starts at once,
 * after lateMs, or never.
 */
#include "standinmanager.h"

#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

StandInManager::StandInManager(Pace pace) : connection(xcb_connect(nullptr, nullptr)), pace(pace)
{
    // Every later call uses this connection, so a failure to open it ends the test program at
    // once.
    if (xcb_connection_has_error(connection))
        qFatal("StandInManager: cannot open the display");
    clipboard = atom("CLIPBOARD");
    managerSelection = atom("CLIPBOARD_MANAGER");
    saveTargets = atom("SAVE_TARGETS");
    targets = atom("TARGETS");
    property = atom("STAND_IN_SAVED");
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    window = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    // The window receives every request made to the manager through this ownership.
    xcb_set_selection_owner(connection, window, managerSelection, XCB_CURRENT_TIME);
    // The reply forces a round trip, so the window and the ownership are in place on the server
    // before the constructor returns and other programs look for a manager.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    // Parented to this object but deleted explicitly in the destructor, before the connection and
    // its descriptor go away.
    incoming =
        new QSocketNotifier(xcb_get_file_descriptor(connection), QSocketNotifier::Read, this);
    connect(incoming, &QSocketNotifier::activated, this, &StandInManager::readEvents);
}

StandInManager::~StandInManager()
{
    delete incoming;
    xcb_disconnect(connection);
}

std::uint32_t StandInManager::atom(const char *name)
{
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
        nullptr);
    const std::uint32_t value = reply->atom;
    std::free(reply);
    return value;
}

QByteArray StandInManager::nameOf(std::uint32_t named)
{
    xcb_get_atom_name_reply_t *reply =
        xcb_get_atom_name_reply(connection, xcb_get_atom_name(connection, named), nullptr);
    QByteArray name(xcb_get_atom_name_name(reply), xcb_get_atom_name_name_length(reply));
    std::free(reply);
    return name;
}

void StandInManager::readEvents()
{
    while (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
        // The top bit is set on events sent with SendEvent; masking it off gives the core type
        // either way.
        const int type = event->response_type & 0x7f;
        // With Pace::stuck every selection request is ignored: no save starts and the clipboard is
        // never served.
        if (type == XCB_SELECTION_REQUEST && pace != Pace::stuck) {
            const auto *request = reinterpret_cast<xcb_selection_request_event_t *>(event);
            // A second SAVE_TARGETS arriving during a save overwrites the saver, its property and
            // its time.
            if (request->selection == managerSelection && request->target == saveTargets) {
                saver = request->requestor;
                saverProperty = request->property;
                saverTime = request->time;
                if (pace == Pace::slow)
                    QTimer::singleShot(lateMs, this, &StandInManager::startSaving);
                else
                    startSaving();
            } else if (request->selection == clipboard && serving) {
                serve(request->requestor, request->target, request->property, request->time,
                      request->selection);
            }
        } else if (type == XCB_SELECTION_NOTIFY && saver != 0) {
            const auto *notify = reinterpret_cast<xcb_selection_notify_event_t *>(event);
            // The property is deleted as it is read, so each conversion starts from none; the
            // limit of 1 << 16 four-byte units is 262144 bytes.
            xcb_get_property_reply_t *reply =
                xcb_get_property_reply(connection,
                                       xcb_get_property(connection, 1, window, property,
                                                        XCB_GET_PROPERTY_TYPE_ANY, 0, 1 << 16),
                                       nullptr);
            // A refused conversion or a failed read stores nothing, but the chain still moves on.
            if (notify->property != XCB_ATOM_NONE && reply) {
                const QByteArray bytes(static_cast<const char *>(xcb_get_property_value(reply)),
                                       xcb_get_property_value_length(reply));
                // TARGETS comes back as 32-bit atoms, 4 bytes each, so 12 bytes hold 3; the
                // targets that only describe the selection are skipped and the rest are queued
                // behind the current entry.
                if (notify->target == targets) {
                    const auto *offered = reinterpret_cast<const std::uint32_t *>(bytes.data());
                    for (int at = 0; at < bytes.size() / 4; ++at) {
                        const QByteArray name = nameOf(offered[at]);
                        if (name != "TARGETS" && name != "MULTIPLE" && name != "TIMESTAMP" &&
                            name != "SAVE_TARGETS")
                            toRead << offered[at];
                    }
                } else {
                    // keptByAtom keeps the type for serving the data back; kept holds the same
                    // bytes by target name.
                    keptByAtom[notify->target] = {reply->type, bytes};
                    kept[nameOf(notify->target)] = bytes;
                }
            }
            std::free(reply);
            // The entry just answered is the first, since askNext always asks for the first.
            toRead.removeFirst();
            askNext();
        } else if (type == XCB_SELECTION_CLEAR) {
            // Any SelectionClear, for either selection, stops the clipboard being served.
            serving = false;
        }
        std::free(event);
    }
}

void StandInManager::startSaving()
{
    toRead = targetsToSave();
    askNext();
}

// As the convention has it, and real managers read it: a property named in the request, if
// it exists, is the list of targets to save, as ATOMs (anything else saves nothing); with no
// property, or none there, the manager asks the clipboard's owner for its TARGETS.
QList<std::uint32_t> StandInManager::targetsToSave()
{
    // With no property named the owner's TARGETS decides what is saved.
    if (saverProperty == XCB_ATOM_NONE)
        return {targets};
    // The saver's property is deleted as it is read; at most 1024 atoms are taken.
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 1, saver, saverProperty, XCB_ATOM_ATOM, 0, 1024),
        nullptr);
    // A property that does not exist leaves the TARGETS default.
    QList<std::uint32_t> listed{targets};
    if (reply && reply->type != XCB_ATOM_NONE) {
        listed.clear();
        const auto *atoms = static_cast<const std::uint32_t *>(xcb_get_property_value(reply));
        // A property of another type leaves the list empty, so askNext finishes at once and
        // nothing is saved; 8 bytes of ATOM data give 2 atoms.
        if (reply->type == XCB_ATOM_ATOM && reply->format == 32)
            listed = QList<std::uint32_t>(atoms, atoms + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return listed;
}

void StandInManager::askNext()
{
    if (toRead.isEmpty()) {
        finishSaving();
        return;
    }
    // The answer arrives as a SelectionNotify, stored in this window's own property and handled in
    // readEvents.
    xcb_convert_selection(connection, window, clipboard, toRead.first(), property,
                          XCB_CURRENT_TIME);
    xcb_flush(connection);
}

void StandInManager::finishSaving()
{
    // Saved: the manager holds the clipboard from now on, and tells the saver so, as real
    // ones do: it marks the saver's property first, a moment after taking the clipboard (as on
    // a busy machine). A saver that left as it lost the clipboard is gone by then; a real
    // manager may die of the error.
    xcb_set_selection_owner(connection, window, clipboard, XCB_CURRENT_TIME);
    serving = true;
    // The round trip puts the ownership change on the server before the wait, so the former owner
    // has already lost the clipboard during those 200 ms.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    // Blocks the event loop, so nothing else is read or served meanwhile.
    QThread::msleep(200);
    const std::uint32_t null = atom("NULL");
    if (saverProperty != XCB_ATOM_NONE)
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, saver, saverProperty, XCB_ATOM_ATOM,
                            32, 1, &null);
    // A failed attribute query means the saver's window no longer existed at this point.
    xcb_get_window_attributes_reply_t *attributes = xcb_get_window_attributes_reply(
        connection, xcb_get_window_attributes(connection, saver), nullptr);
    saverWasThere = attributes != nullptr;
    std::free(attributes);
    xcb_selection_notify_event_t notify{};
    notify.response_type = XCB_SELECTION_NOTIFY;
    notify.time = saverTime;
    notify.requestor = saver;
    notify.selection = managerSelection;
    notify.target = saveTargets;
    notify.property = saverProperty;
    // With an empty event mask the event goes to the program that created the saver's window.
    xcb_send_event(connection, 0, saver, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char *>(&notify));
    xcb_flush(connection);
    // A zero saver ends the save, so later SelectionNotify events are ignored.
    saver = 0;
}

void StandInManager::serve(std::uint32_t requestor, std::uint32_t target,
                           std::uint32_t requestedProperty, std::uint32_t time,
                           std::uint32_t selection)
{
    xcb_selection_notify_event_t notify{};
    notify.response_type = XCB_SELECTION_NOTIFY;
    notify.time = time;
    notify.requestor = requestor;
    notify.selection = selection;
    notify.target = target;
    notify.property = requestedProperty;
    // TARGETS lists every saved target plus TARGETS itself.
    if (target == targets) {
        QList<std::uint32_t> offered = keptByAtom.keys();
        offered << targets;
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, requestor, requestedProperty,
                            XCB_ATOM_ATOM, 32, static_cast<std::uint32_t>(offered.size()),
                            offered.data());
    } else if (keptByAtom.contains(target)) {
        const auto &[type, bytes] = keptByAtom[target];
        // An 8-byte application/x-color is written as four 16-bit items, so the server keeps it in
        // 16-bit units for each client's byte order; all else goes as bytes.
        const bool wide = bytes.size() == 8 && nameOf(target) == "application/x-color";
        xcb_change_property(
            connection, XCB_PROP_MODE_REPLACE, requestor, requestedProperty, type, wide ? 16 : 8,
            static_cast<std::uint32_t>(bytes.size() / (wide ? 2 : 1)), bytes.constData());
    } else {
        // A property of None tells the requestor the target is refused.
        notify.property = XCB_ATOM_NONE;
    }
    xcb_send_event(connection, 0, requestor, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char *>(&notify));
    xcb_flush(connection);
}
