#!/usr/bin/env bash
# Runs the program as a terminal user does: --help and --version answer with no display at
# all, Qt's -platform and QT_QPA_PLATFORM are obeyed, a missing display is said in one line,
# and an option or a value the program does not know is refused before any display is looked
# for. A pick where nothing can be picked says so in one line. The package's changelog and the
# AppStream release name the program's own version, on the same date.
# Usage: check_options.sh PROGRAM VERSION DEBIAN_CHANGELOG METAINFO
set -uo pipefail
program=$1
version=$2
changelog=$3
metainfo=$4
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

source "$(dirname "$0")/../support/checks.sh"

# Runs the program with no display of any kind and no platform named, then with the given
# environment and arguments; keeps its status, output and errors.
run() {
    XDG_RUNTIME_DIR=$scratch env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u QT_QPA_PLATFORM "$@" \
        >"$scratch/out" 2>"$scratch/err"
    status=$?
}
lines() { wc -l <"$1"; }
# Whether the program started this way is still running two seconds later, its window
# open; it is ended then.
keeps_running() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u QT_QPA_PLATFORM "$@" \
        >/dev/null 2>&1 &
    local pid=$!
    sleep 2
    kill "$pid" 2>/dev/null || return 1
    wait "$pid" 2>/dev/null
    return 0
}

for help in --help -h; do
    run "$program" "$help"
    check "$help succeeds" test "$status" -eq 0
    check "$help prints the usage" grep -q "^Usage: tintory \[options\]" "$scratch/out"
    check "$help names --version" grep -q -- "--version" "$scratch/out"
    check "$help names Qt's -platform" grep -q -- "-platform NAME" "$scratch/out"
    for option in "--colour, --color <COLOR>" --web-safe --print "--format <FORM>" --pick --copy \
        "--contrast <TEXT> <BACKGROUND>"; do
        check "$help names $option" grep -q -- "$option" "$scratch/out"
    done
    check "$help names the exit statuses" grep -q "^Exit status:" "$scratch/out"
    check "$help prints no error" test ! -s "$scratch/err"
done
for asked in --version -v "-platform offscreen --version" "-style Fusion -v"; do
    # shellcheck disable=SC2086 # one option and its value, split on purpose
    run "$program" $asked
    check "$asked succeeds" test "$status" -eq 0
    check "$asked prints the name and version" test "$(cat "$scratch/out")" = "tintory $version"
done

run "$program"
check "without a display the program fails" test "$status" -eq 1
check "without a display it says so in one line" test "$(lines "$scratch/err")" -eq 1
check "the line names the display" grep -q "no display found" "$scratch/err"

check "-platform offscreen opens the window without a display" \
    keeps_running "$program" -platform offscreen
check "QT_QPA_PLATFORM opens the window without a display" \
    keeps_running QT_QPA_PLATFORM=offscreen "$program" -style Fusion

for wrong in --frobnicate stray; do
    run "$program" -platform offscreen "$wrong"
    check "'$wrong' is refused" test "$status" -eq 2
    check "the refusal names '$wrong'" grep -q -- "^tintory: .*'$wrong'" "$scratch/err"
done

# Mistakes are answered before a display is looked for: the same with a display or without.
while IFS='|' read -r what named arguments; do
    for platform in "" "-platform offscreen"; do
        # shellcheck disable=SC2086 # options and their values, split on purpose
        run "$program" $platform $arguments
        check "$what is refused${platform:+ with $platform}" test "$status" -eq 2
        check "the refusal's first line names $named" \
            grep -q "^tintory: .*$named" <(head -n1 "$scratch/err")
        check "nothing goes to standard output" test ! -s "$scratch/out"
    done
