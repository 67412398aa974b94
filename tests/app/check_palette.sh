#!/usr/bin/env bash
# The palette from the command line, with no display: colours kept by --keep are back in a
# later run, in order and with their names; twenty --keep at once each keep theirs; a --keep
# killed at any instant leaves a whole palette holding every colour whose --keep succeeded; a
# file that is not a palette keeps its bytes and is named; a folder that cannot be written is
# said in one line with status 1.
# Usage: check_palette.sh PROGRAM
set -uo pipefail
program=$1
source "$(dirname "$0")/../support/checks.sh"
use_scratch

data=$scratch/data
palette=$data/tintory/palette.gpl
# tintory ARGUMENTS...: the program with no display, its palette in $data; keeps status,
# output and errors.
tintory() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u QT_QPA_PLATFORM -u LANGUAGE \
        -u LC_ALL -u LC_MESSAGES LANG=C.UTF-8 XDG_RUNTIME_DIR=$scratch XDG_DATA_HOME=$data \
        "$program" "$@" >"$scratch/out" 2>"$scratch/err"
    status=$?
}
lines() { wc -l <"$1"; }
listed() { printf '%s\n' "$@"; }

# Keep, then read back in new processes; names given elsewhere (GIMP, the window) stay.
mkdir -p "$data/tintory"
printf 'GIMP Palette\nName: Site\n# by hand\n 58 123 200\tBrand blue\n  1   2   3\tRosé ☕  café\n' \
    >"$palette"
tintory --keep '#ff0000'
check "--keep succeeds" test "$status" -eq 0
check "--keep writes nothing" test ! -s "$scratch/out" -a ! -s "$scratch/err"
tintory --keep 'color: hsl(120 100% 25%);'
tintory --keep 'rgb(58 123 200)' --web-safe
printf '%s\n' navy '' 'oklch(70% 0.1 200)' | tintory --keep -
check "--keep - succeeds" test "$status" -eq 0
tintory --palette
check "--palette succeeds" test "$status" -eq 0
check "--palette lists the colours in order, with their names" \
    test "$(cat "$scratch/out")" = "$(listed "#3A7BC8	Brand blue" "#010203	Rosé ☕  café" \
        "#FF0000" "#008000" "#3366CC" "#000080" "#40B1B7")"
tintory --palette --format rgb
check "--palette --format rgb" test "$(head -n 2 "$scratch/out")" = \
    "$(listed "rgb(58, 123, 200)	Brand blue" "rgb(1, 2, 3)	Rosé ☕  café")"
