#!/usr/bin/env bash
# Installs the program into a scratch prefix, checks that every file lands where a Linux
# desktop looks for it, that the desktop entry and the metainfo file are valid and carry
# every language the program speaks, that the scalable icon draws, that the shell's
# completion offers the options and that the manual page reads whole at 80 columns; that no
# installed file names the build or source tree, and that the installed program, run on a
# private X display by the keeper's test, starts the keeper installed beside it. Exits with 77
# (skipped) when a validator, the SVG renderer, man, Xvfb or xclip is missing.
# Usage: check_install.sh BUILD_DIRECTORY APP_ID SOURCE_DIRECTORY TEST_KEEPER
set -euo pipefail
build=$1
id=$2
source_tree=$3
test_keeper=$4
for tool in desktop-file-validate appstreamcli rsvg-convert man Xvfb xclip; do
    command -v "$tool" >/dev/null ||
        { echo "SKIPPED: $tool is not installed (scripts/test installs it)"; exit 77; }
done
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
prefix=$stage/usr
cmake --install "$build" --prefix "$prefix" >/dev/null

source "$(dirname "$0")/../support/checks.sh"
# Silence is the validators' pass: hints and warnings count as failures too.
silent() {
    local output
    output=$("$@" 2>&1) || { echo "$output"; return 1; }
    [ -z "$output" ] || { echo "$output"; return 1; }
}
# appstreamcli's pass is its one success line; any issue, down to a pedantic one, fails.
appstream_silent() {
    local output
    output=$(appstreamcli validate --no-net --pedantic "$1" 2>&1) || { echo "$output"; return 1; }
    [ "$(grep -cvx '.*Validation was successful\.' <<<"$output")" -eq 0 ] ||
        { echo "$output"; return 1; }
}
png_size() { # width x height from the PNG header
    od -An -tu1 -j16 -N8 "$1" | awk '{ print $3 * 256 + $4 "x" $7 * 256 + $8 }'
}

entry=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
check "the program is in bin" test -x "$prefix/bin/tintory"
check "the clipboard keeper is in libexec/tintory" test -x "$prefix/libexec/tintory/tintory-keeper"
# A library search path in a program (RUNPATH or RPATH) would have it load libraries from its
# own folder, or from the current one, before the system's.
no_search_path() { ! readelf -d "$1" | grep -Eq '\((RUNPATH|RPATH)\)'; }
for installed in "$prefix/bin/tintory" "$prefix/libexec/tintory/tintory-keeper"; do
    check "$(basename "$installed") names no library search path" no_search_path "$installed"
done
# Nothing installed may lean on the build: no path of the build tree or of the sources in any
# file, so that the install runs the same once the build is gone, and what runs is only what
# was installed. A program's debug sections name the folders it was compiled in, for a
# debugger (a package strips them into a debug package of their own); the rest may not. The
# sanitizer build's programs name their source files for its reports, as debug sections do:
# the name of a source file is no path a program runs or reads.
names_no_build_path() {
    local file=$1 read=$1
    if [ "$(od -An -tx1 -N4 "$file" | tr -d ' ')" = 7f454c46 ]; then
        read=$stage/without-debug
        objcopy --strip-debug "$file" "$read"
    fi
    local named
    named=$(strings -a "$read" |
        grep -F -e "$(realpath "$build")" -e "$(realpath "$source_tree")" |
        grep -vE '\.(cpp|h)$' || true)
    [ -z "$named" ] || { echo "$named"; return 1; }
}
while IFS= read -r -d '' installed; do
    check "${installed#"$prefix"/} names no path of the build or the sources" \
        names_no_build_path "$installed"
done < <(find "$prefix" -type f -print0)
# Found from the program's own folder, wherever the install is.
installed_keeper_starts() {
    local output
    output=$(TINTORY_INSTALLED_PREFIX=$prefix "$test_keeper" installedProgramStartsItsOwnKeeper 2>&1) &&
        grep -q "^PASS   : TestKeeper::installedProgramStartsItsOwnKeeper()" <<<"$output" ||
        { echo "$output"; return 1; }
}
check "the installed program, at Exit, starts the keeper installed beside it" installed_keeper_starts
check "the desktop entry is in share/applications" test -f "$entry"
check "the metainfo file is in share/metainfo" test -f "$metainfo"
for size in 16 32 64 128 256; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
    check "a ${size}-pixel icon is in the hicolor theme" test -f "$icon"
    check "the ${size}-pixel icon is ${size}x${size}" test "$(png_size "$icon")" = "${size}x${size}"