done <<'EOF'
an unknown option, as typed|'--bogus'|--bogus
an unknown option with one dash, as typed|'-bogus'|-bogus
an unknown option with a value, as typed|'--bogus'\.|--bogus=1
an unknown option after Qt's|'--bogus'|-style Fusion -reverse --bogus
two unknown options, as typed|--bogus, -frob\.|--bogus --pick -frob
a word after --version|'extra'|-v extra
a word before --version|'extra'|extra --version
a value that is no color|'nope'|--colour nope --print
an option without its value|'--colou\?r'|--color
a form --format does not know|'cmyk'|--print --format cmyk
--copy without --pick|--copy|--copy
--colour with --pick, as typed|--colour opens .* with --pick|--pick --colour red
-color with -pick, as typed|-color opens .* with -pick|-color red -pick
--contrast with one color|two colors|--contrast red
--contrast with a wrong text color|'nope'|--contrast nope white
--contrast with a wrong background|'#12345'|--contrast red #12345
--contrast with --print|--contrast|--contrast red white --print
--contrast with a third color|'blue'|--contrast red white blue
--convert with a wrong color|'nope'|--convert nope
--convert with a color with transparency|'#3A7BC880' has transparency (alpha 0.5)|--convert #3A7BC880
--convert with transparent|'transparent'|--convert transparent
--convert with two colors|one color|--convert red --convert blue
--convert with --print|--convert|--convert red --print
--convert with a form --format does not know|'cmyk'|--convert red --format cmyk
--colour with a color with transparency|'#38C8' has transparency (alpha 0.533)|--colour #38C8
EOF

# --contrast TEXT BACKGROUND answers without a display: the ratio alone, cut to two decimals,
# the levels reached, APCA's Lc, below AA for normal text the nearest color that reaches it,
# and below AAA the nearest that reaches that; the status says whether the pair reaches AA.
while IFS='|' read -r what wanted expected arguments; do
    # shellcheck disable=SC2086 # options and their values, split on purpose
    run "$program" $arguments
    check "--contrast, $what, ends with $wanted" test "$status" -eq "$wanted"
    check "--contrast, $what, writes $expected" \
        test "$(tr '\n' '/' <"$scratch/out")" = "$expected"
    check "--contrast, $what, writes no error" test ! -s "$scratch/err"
done <<'EOF'
black on white|0|21.00:1/passes: AA normal text, AA large text, AAA normal text, AAA large text, Non-text/Lc 106.0/|--contrast black white
white on black, Lc negative|0|21.00:1/passes: AA normal text, AA large text, AAA normal text, AAA large text, Non-text/Lc -107.9/|--contrast #FFF black
4.49995 cut, not rounded|1|4.49:1/passes: AA large text, Non-text/Lc 70.7/nearest AAA: #066647 reaches AAA normal text/nearest: #0C8764 reaches AA normal text/|--contrast #0D8764 white
a grey's nearest is grey|1|4.47:1/passes: AA large text, Non-text/Lc 71.1/nearest AAA: #595959 reaches AAA normal text/nearest: #767676 reaches AA normal text/|--contrast #777777 white
the nearest web-safe color|1|4.47:1/passes: AA large text, Non-text/Lc 71.1/nearest AAA: #333333 (web-safe) reaches AAA normal text/nearest: #666666 (web-safe) reaches AA normal text/|--web-safe --contrast #777777 white
just above AA|0|4.54:1/passes: AA normal text, AA large text, AAA large text, Non-text/Lc 71.6/nearest AAA: #595959 reaches AAA normal text/|--contrast #767676 rgb(255,255,255)
no level|1|1.00:1/passes: none/Lc 0.0/nearest AAA: none, no color reaches AAA normal text on this background/nearest: #000041 reaches AA normal text/|--contrast #3A7BC8 #3A7BC8 -platform offscreen
a text with transparency, seen over white|0|5.74:1/passes: AA normal text, AA large text, AAA large text, Non-text/Lc 78.8/seen: #666666, #000000 at alpha 0.6 over #FFFFFF/nearest AAA: #595959 reaches AAA normal text/|--contrast rgba(0,0,0,0.6) white
a hex alpha, seen over white|1|1.94:1/passes: none/Lc 37.3/seen: #9CBDE3, #3A7BC8 at alpha 0.5 over #FFFFFF/nearest AAA: #52548B reaches AAA normal text/nearest: #6B74A5 reaches AA normal text/|--contrast #3A7BC880 white
EOF

