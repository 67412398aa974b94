#include "xselectionrequest.h"

#include "x11display.h"

#include <QColor>
#include <QMimeData>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace {

// More than any text that can hold a colour; a longer text is read this far and refused by
// the parser.
constexpr std::uint32_t longestReadBytes = 1024;

std::uint32_t internAtom(xcb_connection_t *connection, const char *name)
{
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const std::uint32_t atom = reply ? reply->atom : std::uint32_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

// The toolkits' colour data on X11: red, green, blue and alpha, 16 bits each.
QColor colourFrom(const QByteArray &bytes)
{
    if (bytes.size() != 8)
        return {};
    std::array<std::uint16_t, 4> parts{};
    std::memcpy(parts.data(), bytes.constData(), sizeof parts);
    return QColor(QRgba64::fromRgba64(parts[0], parts[1], parts[2], parts[3]));
}

} // namespace

XSelectionRequest::XSelectionRequest(const char *selectionName, int limitMs, QObject *parent)
    : QObject(parent), selectionName(selectionName), deadline(new QTimer(this))
{
    deadline->setSingleShot(true);
    deadline->setInterval(limitMs);
    connect(deadline, &QTimer::timeout, this, &XSelectionRequest::giveUp);
}

XSelectionRequest::~XSelectionRequest()
{
    disconnectFromDisplay();
}

bool XSelectionRequest::connectOnce()
{
    if (connection && !xcb_connection_has_error(connection))
        return true;
    disconnectFromDisplay();
    int screenNumber = 0;
    // The toolkit's display, whatever DISPLAY says.
    const std::string display = toolkitDisplayName();
    connection = xcb_connect(display.empty() ? nullptr : display.c_str(), &screenNumber);
    if (xcb_connection_has_error(connection)) {
        disconnectFromDisplay();
        return false;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int skip = 0; skip < screenNumber && screens.rem; ++skip)
        xcb_screen_next(&screens);
    root = screens.data->root;
    atoms = {internAtom(connection, selectionName),
             internAtom(connection, "TINTORY_OFFER"),
             internAtom(connection, "TINTORY_COLOUR"),
             internAtom(connection, "TARGETS"),
             internAtom(connection, "INCR"),
             internAtom(connection, "application/x-color"),
             internAtom(connection, "UTF8_STRING"),
             internAtom(connection, "text/plain;charset=utf-8"),
             XCB_ATOM_STRING};
    incoming =
        new QSocketNotifier(xcb_get_file_descriptor(connection), QSocketNotifier::Read, this);
    connect(incoming, &QSocketNotifier::activated, this, &XSelectionRequest::readEvents);
    return true;
}

void XSelectionRequest::disconnectFromDisplay()
{
    delete incoming;
    incoming = nullptr;
    if (connection)
        xcb_disconnect(connection);
    connection = nullptr;
    requestor = 0;
}

bool XSelectionRequest::start()
{
    dropRequest();
    if (!connectOnce())
        return false;
    requestor = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, requestor, root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    deadline->start();
    // Both at once, to spare the owner a round trip: colour data, then UTF-8 text.
    askFor(atoms.colour);
    askFor(atoms.utf8);
    return true;
}

void XSelectionRequest::askFor(std::uint32_t target)
{
    pending.push_back(target);
    // Each answer on a property of its own, as two may be under way.
    const std::uint32_t property = target == atoms.colour ? atoms.colourProperty : atoms.property;
    xcb_convert_selection(connection, requestor, atoms.selection, target, property,
                          XCB_CURRENT_TIME);
    xcb_flush(connection);
}

void XSelectionRequest::readEvents()
{
    while (connection) {
        xcb_generic_event_t *event = xcb_poll_for_event(connection);
        if (!event)
            break;
        if ((event->response_type & 0x7f) == XCB_SELECTION_NOTIFY)
            takeNotify(reinterpret_cast<xcb_selection_notify_event_t *>(event));
        std::free(event);
    }
    if (connection && xcb_connection_has_error(connection)) {
        // The display went away; a later read connects afresh.
        const bool underWay = requestor != 0;
        disconnectFromDisplay();
        if (underWay)
            giveUp();
    }
}

