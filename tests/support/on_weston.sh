#!/usr/bin/env bash
# Runs a command on Qt's Wayland platform under a headless Weston of its own, with its own
# runtime directory and socket, and ends Weston afterwards. Exits with the command's status,
# or 77 (skipped) with the reason when Weston cannot start.
# A headless Weston has no keyboard, so it never gives a window the focus nor a clipboard; with
# --x11, run under testkit/on_xvfb.sh, Weston draws into a window on that X display instead and
# takes the X keyboard and pointer as its own, so that its windows get the focus.
# Usage: on_weston.sh [--x11] COMMAND [ARGUMENT...]
set -uo pipefail

skip() {
    echo "SKIPPED: $*"
    exit 77
}
command -v weston >/dev/null || skip "weston is not installed (scripts/test installs it)"
backend=headless-backend.so
if [ "${1:-}" = --x11 ]; then
    backend=x11-backend.so
    shift
fi

runtime=$(mktemp -d) # mktemp makes it private (0700), as Wayland requires
weston_pid=
finish() {
    [ -z "$weston_pid" ] || { kill "$weston_pid" 2>/dev/null; wait "$weston_pid" 2>/dev/null; }
    rm -rf "$runtime"
}
trap finish EXIT

export XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=tintory-test
# The pixman renderer draws the output in memory, so that screenshots can read it; --debug
# lets weston-screenshooter take them. No idle time: the screen never blanks mid-test.
weston --backend="$backend" --use-pixman --width=640 --height=480 \
    --socket="$WAYLAND_DISPLAY" --no-config --idle-time=0 --debug \
    --log="$runtime/weston.log" >/dev/null 2>&1 &
weston_pid=$!
for _ in $(seq 100); do
    [ -S "$runtime/$WAYLAND_DISPLAY" ] && grep -q "launching.*weston-desktop-shell" \
        "$runtime/weston.log" 2>/dev/null && break
    kill -0 "$weston_pid" 2>/dev/null || break
    sleep 0.1
done
if ! [ -S "$runtime/$WAYLAND_DISPLAY" ] || ! kill -0 "$weston_pid" 2>/dev/null; then
    tail -n 20 "$runtime/weston.log" 2>/dev/null
    skip "weston did not start"
fi

QT_QPA_PLATFORM=wayland env -u DISPLAY "$@"
