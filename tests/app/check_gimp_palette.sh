#!/usr/bin/env bash
# The palette and GIMP, each reading what the other wrote. GIMP itself, headless in batch mode
# with a private profile, first writes a palette with names; the program reads it as its own
# palette and keeps more colours in it; then GIMP lists that file's colours and names, which
# must be the program's own listing. Skipped (77) when GIMP is not installed.
# Usage: check_gimp_palette.sh PROGRAM
set -uo pipefail
program=$1
source "$(dirname "$0")/../support/checks.sh"
command -v gimp >/dev/null || {
    echo "gimp is not installed: skipped"
    exit 77
}
use_scratch

data=$scratch/data
palette=$data/tintory/palette.gpl
tintory() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u LANGUAGE LANG=C.UTF-8 XDG_DATA_HOME=$data \
        "$program" "$@" >"$scratch/out" 2>"$scratch/err"
    status=$?
}
# in_gimp PROFILE SCHEME...: runs GIMP without a window or a display on a profile of its own
# (which it makes), each Scheme expression a batch command, then quits it.
in_gimp() {
    local profile=$scratch/$1
    shift
    mkdir -p "$profile"/{palettes,gradients,brushes,patterns} "$scratch/home"
    local commands=()
    for expression in "$@" '(gimp-quit 0)'; do
        commands+=(-b "$expression")
    done
    env -u DISPLAY -u WAYLAND_DISPLAY HOME=$scratch/home XDG_CONFIG_HOME=$scratch/home/.config \
        XDG_CACHE_HOME=$scratch/home/.cache GIMP2_DIRECTORY=$profile \
        timeout 300 gimp -i -f "${commands[@]}" >"$scratch/gimp.log" 2>&1
}

# GIMP writes a palette: a name, a name beyond ASCII, no name.
in_gimp writer '(let ((palette (car (gimp-palette-new "Made by GIMP"))))
  (gimp-palette-add-entry palette "Brand blue" (list 58 123 200))
  (gimp-palette-add-entry palette "Rosé ☕ café" (list 255 99 71))
  (gimp-palette-add-entry palette "" (list 0 0 0)))'
check "GIMP ran" test $? -eq 0
written=$scratch/writer/palettes/Made-by-GIMP.gpl
check "GIMP wrote its palette" test -f "$written"

# The program takes it as its palette, reads its names, and keeps colours after them.
mkdir -p "$data/tintory"
cp "$written" "$palette"
tintory --palette
check "the program reads GIMP's palette" test "$status" -eq 0
check "with GIMP's colours and names" test "$(cat "$scratch/out")" = \
    "$(printf '#3A7BC8\tBrand blue\n#FF6347\tRosé ☕ café\n#000000')"
tintory --keep 'hsl(120 100% 25%)'
check "the program keeps a colour in it" test "$status" -eq 0
tintory --keep rebeccapurple
tintory --palette --format rgb
# GIMP lists a colour as (R G B) and names one without a name "Untitled".
expected=$(sed -E 's/^rgb\(([0-9]+), ([0-9]+), ([0-9]+)\)/(\1 \2 \3)/; /\t/!s/$/\tUntitled/' \
    "$scratch/out")

# GIMP reads the program's file back and lists each colour with its name.
title=$(sed -n 's/^Name: //p' "$palette")
mkdir -p "$scratch/reader/palettes"
cp "$palette" "$scratch/reader/palettes/"
listing=$scratch/listing
in_gimp reader "(let* ((palette \"$title\")
       (count (car (gimp-palette-get-info palette)))
       (port (open-output-file \"$listing\")))
  (let loop ((index 0))
    (if (< index count)
        (begin
          (display (car (gimp-palette-entry-get-color palette index)) port)
          (display \"\t\" port)
          (display (car (gimp-palette-entry-get-name palette index)) port)
          (newline port)
          (loop (+ index 1)))))
  (close-output-port port))"
check "GIMP ran again" test $? -eq 0
check "GIMP listed the palette" test -s "$listing"
check "GIMP lists the program's colours and names, in order" test "$(cat "$listing")" = "$expected"
echo "GIMP's listing of the palette '$title':"
cat "$listing"

report "palette read by GIMP"