# Every option of Qt's on Linux passes through to Qt, with its value: QGuiApplication's,
# QApplication's, the X11 platform's and the older X11 ones. --version after them shows that
# the program's own reading went on past them.
while read -r option value; do
    for dashes in - --; do
        # shellcheck disable=SC2086 # an option and its value, or none
        run "$program" -platform offscreen "$dashes$option" $value --version
        check "$dashes$option${value:+ $value} passes through to Qt" test "$status" -eq 0
        check "--version after $dashes$option is answered" \
            test "$(cat "$scratch/out")" = "tintory $version"
    done
done <<'EOF'
platform offscreen
platformpluginpath /nonexistent
platformtheme gtk3
plugin evdevkeyboard
qwindowgeometry 200x300+10+10
qwindowicon tintory
qwindowtitle Mixer
reverse
session 1234_5678
style Fusion
style=Fusion
stylesheet /nonexistent.qss
stylesheet=/nonexistent.qss
widgetcount
qmljsdebugger port:3768
qmljsdebugger=port:3768
testability
qdebug
qdevel
display :0
geometry 200x300
title Mixer
icon tintory
name mixer
visual TrueColor
ncols 16
cmap
im ibus
inputstyle onthespot
sync
nograb
dograb
fn fixed
font fixed
bg white
background white
fg black
foreground black
btn grey
button grey
EOF
check "-sync opens the window" keeps_running "$program" -platform offscreen -sync
check "-reverse and -title open the window" \
    keeps_running "$program" -platform offscreen -reverse -title Mixer

