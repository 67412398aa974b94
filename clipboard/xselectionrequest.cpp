#include "xselectionrequest.h"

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
    connection = xcb_connect(nullptr, &screenNumber);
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
    askFor(atoms.targets);
    return true;
}

void XSelectionRequest::askFor(std::uint32_t target)
{
    askedTarget = target;
    xcb_convert_selection(connection, requestor, atoms.selection, target, atoms.property,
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
    if (requestor == 0 || notify->requestor != requestor || notify->target != askedTarget)
        return;
    QMimeData offer;
    if (notify->property == XCB_ATOM_NONE) {
        // An owner that lists no targets may still give text; otherwise it holds nothing in
        // a form this program takes.
        if (askedTarget == atoms.targets)
            askFor(atoms.utf8);
        else
            finish(offer);
        return;
    }
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, 0, requestor, atoms.property, XCB_GET_PROPERTY_TYPE_ANY, 0,
                         longestReadBytes / 4);
    xcb_get_property_reply_t *reply = xcb_get_property_reply(connection, cookie, nullptr);
    if (!reply || reply->type == atoms.incr) {
        std::free(reply);
        finish(offer);
        return;
    }
    const auto *bytes = static_cast<const char *>(xcb_get_property_value(reply));
    const int length = xcb_get_property_value_length(reply);
    if (askedTarget == atoms.targets) {
        const auto *offered = reinterpret_cast<const std::uint32_t *>(bytes);
        const int count = reply->format == 32 ? length / 4 : 0;
        std::uint32_t wanted = XCB_ATOM_NONE;
        // Colour data first, then the richest text.
        for (std::uint32_t candidate : {atoms.colour, atoms.utf8, atoms.textUtf8, atoms.string}) {
            if (std::find(offered, offered + count, candidate) != offered + count) {
                wanted = candidate;
                break;
            }
        }
        std::free(reply);
        if (wanted == XCB_ATOM_NONE)
            finish(offer);
        else
            askFor(wanted);
        return;
    }
    const QByteArray data(bytes, length);
    std::free(reply);
    if (askedTarget == atoms.colour) {
        if (const QColor colour = colourFrom(data); colour.isValid())
            offer.setColorData(colour);
    } else if (askedTarget == atoms.string) {
        offer.setText(QString::fromLatin1(data));
    } else {
        offer.setText(QString::fromUtf8(data));
    }
    finish(offer);
}

void XSelectionRequest::finish(const QMimeData &offer)
{
    dropRequest();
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
    askedTarget = 0;
}
