#!/usr/bin/env bash
# Shows the program's window on an X display (a private one: testkit/on_xvfb.sh runs this) and
# reads its WM_CLASS, by which X11 docks and task bars match a window to its desktop entry:
# the class must be the entry's StartupWMClass, whatever the program's file is called. Exits
# with 77 (skipped) when xprop or xwininfo is missing.
# Usage: on_xvfb.sh check_wm_class.sh PROGRAM DESKTOP_ENTRY
set -uo pipefail
program=$1
entry=$2
for tool in xprop xwininfo; do
    command -v "$tool" >/dev/null ||
        { echo "SKIPPED: $tool is not installed (scripts/test installs it)"; exit 77; }
done

source "$(dirname "$0")/../support/checks.sh"
use_scratch

# Under another name, to show that the class does not come from the file name.
cp "$program" "$scratch/renamed-mixer"
background "$scratch/renamed-mixer" 2>"$scratch/errors"
window=
for _ in $(seq 100); do
    window=$(xwininfo -root -tree 2>/dev/null |
        awk '/"Websafe Color Tintory"/ { print $1; exit }')
    [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || {
    echo "FAIL: the window did not appear; the program said:"
    cat "$scratch/errors"
    exit 1
}

wm_class=$(xprop -id "$window" WM_CLASS)
wanted=$(sed -n 's/^StartupWMClass=//p' "$entry")
echo "$wm_class; the desktop entry's StartupWMClass=$wanted"
# WM_CLASS(STRING) = "instance", "class"
class=$(sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p' <<<"$wm_class")
check "the window's class '$class' is the entry's StartupWMClass '$wanted'" \
    test -n "$wanted" -a "$class" = "$wanted"
report "wm class"
