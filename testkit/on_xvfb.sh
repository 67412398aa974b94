#!/usr/bin/env bash
# Runs a command on a private X display: an Xvfb of its own, on a display number it picks
# itself, ended afterwards. The command gets DISPLAY, and Qt's X11 platform. Exits with the
# command's status, or 77 (skipped) with the reason when Xvfb is missing or cannot start.
# Usage: on_xvfb.sh [XVFB_OPTION... --] COMMAND [ARGUMENT...]
#   the options default to one screen of 1024x768 at 24 bits, 96 dots an inch, white root
set -uo pipefail

skip() {
    echo "SKIPPED: $*"
    exit 77
}
command -v Xvfb >/dev/null || skip "Xvfb is not installed (scripts/test installs it)"

# Xvfb's options start with a dash; a command does not.
options=(-screen 0 1024x768x24 -dpi 96 -wr)
if [[ "${1:-}" == -* ]]; then
    options=()
    while [ $# -gt 0 ] && [ "$1" != "--" ]; do
        options+=("$1")
        shift
    done
    shift
fi

scratch=$(mktemp -d)
xvfb_pid=
finish() {
    [ -z "$xvfb_pid" ] || { kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; }
    rm -rf "$scratch"
}
trap finish EXIT

# Xvfb writes its display number into the pipe once it accepts connections; the read ends
# then, or when Xvfb ends without writing.
# -noreset: otherwise the server resets whenever its last client leaves, and refuses
# connections meanwhile; a program that connects twice in a row (as the program's display
# check and then Qt do), or a tool polling the display, would then find no display.
mkfifo "$scratch/display"
Xvfb -displayfd 3 -nolisten tcp -noreset "${options[@]}" 3>"$scratch/display" 2>"$scratch/xvfb.log" &
xvfb_pid=$!
read -r -t 30 number <"$scratch/display"
if [ -z "${number:-}" ]; then
    tail -n 20 "$scratch/xvfb.log"
    skip "Xvfb did not start"
fi

DISPLAY=":$number" QT_QPA_PLATFORM=xcb env -u WAYLAND_DISPLAY "$@"
