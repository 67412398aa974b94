#!/usr/bin/env bash
# Shows the program's window and its Contrast view under a real window manager (openbox) on an
# X display (a private one: testkit/on_xvfb.sh runs this). Each window has one size: it says
# so in its size hints (the same least and greatest size, its own) and asks for no maximize
# in its Motif hints, and the window manager, honouring the size hints, offers neither to
# resize nor to maximize it. Exits with 77 (skipped) when a
# tool is missing.
# Usage: on_xvfb.sh check_window_manager.sh PROGRAM
set -uo pipefail
program=$1
for tool in openbox xdotool xprop xwininfo; do
    command -v "$tool" >/dev/null ||
        { echo "SKIPPED: $tool is not installed (scripts/test installs it)"; exit 77; }
done

source "$(dirname "$0")/../support/checks.sh"
use_scratch

# window_titled TITLE [TRIES]: the id of the client window with that title, once it is
# managed, looking every tenth of a second (100 times unless told).
window_titled() {
    local window=
    for _ in $(seq "${2:-100}"); do
        window=$(xwininfo -root -tree 2>/dev/null |
            awk -v title="\"$1\"" 'index($0, title) { print $1; exit }')
        [ -n "$window" ] && xprop -id "$window" _NET_WM_ALLOWED_ACTIONS | grep -q ACTION &&
            break
        window=
        sleep 0.1
    done
    echo "$window"
}

HOME=$scratch XDG_CONFIG_HOME=$scratch background openbox --sm-disable
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.1
done
background "$program" 2>"$scratch/errors"
main=$(window_titled "Websafe Color Tintory")
[ -n "$main" ] || {
    echo "FAIL: the window did not appear; the program said:"
    cat "$scratch/errors"
    exit 1
}
# The key goes to the window once it has the focus, which a busy machine may give it late.
contrast=
for _ in $(seq 10); do
    xdotool windowactivate --sync "$main" key ctrl+t
    contrast=$(window_titled "Contrast" 20)
    [ -n "$contrast" ] && break
done
[ -n "$contrast" ] || { echo "FAIL: Ctrl+T showed no Contrast view"; exit 1; }

# size_hint WINDOW WHICH: "WIDTH by HEIGHT" of the program specified minimum or maximum size.
size_hint() { xprop -id "$1" WM_NORMAL_HINTS | sed -n "s/.*program specified $2 size: //p"; }
for pair in "the window:$main:375 by 311" "the Contrast view:$contrast:"; do
    IFS=: read -r name window size <<<"$pair"
    [ -n "$size" ] || size=$(xwininfo -id "$window" |
        awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w " by " h }')
    check "$name's least size is its size, $size (it is '$(size_hint "$window" minimum)')" \
        test "$(size_hint "$window" minimum)" = "$size"
    check "$name's greatest size is its size, $size (it is '$(size_hint "$window" maximum)')" \
        test "$(size_hint "$window" maximum)" = "$size"
    actions=$(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS)
    echo "$name: $actions"
    check "the window manager offers no maximize for $name" \
        test -z "$(grep -o MAXIMIZE <<<"$actions")"
    check "nor to resize $name" test -z "$(grep -o _NET_WM_ACTION_RESIZE <<<"$actions")"
    check "but closing $name" grep -q _NET_WM_ACTION_CLOSE <<<"$actions"
    # _MOTIF_WM_HINTS = flags, functions, decorations, ...: maximize is 0x10 among the
    # functions and 0x40 among the decorations, for the window managers that follow them.
    read -r functions decorations < <(xprop -id "$window" _MOTIF_WM_HINTS |
        sed -n 's/.* = [^,]*, \([^,]*\), \([^,]*\),.*/\1 \2/p')
    check "$name's Motif hints ask for no maximize ($functions, $decorations)" \
        test -n "$functions" -a "$((functions & 0x10))" -eq 0 -a "$((decorations & 0x40))" -eq 0
done
report "window manager"
