#!/usr/bin/env bash
# Shows the program's window on a private X server and reads its WM_CLASS, by which X11
# docks and task bars match a window to its desktop entry: the class must be the entry's
# StartupWMClass, whatever the program's file is called. Exits with 77 (skipped) when Xvfb
# or xprop is missing.
# Usage: check_wm_class.sh PROGRAM DESKTOP_ENTRY
set -uo pipefail
program=$1
entry=$2
for tool in Xvfb xprop xwininfo; do
    command -v "$tool" >/dev/null ||
        { echo "SKIPPED: $tool is not installed (scripts/test installs it)"; exit 77; }
done

scratch=$(mktemp -d)
xvfb=
program_pid=
finish() {
    for pid in $program_pid $xvfb; do
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
    rm -rf "$scratch"
}
trap finish EXIT

# Xvfb picks a free display number itself and writes it once it accepts connections.
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$scratch/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do
    [ -s "$scratch/display" ] && break
    sleep 0.1
done
export DISPLAY=":$(head -n1 "$scratch/display")"

# Under another name, to show that the class does not come from the file name.
cp "$program" "$scratch/renamed-mixer"
env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$scratch/renamed-mixer" 2>/dev/null &
program_pid=$!
window=
for _ in $(seq 100); do
    window=$(xwininfo -root -tree 2>/dev/null |
        awk '/"Websafe Color Tintory"/ { print $1; exit }')
    [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || { echo "FAIL: the window did not appear"; exit 1; }

wm_class=$(xprop -id "$window" WM_CLASS)
wanted=$(sed -n 's/^StartupWMClass=//p' "$entry")
echo "$wm_class; the desktop entry's StartupWMClass=$wanted"
# WM_CLASS(STRING) = "instance", "class"
class=$(sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p' <<<"$wm_class")
if [ -n "$wanted" ] && [ "$class" = "$wanted" ]; then
    echo "wm class: 1 passed, 0 failed"
else
    echo "FAIL: the window's class '$class' is not the entry's StartupWMClass '$wanted'"
    echo "wm class: 0 passed, 1 failed"
    exit 1
fi