# A display that names no server ends with the documented status and one line naming it,
# never with Qt's abort: 3 for --pick, 1 for the window and --print. The display number is
# one no server of this machine listens on; @ stands for it below.
absent=59
while [ -e "/tmp/.X11-unix/X$absent" ]; do absent=$((absent + 1)); done
while IFS='|' read -r what named settings options; do
    named=${named//@/$absent}
    for asked in "" --print --pick; do
        expected=1
        [ "$asked" = --pick ] && expected=3
        # shellcheck disable=SC2086 # settings and options, split on purpose
        run ${settings//@/$absent} "$program" ${options//@/$absent} $asked
        check "$what${asked:+ with $asked} ends with $expected (it ended with $status)" \
            test "$status" -eq "$expected"
        check "$what${asked:+ with $asked}: one line" test "$(lines "$scratch/err")" -eq 1
        check "$what${asked:+ with $asked}: the line names $named" \
            grep -q "^tintory: .*$named.*; start tintory from" "$scratch/err"
    done
done <<'EOF'
DISPLAY naming no server|X display ':@'|DISPLAY=:@|
-display naming no server|X display ':@'|DISPLAY=:0|-display :@
QT_QPA_PLATFORM=xcb without DISPLAY|DISPLAY is not set|QT_QPA_PLATFORM=xcb|
-platform xcb without DISPLAY|DISPLAY is not set|WAYLAND_DISPLAY=wayland-@|-platform xcb
WAYLAND_DISPLAY naming no compositor|Wayland display 'wayland-@'|QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-@|
a Wayland session where neither answers|Wayland display 'wayland-@'|XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=wayland-@ DISPLAY=:@|
EOF

# A refused value is answered with its option as it was typed, with one dash or two, and says
# what the option takes.
while IFS='|' read -r typed arguments; do
    # shellcheck disable=SC2086 # options and their values, split on purpose
    run "$program" $arguments
    check "the refusal of $arguments names $typed as typed" \
        grep -qE -- "(^|: )$typed takes" "$scratch/err"
done <<'EOF'
--colour|--colour nope
--color|--print --color=nope
-colour|--colour red -colour nope
-format|-format cmyk --print
EOF
run "$program" --colour ""
check "an empty color is refused and named" test "$(head -n1 "$scratch/err")" = \
    "tintory: '' is not a color."
check "the second line says what --colour takes" test "$(sed -n 2p "$scratch/err")" = \
    "--colour takes any CSS color: #hex, rgb(), hsl(), hwb(), lab(), lch(), oklab(), oklch(), color() or a name."
check "the third line is the advice" test "$(sed -n 3p "$scratch/err")" = \
    "Try 'tintory --help' for the options."
check "the refusal is three lines" test "$(lines "$scratch/err")" -eq 3

# --convert TEXT writes the color in the form --format names, #RRGGBB without it, web-safe
# first with --web-safe, as one line with status 0 and no display. A reading of every form.
converts() {
    local what=$1 expected=$2
    shift 2
    run "$program" "$@"
    check "--convert, $what, succeeds" test "$status" -eq 0
    check "--convert, $what, writes '$expected'" test "$(cat "$scratch/out")" = "$expected"
    check "--convert, $what, writes one line" test "$(lines "$scratch/out")" -eq 1
    check "--convert, $what, writes no error" test ! -s "$scratch/err"
}
converts "#hex" "#3A7BC8" --convert "#3a7bc8"
converts "#RGBA opaque" "#3388CC" --convert "#38CF"
converts "rgb() of per cents" "#1A334D" --convert "rgb(10% 20% 30%)"
converts "rgb() clamped" "#FF0004" --convert "rgb(300, -2, 4)"
converts "hsl() of numbers" "#59A659" --convert "hsl(120 30 50)"
converts "a hue in turns" "#40BFBF" --convert "hsl(0.5turn 50% 50%)"
converts "hwb()" "#3380CC" --convert "hwb(210 20% 20%)"
converts "lab()" "#BB5846" --convert "lab(50% 40 30)"
converts "lch()" "#B95943" --convert "lch(50% 50 40)"
converts "oklab()" "#557FC8" --convert "oklab(0.6 -0.02 -0.12)"
converts "color(display-p3)" "#0082D2" --convert "color(display-p3 0.2 0.5 0.8)"
converts "a name of CSS" "#663399" --convert rebeccapurple
converts "a declaration" "#0080FF" --convert "background-color: rgb(0 128 255) !important;"
converts "--format rgb" "rgb(58, 123, 200)" --convert "#3A7BC8" --format rgb
converts "--format oklch" "oklch(62.80% 0.2577 29.23)" --format oklch --convert red
converts "--web-safe" "#3366CC" --convert "#3A7BC8" --web-safe
converts "--web-safe and --format hsl" "hsl(220, 60%, 50%)" --web-safe --convert "#3A7BC8" --format hsl

# --convert - converts standard input line by line: an unreadable line gives an empty line,
# so that the answers stay aligned, and a message on standard error with its line number.
printf 'red\nnope\n\nhsl(210 50%% 40%%)\r\n#3A7BC880\ncolor: navy;' >"$scratch/palette"
run "$program" --convert - --format rgb <"$scratch/palette"
check "--convert - with bad lines ends with 2" test "$status" -eq 2
check "--convert - writes one line for each line read" test "$(cat "$scratch/out")" = \
    "$(printf 'rgb(255, 0, 0)\n\n\nrgb(51, 102, 153)\n\nrgb(0, 0, 128)')"
check "--convert - names each bad line" test "$(cat "$scratch/err")" = \
    "$(printf "%s\n" "tintory: line 2: 'nope' is not a color." \
        "tintory: line 5: '#3A7BC880' has transparency (alpha 0.5); colors here are opaque.")"
printf '#abc\n#def\n' >"$scratch/palette"
run "$program" --convert - --web-safe <"$scratch/palette"
check "--convert - of good lines ends with 0" test "$status" -eq 0
check "--convert - of good lines writes each" test "$(cat "$scratch/out")" = \
    "$(printf '#99CCCC\n#CCFFFF')"

# A NUL byte makes its line one unreadable line; the answers stay aligned with the lines.
printf 'red\0x\nblue\n#fff\0junk\ngreen\n' >"$scratch/palette"
run "$program" --convert - <"$scratch/palette"
check "--convert - with NUL bytes ends with 2" test "$status" -eq 2
check "--convert - answers each line, a line with a NUL empty" test "$(cat "$scratch/out")" = \
    "$(printf '\n#0000FF\n\n#008000')"
check "--convert - names each line with a NUL, the NUL as \\0" test "$(cat "$scratch/err")" = \
    "$(printf "%s\n" "tintory: line 1: 'red\\0x' is not a color." \
        "tintory: line 3: '#fff\\0junk' is not a color.")"

# Output that cannot be written, and input that cannot be read, are said in one line, with a
# status other than 0, for every option that writes.
export XDG_DATA_HOME=$scratch/data
env -u DISPLAY "$program" --keep red
printf 'red\nblue\n' >"$scratch/palette"
while IFS='|' read -r what input arguments; do
    # shellcheck disable=SC2086 # the arguments are words
    env -u DISPLAY "$program" $arguments <"$input" >/dev/full 2>"$scratch/err"
    status=$?
    check "$what to a full disk ends with 1" test "$status" -eq 1
    check "$what to a full disk says so in one line" test "$(cat "$scratch/err")" = \
        "tintory: write error: No space left on device"
done <<EOF_WRITES
--help|/dev/null|--help
--version|/dev/null|--version
--convert TEXT|/dev/null|--convert red
--convert -|$scratch/palette|--convert -
--contrast|/dev/null|--contrast black white
--palette|/dev/null|--palette
EOF_WRITES
run "$program" --convert - </
check "--convert - from a folder ends with 1" test "$status" -eq 1
check "--convert - from a folder says why in one line" test "$(cat "$scratch/err")" = \
    "tintory: cannot read standard input: Is a directory"

# Driven as a coprocess, each answer comes before the program waits for the next line.
coproc filter { env -u DISPLAY "$program" --convert - 2>/dev/null; }
answers=()
for line in red blue '#3a7bc8'; do
    echo "$line" >&"${filter[1]}"
    IFS= read -r -t 3 answer <&"${filter[0]}" || answer="(nothing within 3 s)"
    answers+=("$answer")
done
exec {filter[1]}>&-
wait "$filter_PID"
check "--convert - as a coprocess answers each line at once" \
    test "${answers[*]}" = "#FF0000 #0000FF #3A7BC8"
unset XDG_DATA_HOME

run "$program" -platform offscreen --pick
check "--pick where nothing can be picked ends with 3" test "$status" -eq 3
check "it says so in one line" test "$(lines "$scratch/err")" -eq 1
check "it writes nothing to standard output" test ! -s "$scratch/out"
run "$program" --pick --web-safe
check "--pick without a display ends with 3" test "$status" -eq 3
check "it says so in one line" test "$(lines "$scratch/err")" -eq 1

changelog_version=$(sed -n '1s/^tintory (\([^)]*\)).*/\1/p' "$changelog")
check "debian/changelog is at version $version (it says '$changelog_version')" \
    test "$changelog_version" = "$version"
# The date of the changelog's first entry, from its sign-off line.
changelog_date=$(date -u -d "$(sed -n '0,/^ -- /s/^ -- .*>  //p' "$changelog")" +%F)
check "the metainfo's newest release is $version of $changelog_date, as in debian/changelog" \
    grep -q "<release version=\"$version\" date=\"$changelog_date\">" "$metainfo"

report "options"