tintory --palette --format GPL
check "--palette --format gpl is the file" cmp -s "$scratch/out" "$palette"
check "the file keeps its title" grep -qx "Name: Site" "$palette"
tintory --palette --format css
check "--palette --format css" test "$(head -n 4 "$scratch/out")" = \
    "$(listed ":root {" "  --brand-blue: #3A7BC8;" "  --rosé-☕-café: #010203;" "  --color-3: #FF0000;")"
check "nothing is left beside the file" test "$(ls -A "$data/tintory")" = palette.gpl

# Refused texts keep nothing; with -, the readable lines are kept.
before=$(cat "$palette")
tintory --keep nope
check "a refused text ends with 2" test "$status" -eq 2
check "it is said as --convert says it" test "$(head -n 1 "$scratch/err")" = \
    "tintory: 'nope' is not a color."
check "nothing of it is kept" test "$(cat "$palette")" = "$before"
tintory --keep '#3A7BC880'
check "a colour with transparency is refused with 2" test "$status" -eq 2
printf '%s\n' white nope black | tintory --keep -
check "--keep - with a wrong line ends with 2" test "$status" -eq 2
check "the line is said with its number" grep -qx "tintory: line 2: 'nope' is not a color." \
    "$scratch/err"
tintory --palette
check "the readable lines are kept" test "$(tail -n 2 "$scratch/out")" = "$(listed "#FFFFFF" "#000000")"
for wrong in "--keep red --print" "--keep red --format rgb" "--palette --web-safe" \
    "--palette --format cmyk" "--print --format gpl" "--keep red --keep blue"; do
    # shellcheck disable=SC2086 # options and their values, split on purpose
    tintory $wrong
    check "'$wrong' is refused with 2" test "$status" -eq 2
done

# Twenty --keep at once: each keeps its colour.
rm -rf "$data"
pids=()
for i in $(seq 1 20); do
    env -u DISPLAY XDG_DATA_HOME=$data "$program" --keep "rgb($i, 0, 0)" &
    pids+=($!)
done
all_succeeded=true
for pid in "${pids[@]}"; do
    wait "$pid" || all_succeeded=false
done
check "twenty --keep at once all succeed" $all_succeeded
tintory --palette
check "all twenty colours are kept" test "$(sort "$scratch/out")" = \
    "$(for i in $(seq 1 20); do printf '#%02X0000\n' "$i"; done | sort)"

# Killed at random instants while keeping: the palette is always whole and holds every
# colour whose --keep reported success. It holds 20,000 colours first, so that a change
# takes a while to write and some kills land in the middle of it; the instants are spread
# over the time one --keep takes here.
rm -rf "$data"
for i in $(seq 0 19999); do
    printf 'rgb(%d, %d, 7)\n' $((i % 256)) $((i / 256))
done | tintory --keep -
check "20,000 colours are kept in one go" test "$status" -eq 0
microseconds() { echo $(($(date +%s%N) / 1000)); }
start=$(microseconds)
tintory --keep '#000001'
took=$(($(microseconds) - start))
kept=('#000001')
whole=true
for i in $(seq 1 40); do
    colour=$(printf '#%02X%02XFF' "$i" "$((RANDOM % 256))")
    env -u DISPLAY XDG_DATA_HOME=$data "$program" --keep "$colour" 2>/dev/null &
    pid=$!
    delay=$((took * 13 / 10 * RANDOM / 32767))
    sleep "$(printf '%d.%06d' $((delay / 1000000)) $((delay % 1000000)))"
    kill -KILL "$pid" 2>/dev/null
    { wait "$pid" && kept+=("$colour"); } 2>/dev/null
    tintory --palette
    [ "$status" -eq 0 ] || { whole=false; cat "$scratch/err"; break; }
    for colour in "${kept[@]}"; do
        grep -qx "$colour" "$scratch/out" || { whole=false; echo "lost $colour"; }
    done
    [ "$(lines "$scratch/out")" -ge $((20000 + ${#kept[@]})) ] || whole=false
done
check "after each kill the palette reads whole, every colour kept" $whole
echo "killed while keeping: $((${#kept[@]} - 1)) of 40 reported success first"
tintory --keep white
check "a keep after the kills succeeds" test "$status" -eq 0
# Whatever the program said when it did not, for the log.
[ "$status" -eq 0 ] || { cat "$scratch/err"; ls -la "$data/tintory"; }

# A file that is not a palette: its bytes stay, and the one line names it.
for broken in 'not UTF-8|GIMP Palette\n1 2 3 caf\xe9\n' 'no header|my notes\n#3a7bc8\n' \
    'a line not understood|GIMP Palette\n1 2 3 a\nthree 4 5\n'; do
    what=${broken%%|*}
    printf "${broken#*|}" >"$palette"
    cp "$palette" "$scratch/broken"
    for asked in "--keep red" "--palette"; do
        # shellcheck disable=SC2086 # options and their values, split on purpose
        tintory $asked
        check "$asked on a file $what ends with 1" test "$status" -eq 1
        check "$asked on a file $what says one line" test "$(lines "$scratch/err")" -eq 1
        check "$asked on a file $what names it" grep -qF "$palette" "$scratch/err"
        check "$asked on a file $what leaves its bytes" cmp -s "$palette" "$scratch/broken"
    done
done
printf 'red\n' | tintory --keep -
check "--keep - on a broken file ends with 1" test "$status" -eq 1
check "the folder holds the broken file alone" test "$(ls -A "$data/tintory")" = palette.gpl

# A folder that cannot be written, even by the super-user: with the power to override
# permissions dropped.
without_override=()
if [ "$(id -u)" -eq 0 ]; then
    without_override=(setpriv --bounding-set -dac_override,-dac_read_search)
fi
read_only() {
    env -u DISPLAY -u LANGUAGE LANG=C.UTF-8 XDG_DATA_HOME=$1 "${without_override[@]}" \
        "$program" "${@:2}" >"$scratch/out" 2>"$scratch/err"
    status=$?
}
rm -rf "$data"
tintory --keep '#123456'
chmod a-w "$data/tintory"
read_only "$data" --keep red
check "a read-only folder ends with 1" test "$status" -eq 1
check "it says one line" test "$(lines "$scratch/err")" -eq 1
check "the line names the file" grep -qF "$palette" "$scratch/err"
chmod u+w "$data/tintory"
tintory --palette
check "the palette is as it was" test "$(cat "$scratch/out")" = "#123456"
chmod a-w "$data"
read_only "$data/deeper" --keep red
check "a folder that cannot be made ends with 1" test "$status" -eq 1
check "it says one line naming it" grep -qF "$data/deeper/tintory" "$scratch/err"
chmod u+w "$data"

report "palette from the command line"
