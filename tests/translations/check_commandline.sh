#!/usr/bin/env bash
# The command line in the user's language: --help, its headings and a refused option speak
# it, while the option names, the colour forms and the exit statuses stay as they are. Runs
# with no display, as a terminal user without a desktop does.
# Usage: check_commandline.sh PROGRAM
set -uo pipefail
program=$1
source "$(dirname "$0")/../support/checks.sh"
use_scratch

# run LANGUAGE ARGUMENTS...: runs the program in that language; keeps status, output, errors.
run() {
    local language=$1
    shift
    XDG_RUNTIME_DIR=$scratch LANGUAGE=$language LANG=C.UTF-8 \
        env -u LC_ALL -u LC_MESSAGES -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET \
        -u QT_QPA_PLATFORM \
        "$program" "$@" >"$scratch/out" 2>"$scratch/err"
    status=$?
}
has() { grep -qF -- "$2" "$scratch/$1"; }
# has_flowing FILE TEXT: as has, wherever --help happens to wrap the text's lines.
has_flowing() { tr -s ' \n' ' ' <"$scratch/$1" | grep -qF -- "$2"; }

run de --help
check "--help in German answers with 0" test "$status" -eq 0
check "its usage line is German" has out "Aufruf: tintory [Optionen]"
check "its options heading is German" has out "Optionen:"
check "an option's description is German" has out "Diese Hilfe zeigen und beenden."
check "the option names stay" has out "--colour, --color <FARBE>"
check "the colour forms stay" has_flowing out "hex (#RRGGBB), rgb (rgb(r, g, b))"
check "the exit statuses are German" has out "Rückgabewert: 0"

run ar --format xyz --pick
check "a refused value in Arabic ends with 2" test "$status" -eq 2
check "it is said in Arabic, the value as given" has err "tintory: «xyz» ليس تنسيقًا: يقبل --format"
check "the advice is Arabic" has err "جرّب «tintory --help» لعرض الخيارات."

run de --bogus
check "an unknown option in German ends with 2" test "$status" -eq 2
check "it is said in German, the option as typed" has err "tintory: Unbekannte Option „--bogus“."

run ja
check "with no display the Japanese message is one line" test "$(wc -l <"$scratch/err")" -eq 1
check "it is Japanese" has err "tintory: ディスプレイが見つかりません"

# With no catalogue for the language, and in the C locale, every text is as written.
for language in eo C; do
    run "$language" --help
    check "--help with LANGUAGE=$language is English" has out "Usage: tintory [options]"
    check "its descriptions are English with LANGUAGE=$language" has out "Show this help and exit."
done

report "commandline in other languages"