void XSelectionRequest::takeNotify(const xcb_selection_notify_event_t *notify)
{
    const auto asked = std::find(pending.begin(), pending.end(), notify->target);
    if (requestor == 0 || notify->requestor != requestor || asked == pending.end())
        return;
    // An owner answers in the order it was asked: an answer to the text means it passed
    // over the colour data, if that is still unanswered.
    pending.erase(notify->target == atoms.colour ? asked : pending.begin(), asked + 1);
    const Answer answer = answerIn(notify);
    if (answer.inPieces) {
        finish({}, {}); // longer than any colour, in whatever form
        return;
    }
    if (notify->target == atoms.targets) {
        const std::uint32_t wanted = textTargetAmong(answer.bytes.value_or(QByteArray()));
        if (wanted == XCB_ATOM_NONE)
            finish({}, {});
        else
            askFor(wanted);
        return;
    }
    if (notify->target == atoms.colour) {
        // Some owners answer any target with their text; colour data says it is one.
        const QColor colour = answer.type == atoms.colour
                                  ? colourFrom(answer.bytes.value_or(QByteArray()))
                                  : QColor();
        if (colour.isValid()) {
            finish(colour, {}); // colour data comes before any text
            return;
        }
    } else if (answer.bytes) {
        finish({}, notify->target == atoms.string ? QString::fromLatin1(*answer.bytes)
                                                  : QString::fromUtf8(*answer.bytes));
        return;
    }
    if (!pending.empty())
        return;
    // Neither colour data nor UTF-8 text: the owner's list may name another form of text.
    if (!askedForTargets) {
        askedForTargets = true;
        askFor(atoms.targets);
    } else {
        finish({}, {});
    }
}

XSelectionRequest::Answer XSelectionRequest::answerIn(const xcb_selection_notify_event_t *notify)
{
    Answer answer;
    if (notify->property == XCB_ATOM_NONE)
        return answer; // refused
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, 0, requestor, notify->property, XCB_GET_PROPERTY_TYPE_ANY, 0,
                         longestReadBytes / 4);
    xcb_get_property_reply_t *reply = xcb_get_property_reply(connection, cookie, nullptr);
    if (reply) {
        answer.type = reply->type;
        answer.inPieces = reply->type == atoms.incr;
        if (!answer.inPieces)
            answer.bytes = QByteArray(static_cast<const char *>(xcb_get_property_value(reply)),
                                      xcb_get_property_value_length(reply));
    }
    std::free(reply);
    return answer;
}

std::uint32_t XSelectionRequest::textTargetAmong(const QByteArray &targetList) const
{
    const auto *offered = reinterpret_cast<const std::uint32_t *>(targetList.constData());
    const auto *end = offered + targetList.size() / 4;
    for (std::uint32_t candidate : {atoms.textUtf8, atoms.string}) {
        if (std::find(offered, end, candidate) != end)
            return candidate;
    }
    return XCB_ATOM_NONE;
}

void XSelectionRequest::finish(const QColor &colour, const QString &text)
{
    dropRequest();
    QMimeData offer;
    if (colour.isValid())
        offer.setColorData(colour);
    if (!text.isNull())
        offer.setText(text);
    emit answered(&offer);
}

void XSelectionRequest::giveUp()
{
    dropRequest();
    emit noAnswer();
}

void XSelectionRequest::dropRequest()
{
    deadline->stop();
    if (connection && requestor != 0) {
        // With the window goes any answer still to come.
        xcb_destroy_window(connection, requestor);
        xcb_flush(connection);
    }
    requestor = 0;
    pending.clear();
    askedForTargets = false;
}