done
svg=$prefix/share/icons/hicolor/scalable/apps/$id.svg
check "the scalable icon is in the hicolor theme" test -f "$svg"
check "the scalable icon draws at 256 pixels" rsvg-convert -w 256 -h 256 -o "$stage/svg.png" "$svg"
check "its drawing is 256x256" test "$(png_size "$stage/svg.png")" = "256x256"
check "the desktop entry runs the installed program" grep -qx "Exec=tintory" "$entry"
check "the desktop entry names the installed icon" grep -qx "Icon=$id" "$entry"
check "the manual page is in share/man/man1" test -f "$prefix/share/man/man1/tintory.1"
completion=$prefix/share/bash-completion/completions/tintory
check "the bash completion is in share/bash-completion/completions" test -f "$completion"
# What the completion offers after the words typed so far, the last one being completed.
offered() {
    bash -c 'source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _tintory
             echo "${COMPREPLY[*]}"' completion "$completion" tintory "$@"
}
check "the completion offers the options" test "$(offered --p)" = "--print --pick --palette"
check "the completion offers the forms" test "$(offered --print --format "")" = "hex rgb hsl oklch"
check "the completion offers the color names" test "$(offered --colour nav)" = "navajowhite navy"
check "the completion offers CSS's names" test "$(offered --colour rebecca)" = "rebeccapurple"
check "the completion offers --contrast and --convert" \
    test "$(offered --con)" = "--contrast --convert"
check "the completion offers names for --contrast's text" \
    test "$(offered --contrast nav)" = "navajowhite navy"
check "and for its background" test "$(offered --contrast navy yellowg)" = "yellowgreen"
check "and options after both" test "$(offered --contrast navy yellow --web)" = "--web-safe"
check "the completion offers names for --convert" test "$(offered --convert cornf)" = "cornflowerblue"
check "and - for standard input" test "$(offered --convert -)" = "-"
check "and options after it" test "$(offered --convert - --form)" = "--format"
check "the completion offers names and - for --keep" test "$(offered --keep -)" = "-"
check "and the names" test "$(offered --keep tom)" = "tomato"
check "the completion offers gpl and css with --palette" \
    test "$(offered --palette --format "")" = "hex rgb hsl oklch gpl css"
check "the metainfo file launches the desktop entry" \
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo"
# action_has PATTERN: whether the desktop entry's action to pick a color has such a line.
action_has() { sed -n '/^\[Desktop Action pick\]/,$p' "$entry" | grep -q "$1"; }
# Every language the program speaks names and describes it on the desktop too.
while read -r language; do
    for key in Name GenericName Comment Keywords; do
        check "the desktop entry has its $key in $language" grep -q "^$key\[$language\]=." "$entry"
    done
    check "the desktop entry's action has its name in $language" \
        action_has "^Name\[$language\]=."
    for element in name summary p li; do
        check "the metainfo file has its $element in $language" \
            grep -q "<$element xml:lang=\"$language\">" "$metainfo"
    done
done <"$(dirname "$0")/../../translations/desktop/LINGUAS"
check "the desktop entry's action picks a color onto the clipboard" \
    action_has "^Exec=tintory --pick --copy$"
check "desktop-file-validate accepts the desktop entry" silent desktop-file-validate "$entry"
check "appstreamcli accepts the metainfo file, pedantic hints and all" \
    appstream_silent "$metainfo"

# The manual page as man shows it in a terminal 80 columns wide, bold kept as overstrikes:
# no word is hyphenated, and no bold name (a command, an option, a value) is broken across
# two lines, as either would change what a reader types.
manual=$(LC_ALL=C.UTF-8 MANWIDTH=80 MAN_KEEP_FORMATTING=1 \
    man -l "$prefix/share/man/man1/tintory.1")
not_in_manual() { ! perl -CS -0777 -ne "exit(/$1/m ? 0 : 1)" <<<"$manual"; }
check "the manual at 80 columns hyphenates no word" \
    not_in_manual '\x{2010}(?:\x08\x{2010})?[ \t]*$'
check "the manual at 80 columns keeps every bold name on one line" \
    not_in_manual '^[ \t]+\S.*(.)\x08\1[ \t]*\n[ \t]*(.)\x08\2'

report "install"
