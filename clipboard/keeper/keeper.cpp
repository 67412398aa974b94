#include "keeper.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <poll.h>

namespace {

// How long the keeper waits for the clipboard manager's answer once it has lost the
// clipboard: a manager takes the clipboard when it has saved the offer, and answers after.
constexpr auto managerLimit = std::chrono::seconds(1);
// The longest MULTIPLE request read, in 32-bit items: far more pairs than there are targets.
constexpr std::uint32_t longestPairList = 256;

template <typename Reply> struct Freed
{
    Reply *reply;
    ~Freed() { std::free(reply); }
    Reply *operator->() const { return reply; }
    explicit operator bool() const { return reply != nullptr; }
};

} // namespace

Keeper::Keeper(xcb_connection_t *connection, KeptOffer offer)
    : connection(connection), offer(std::move(offer)), latin1(latin1From(this->offer.text)),
      atoms(internAtoms())
{
}

Keeper::Atoms Keeper::internAtoms()
{
    const char *names[] = {"CLIPBOARD",
                           "TARGETS",
                           "TIMESTAMP",
                           "MULTIPLE",
                           "ATOM_PAIR",
                           "UTF8_STRING",
                           "text/plain;charset=utf-8",
                           "text/plain",
                           "TEXT",
                           "application/x-color",
                           "CLIPBOARD_MANAGER",
                           "SAVE_TARGETS",
                           "TINTORY_KEEPER_TO_SAVE",
                           "TINTORY_KEEPER_TIME"};
    constexpr std::size_t count = std::size(names);
    static_assert(sizeof(Atoms) == count * sizeof(xcb_atom_t));
    // All asked at once: one round trip to the server, not one for each.
    xcb_intern_atom_cookie_t cookies[count];
    for (std::size_t at = 0; at < count; ++at)
        cookies[at] = xcb_intern_atom(
            connection, 0, static_cast<std::uint16_t>(std::strlen(names[at])), names[at]);
    xcb_atom_t interned[count];
    for (std::size_t at = 0; at < count; ++at) {
        const Freed reply{xcb_intern_atom_reply(connection, cookies[at], nullptr)};
        interned[at] = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }
    Atoms named;
    std::memcpy(&named, interned, sizeof named);
    return named;
}

bool Keeper::takeOver(xcb_window_t owner, xcb_timestamp_t ownersTime)
{
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    window = xcb_generate_id(connection);
    const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                      &events);
    requestTime = serverTime();
    // No other program's request comes between the look at the owner and the claim.
    xcb_grab_server(connection);
    const Freed current{xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, atoms.clipboard), nullptr)};
    if (current && current->owner == owner)
        xcb_set_selection_owner(connection, window, atoms.clipboard, ownersTime);
    xcb_ungrab_server(connection);
    const Freed now{xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, atoms.clipboard), nullptr)};
    since = ownersTime;
    return now && now->owner == window;
}

// A time from the server, for the request to the manager, as the conventions ask for a real
// time: that of a change to a property of the keeper's own, deleted again at once. Taken
// before the keeper holds anything, so that no request for the clipboard can come meanwhile.
xcb_timestamp_t Keeper::serverTime()
{
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, window, atoms.timeMark, XCB_ATOM_STRING,
                        8, 0, nullptr);
    xcb_flush(connection);
    xcb_timestamp_t time = XCB_CURRENT_TIME;
    while (xcb_generic_event_t *event = xcb_wait_for_event(connection)) {
        const auto *changed = reinterpret_cast<const xcb_property_notify_event_t *>(event);
        const bool marked =
            (event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY && changed->atom == atoms.timeMark;
        if (marked)
            time = changed->time;
        std::free(event);
        if (marked)
            break;
    }
    xcb_delete_property(connection, window, atoms.timeMark);
    return time;
}

void Keeper::askManagerToSave()
{
    const Freed manager{xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, atoms.manager), nullptr)};
    if (!manager || manager->owner == XCB_WINDOW_NONE)
        return;
    // The targets to save: the offer's own forms, not those every owner answers.
    std::vector<xcb_atom_t> toSave = offeredTargets();
    std::erase_if(toSave, [this](xcb_atom_t target) {
        return target == atoms.targets || target == atoms.timestamp || target == atoms.multiple;
    });
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, atoms.toSave, XCB_ATOM_ATOM, 32,
                        static_cast<std::uint32_t>(toSave.size()), toSave.data());
    xcb_convert_selection(connection, window, atoms.manager, atoms.saveTargets, atoms.toSave,
                          requestTime);
    xcb_flush(connection);
    managerAnswerAwaited = true;
}

int Keeper::serve()
{
    pollfd server{xcb_get_file_descriptor(connection), POLLIN, 0};
    for (;;) {
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
            const bool done = handle(event);
            std::free(event);
            if (done)
                return 0;
        }
        if (xcb_connection_has_error(connection))
            return 0;
        const int waitMs = managerWaitMs();
        if (workDone())
            return 0;
        if (poll(&server, 1, waitMs) < 0 && errno != EINTR)
            return 0;
    }
}

// How long to wait for the next event: while a manager's answer is awaited after the
// clipboard went, until its time is up; otherwise for ever.
int Keeper::managerWaitMs() const
{
    if (!clipboardLost || !managerAnswerAwaited)
        return -1;
    const auto left = managerDeadline - std::chrono::steady_clock::now();
    const auto ms = std::chrono::ceil<std::chrono::milliseconds>(left).count();
    return static_cast<int>(std::max<decltype(ms)>(ms, 0));
}

