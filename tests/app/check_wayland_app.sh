#!/usr/bin/env bash
# Runs the program itself on Wayland (under tests/support/on_weston.sh): its window announces the
# app id of its desktop entry and tells the compositor that it cannot be resized, and a
# screenshot from the compositor shows it.
# Usage: on_weston.sh check_wayland_app.sh PROGRAM APP_ID SCREENSHOT
set -uo pipefail
program=$1
id=$2
screenshot=$3
source "$(dirname "$0")/../support/checks.sh"
use_scratch

# The client's own record of its requests to the compositor, and of the compositor's events.
WAYLAND_DEBUG=client background "$program" 2>"$scratch/protocol"
program_pid=$!
# The window is on the screen once the compositor has answered a frame callback committed
# with a buffer of the window: it answers when it has drawn that frame.
frame_drawn() {
    awk '/ -> wl_surface@[0-9]+\.frame\(/ && match($0, /wl_callback@[0-9]+/) {
            asked[substr($0, RSTART, RLENGTH)] = 1
        }
        / -> wl_surface@[0-9]+\.attach\(wl_buffer/ { attached = 1 }
        attached && / wl_callback@[0-9]+\.done\(/ && match($0, /wl_callback@[0-9]+/) &&
            (substr($0, RSTART, RLENGTH) in asked) { drawn = 1; exit }
        END { exit !drawn }' "$scratch/protocol"
}
for _ in $(seq 100); do
    frame_drawn && break
    sleep 0.1
done
check "the compositor drew the window" frame_drawn
check "the program runs on Wayland" kill -0 "$program_pid"
check "the window's app id is $id" grep -q "xdg_toplevel@[0-9]*\.set_app_id(\"$id\")" \
    "$scratch/protocol"
# The last size limits the window set: the same least and greatest size, so no resizing and
# no maximizing.
size_limit() {
    sed -n "s/.*xdg_toplevel@[0-9]*\.set_$1_size(\([0-9]*, [0-9]*\)).*/\1/p" "$scratch/protocol" |
        tail -n1
}
min_size=$(size_limit min)
max_size=$(size_limit max)
check "the window's least size ($min_size) is its greatest ($max_size)" \
    test "${min_size:-none}" = "${max_size:-missing}"

(cd "$scratch" && weston-screenshooter >/dev/null 2>&1)
shot=$(ls "$scratch"/wayland-screenshot-*.png 2>/dev/null | head -n1)
check "weston-screenshooter took a screenshot" test -n "$shot"
[ -z "$shot" ] || mv "$shot" "$screenshot"

# With no platform named, Qt tries Wayland before X11: a compositor that answers is enough,
# whatever DISPLAY says, and the program must not refuse to start for want of an X server.
absent=59
while [ -e "/tmp/.X11-unix/X$absent" ]; do absent=$((absent + 1)); done
env -u QT_QPA_PLATFORM DISPLAY=":$absent" XDG_SESSION_TYPE=x11 "$program" 2>"$scratch/default" &
default_pid=$!
sleep 2
check "with no platform named and no X server the window opens on Wayland" \
    kill "$default_pid"
wait "$default_pid" 2>/dev/null
check "and nothing is said" test ! -s "$scratch/default"

report "wayland app"
