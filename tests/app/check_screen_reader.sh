#!/usr/bin/env bash
# What a screen reader says, with the screen reader itself: Orca, its speech off and its debug
# log on, listening to the program on a private X display (testkit/on_xvfb.sh) under openbox,
# on a session bus of its own. Keys go in as a user's do (xdotool). Orca logs each thing it
# would say as "SPEECH OUTPUT: '...'"; the checks wait for the words a user must hear:
#   - the whole Contrast view when it opens, the pair's line among its lines;
#   - the ratio and the AA verdict once a bar has moved in the main window, the Contrast view
#     open beside it, the focus on the bar;
#   - a message of the Contrast view when it appears;
#   - the reading of the line to type a color into as the user types, and its reason for a
#     text that is no color when Enter refuses it.
# Exits with 77 (skipped) when a tool is missing.
# Usage: on_xvfb.sh check_screen_reader.sh PROGRAM
set -uo pipefail
program=$1
for tool in orca openbox xdotool xprop xclip dbus-run-session script; do
    command -v "$tool" >/dev/null ||
        { echo "SKIPPED: $tool is not installed (scripts/test installs it)"; exit 77; }
done
# The accessibility bus and Orca's settings belong to this check alone.
if [ -z "${SCREEN_READER_SESSION:-}" ]; then
    SCREEN_READER_SESSION=1 exec dbus-run-session -- "$0" "$@"
fi

source "$(dirname "$0")/../support/checks.sh"
use_scratch
export HOME=$scratch XDG_CONFIG_HOME=$scratch/config XDG_DATA_HOME=$scratch/data
export XDG_CACHE_HOME=$scratch/cache LANG=C.UTF-8 LANGUAGE=
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$scratch/orca"

background openbox --sm-disable
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.1
done

# Orca writes its log line by line only to a terminal: script(1) gives it one, and copies
# what it writes to the log as it comes.
log=$scratch/orca.log
background script -qfec "orca --disable speech --disable braille --user-prefs $scratch/orca \
    --debug-file /dev/stdout" /dev/null >"$log" 2>&1

# heard PATTERN [SECONDS]: whether Orca said words matching the extended regular expression
# since the last check, waiting for them up to the seconds given (30 unless told).
said_before=0
heard() {
    local lines
    for _ in $(seq $((${2:-30} * 10))); do
        lines=$(grep "SPEECH OUTPUT: '" "$log" | tail -n +$((said_before + 1)))
        if grep -Eq "SPEECH OUTPUT: '$1'" <<<"$lines"; then
            said_before=$(grep -c "SPEECH OUTPUT: '" "$log")
            return 0
        fi
        sleep 0.1
    done
    echo "Orca said instead:"
    grep -o "SPEECH OUTPUT: '[^']*'" <<<"$lines" | sed 's/^/    /'
    return 1
}
for _ in $(seq 300); do
    grep -q "Startup complete" "$log" && break
    sleep 0.1
done
check "Orca started" grep -q "Startup complete" "$log" || { tail -n 20 "$log"; report "$0"; exit; }

# A text color that fails AA on white, one step of the red bar from one that passes.
background "$program" --colour '#777777' 2>"$scratch/errors"
main=
for _ in $(seq 100); do
    main=$(xdotool search --name '^Websafe Color Tintory$' 2>/dev/null | head -n 1)
    [ -n "$main" ] && break
    sleep 0.1
done
[ -n "$main" ] || { echo "FAIL: the window did not appear"; cat "$scratch/errors"; exit 1; }
xdotool windowactivate --sync "$main"
check "the window's bar is read" heard 'Red scroll bar 119\.'

# The Contrast view opens beside the window, and the focus goes back to the red bar.
xdotool key ctrl+t
check "the Contrast view is read whole when it opens, the pair's line too" \
    heard 'Contrast dialog .*Text #777777 on background #FFFFFF Contrast ratio 4\.47:1 .*'
xdotool windowactivate --sync "$main"
check "the focus is back on the bar" heard 'Red scroll bar 119\.'
# Two steps at once: the verdict is heard once, for the pair where the bar stops.
xdotool key Left Left
check "a bar's move is followed by the ratio and the AA verdict" \
    heard 'Contrast ratio 4\.50:1\. AA normal text \(4\.50:1\): passes\.'
check "once, where the bar stopped" test "$(grep -c "Contrast ratio 4.49:1\. AA" "$log")" -eq 0
xdotool key Right Right
check "and again when the pair changes back" \
    heard 'Contrast ratio 4\.47:1\. AA normal text \(4\.50:1\): fails\.'

# A message of the Contrast view is heard when it appears: no color in the clipboard.
printf 'no color here' | xclip -selection clipboard
contrast=$(xdotool search --name '^Contrast$' | head -n 1)
xdotool windowactivate --sync "$contrast" key ctrl+v
check "a message is heard when it appears" heard 'No color code in the clipboard[^.]*\.'

# The line to type a color into reads what is typed, as it is typed.
xdotool windowactivate --sync "$main" key ctrl+l
check "the line is read when it opens" heard 'Type a color text\.'
xdotool type --delay 100 3a7bc8
check "what the typed text reads as is heard" heard '#3A7BC8\.'
xdotool key BackSpace BackSpace BackSpace BackSpace
check "a text that is no color is heard with its reason" heard 'Not a color; .*'
xdotool key Return
check "and again when Enter refuses it" heard 'Not a color; .*'
xdotool key Escape

report "$0"