// The keeper's work is done once another program holds the clipboard and the manager, if it
// was asked to save, has answered or had its time. A manager that saved the offer takes the
// clipboard before it answers, so losing the clipboard alone does not end the keeper then:
// the answer goes to the keeper's window, and a manager may not survive finding that window
// gone. A manager that is slow to save still has its time: it counts from the loss.
bool Keeper::workDone() const
{
    return clipboardLost &&
           (!managerAnswerAwaited || std::chrono::steady_clock::now() >= managerDeadline);
}

bool Keeper::handle(const xcb_generic_event_t *event)
{
    switch (event->response_type & 0x7f) {
    case XCB_SELECTION_CLEAR:
        if (!clipboardLost &&
            reinterpret_cast<const xcb_selection_clear_event_t *>(event)->selection ==
                atoms.clipboard) {
            clipboardLost = true;
            managerDeadline = std::chrono::steady_clock::now() + managerLimit;
        }
        return workDone();
    case XCB_SELECTION_REQUEST:
        answer(*reinterpret_cast<const xcb_selection_request_event_t *>(event));
        return false;
    case XCB_SELECTION_NOTIFY:
        if (reinterpret_cast<const xcb_selection_notify_event_t *>(event)->selection ==
            atoms.manager)
            managerAnswerAwaited = false;
        return workDone();
    default:
        return false;
    }
}

// Whether a request's time stamp comes before the copy's own time, the keeper's claim on the
// clipboard: such a request was meant for an earlier owner, and the convention has it
// refused. The server's clock wraps after 49.7 days, so "before" is the shorter way round.
bool Keeper::beforeTheCopy(xcb_timestamp_t time) const
{
    return time != XCB_CURRENT_TIME && static_cast<std::int32_t>(time - since) < 0;
}

void Keeper::answer(const xcb_selection_request_event_t &request)
{
    // Old clients name no property; the target then serves as one.
    const xcb_atom_t property =
        request.property == XCB_ATOM_NONE ? request.target : request.property;
    xcb_selection_notify_event_t notify{};
    notify.response_type = XCB_SELECTION_NOTIFY;
    notify.time = request.time;
    notify.requestor = request.requestor;
    notify.selection = request.selection;
    notify.target = request.target;
    notify.property = XCB_ATOM_NONE;
    if (request.selection == atoms.clipboard && !beforeTheCopy(request.time)) {
        const bool given = request.target == atoms.multiple
                               ? answerMultiple(request.requestor, property)
                               : put(request.requestor, request.target, property);
        if (given)
            notify.property = property;
    }
    xcb_send_event(connection, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char *>(&notify));
    xcb_flush(connection);
}

// The forms the program's own copy offers, and those any owner answers.
std::vector<xcb_atom_t> Keeper::offeredTargets() const
{
    std::vector<xcb_atom_t> offered{atoms.targets, atoms.timestamp, atoms.multiple, atoms.utf8,
                                    atoms.textPlain};
    // STRING is Latin-1 by the convention, and TEXT is served as STRING: neither is offered
    // for a text Latin-1 cannot hold, which UTF8_STRING carries whole.
    if (latin1)
        offered.insert(offered.end(), {XCB_ATOM_STRING, atoms.text});
    if (offer.colour)
        offered.push_back(atoms.colourData);
    return offered;
}

// Puts the offer in the asked form on the requestor's property; false when not offered.
bool Keeper::put(xcb_window_t requestor, xcb_atom_t target, xcb_atom_t property)
{
    const auto replace = [&](xcb_atom_t type, std::uint8_t format, std::uint32_t count,
                             const void *data) {
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, requestor, property, type, format,
                            count, data);
    };
    const auto length = static_cast<std::uint32_t>(offer.text.size());
    if (target == atoms.targets) {
        const std::vector<xcb_atom_t> offered = offeredTargets();
        replace(XCB_ATOM_ATOM, 32, static_cast<std::uint32_t>(offered.size()), offered.data());
    } else if (target == atoms.timestamp) {
        replace(XCB_ATOM_INTEGER, 32, 1, &since);
    } else if (target == atoms.utf8 || target == atoms.textUtf8 || target == atoms.textPlain) {
        replace(target, 8, length, offer.text.data());
    } else if ((target == XCB_ATOM_STRING || target == atoms.text) && latin1) {
        replace(XCB_ATOM_STRING, 8, static_cast<std::uint32_t>(latin1->size()), latin1->data());
    } else if (target == atoms.colourData && offer.colour) {
        replace(atoms.colourData, 16, 4, offer.colour->data());
    } else {
        return false;
    }
    return true;
}

// MULTIPLE: pairs of target and property on the requestor, as an ATOM_PAIR list; a pair not
// served gets None. Anything else on that property is refused as a whole.
bool Keeper::answerMultiple(xcb_window_t requestor, xcb_atom_t property)
{
    const Freed reply{xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, requestor, property, atoms.atomPair, 0, longestPairList),
        nullptr)};
    if (!reply || reply->type != atoms.atomPair || reply->format != 32 || reply->bytes_after != 0)
        return false;
    auto *pairs = static_cast<xcb_atom_t *>(xcb_get_property_value(reply.reply));
    const int count = xcb_get_property_value_length(reply.reply) / 8;
    for (int pair = 0; pair < count; ++pair) {
        if (pairs[2 * pair] == atoms.multiple ||
            !put(requestor, pairs[2 * pair], pairs[2 * pair + 1]))
            pairs[2 * pair + 1] = XCB_ATOM_NONE;
    }
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, requestor, property, atoms.atomPair, 32,
                        static_cast<std::uint32_t>(count * 2), pairs);
    return true;
}
