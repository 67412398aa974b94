// Another program on a Wayland desktop that takes the clipboard (the seat's selection) with an
// offer of text. Given a text, it writes it to each pipe it is handed, as a prompt owner does;
// given none, it never writes a byte: each pipe stays open and empty for as long as it runs.
// It also offers a kind of its own, KIND, which tells its offer apart from any before it, and
// prints "offering" once the compositor has the selection.
// Usage: waylandoffer KIND [TEXT]
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <unistd.h>
#include <vector>
#include <wayland-client.h>

namespace {

struct Globals
{
    wl_seat *seat = nullptr;
    wl_data_device_manager *manager = nullptr;
};

void announce(void *data, wl_registry *registry, uint32_t name, const char *interface,
              uint32_t version)
{
    auto *globals = static_cast<Globals *>(data);
    if (std::strcmp(interface, wl_seat_interface.name) == 0 && !globals->seat)
        globals->seat = static_cast<wl_seat *>(
            wl_registry_bind(registry, name, &wl_seat_interface, std::min(version, 1u)));
    else if (std::strcmp(interface, wl_data_device_manager_interface.name) == 0)
        globals->manager = static_cast<wl_data_device_manager *>(
            wl_registry_bind(registry, name, &wl_data_device_manager_interface, 1));
}

void forget(void *, wl_registry *, uint32_t) {}

const wl_registry_listener registryListener{announce, forget};

// The text to answer with, or none; and the pipes held open without an answer.
const char *answer = nullptr;
std::vector<int> heldPipes;

void target(void *, wl_data_source *, const char *) {}
void send(void *, wl_data_source *, const char *, int32_t fd)
{
    if (!answer) {
        heldPipes.push_back(fd);
        return;
    }
    const ssize_t written = write(fd, answer, std::strlen(answer));
    static_cast<void>(written);
    close(fd);
}
void cancelled(void *, wl_data_source *) {}
void dropPerformed(void *, wl_data_source *) {}
void finished(void *, wl_data_source *) {}
void action(void *, wl_data_source *, uint32_t) {}

const wl_data_source_listener sourceListener{target,        send,     cancelled,
                                             dropPerformed, finished, action};

// The compositor's latest serial, in the answer to a sync.
void synced(void *data, wl_callback *callback, uint32_t serial)
{
    *static_cast<uint32_t *>(data) = serial;
    wl_callback_destroy(callback);
}

const wl_callback_listener syncListener{synced};

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fputs("usage: waylandoffer KIND [TEXT]\n", stderr);
        return 2;
    }
    if (argc > 2)
        answer = argv[2];
    wl_display *display = wl_display_connect(nullptr);
    if (!display) {
        std::fputs("waylandoffer: no Wayland display\n", stderr);
        return 1;
    }
    Globals globals;
    wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registryListener, &globals);
    wl_display_roundtrip(display);
    if (!globals.seat || !globals.manager) {
        std::fputs("waylandoffer: the compositor has no seat or no data device manager\n", stderr);
        return 1;
    }
    wl_data_source *source = wl_data_device_manager_create_data_source(globals.manager);
    wl_data_source_add_listener(source, &sourceListener, nullptr);
    wl_data_source_offer(source, "text/plain");
    wl_data_source_offer(source, "text/plain;charset=utf-8");
    wl_data_source_offer(source, argv[1]);
    wl_data_device *device = wl_data_device_manager_get_data_device(globals.manager, globals.seat);
    // A compositor takes a selection only with a serial newer than the one it holds, which may
    // be its own copy of an earlier owner's; this program has no input events to take one
    // from, so it takes the compositor's latest.
    uint32_t serial = 0;
    wl_callback_add_listener(wl_display_sync(display), &syncListener, &serial);
    wl_display_roundtrip(display);
    wl_data_device_set_selection(device, source, serial + 1);
    wl_display_roundtrip(display);
    std::puts("offering");
    std::fflush(stdout);
    while (wl_display_dispatch(display) != -1) {
    }
    return 0;
}
