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
# Each value and option stands isolated, so that a terminal that orders the line from the
# right keeps it whole.
fsi=$'\u2068' pdi=$'\u2069'
check "it is said in Arabic, the value as given" \
    has err "tintory: «${fsi}xyz${pdi}» ليس تنسيقًا: يقبل ${fsi}--format${pdi}"
check "the advice is Arabic" has err "جرّب «tintory --help» لعرض الخيارات."

run de --bogus
check "an unknown option in German ends with 2" test "$status" -eq 2
check "it is said in German, the option as typed" has err "tintory: Unbekannte Option „--bogus“."

# A colour refused says why in the language, in the words a paste in the window uses too.
run de --colour '#3A7BC880'
check "a colour with transparency is refused in German" \
    has err "tintory: „#3A7BC880“ hat Transparenz (Alpha 0.5); Farben sind hier deckend."
run ja --convert - <<<'border-color: red blue'
check "a line of two colours is refused in Japanese" \
    has err "tintory: 1 行目: 「border-color: red blue」には複数の色が含まれています。色を 1 つだけ指定してください。"

run ja
check "with no display the Japanese message is one line" test "$(wc -l <"$scratch/err")" -eq 1
check "it is Japanese" has err "tintory: ディスプレイが見つかりません"

# With no catalogue for the language, and in the C locale, every text is as written.
for language in eo C; do
    run "$language" --help
    check "--help with LANGUAGE=$language is English" has out "Usage: tintory [options]"
    check "its descriptions are English with LANGUAGE=$language" has out "Show this help and exit."
done

# As gettext has it, LANGUAGE counts only when the messages locale is not C or POSIX.
# in_locale VARIABLE=VALUE...: --help, German asked for by LANGUAGE, in that locale.
in_locale() {
    XDG_RUNTIME_DIR=$scratch LANGUAGE=de \
        env -u LC_ALL -u LC_MESSAGES -u LANG -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET \
        -u QT_QPA_PLATFORM "$@" "$program" --help >"$scratch/out" 2>"$scratch/err"
}
while IFS='|' read -r what language settings; do
    # shellcheck disable=SC2086 # the settings are words of their own
    in_locale $settings
    if [ "$language" = English ]; then
        check "LANGUAGE=de with $what gives English" has out "Usage: tintory [options]"
    else
        check "LANGUAGE=de with $what gives German" has out "Aufruf: tintory [Optionen]"
    fi
done <<'END'
LC_ALL=C|English|LC_ALL=C LANG=de_DE.UTF-8
LC_ALL=POSIX|English|LC_ALL=POSIX
LC_MESSAGES=C|English|LC_MESSAGES=C LANG=de_DE.UTF-8
no locale at all|English|
LANG=C.UTF-8|German|LANG=C.UTF-8
LC_ALL=fr_FR.UTF-8|German|LC_ALL=fr_FR.UTF-8
END

# --help fits a terminal of 80 columns in every language, a wide character taking two, and
# keeps each colour form on one line.
for language in en de fr es pt_BR ja zh_CN ar; do
    run "$language" --help
    widest=$(python3 -c '
import sys, unicodedata
def width(line):
    return sum(0 if unicodedata.category(c) in ("Mn", "Me", "Cf") else
               2 if unicodedata.east_asian_width(c) in ("W", "F") else 1 for c in line)
print(max(width(line) for line in open(sys.argv[1], encoding="utf-8").read().splitlines()))
' "$scratch/out")
    check "--help in $language is at most 80 columns wide ($widest)" test "$widest" -le 80
    for form in 'rgb(r, g, b)' 'hsl(h, s%, l%)' 'oklch(l% c h)'; do
        check "--help in $language keeps $form on one line" has out "$form"
    done
    check "--help in $language keeps each <value name> on one line" \
        awk '{ if (gsub(/</, "<") != gsub(/>/, ">")) exit 1 }' "$scratch/out"
done

# Every language names an option's values in its own words, and the description names the
# value as the option's line does: in capitals, or where the script has none, in its angle
# brackets.
while IFS='|' read -r language colour values named; do
    run "$language" --help
    check "--help in $language names --colour's value in its words" \
        has out "--colour, --color <$colour>"
    check "--help in $language names --contrast's values in its words" has out "--contrast <$values>"
    check "--help in $language's description names the value as the option does" \
        test "$(grep -oF -- "$named" "$scratch/out" | wc -l)" -ge 2
done <<'END'
de|FARBE|TEXT> <HINTERGRUND|FARBE
fr|COULEUR|TEXTE> <FOND|COULEUR
es|COLOR|TEXTO> <FONDO|COLOR
pt_BR|COR|TEXTO> <FUNDO|COR
ja|色|テキスト> <背景|<色>
zh_CN|颜色|文本> <背景|<颜色>
ar|لون|نص> <خلفية|<لون>
END

# --contrast: the ratio's and the Lc lines stay as scripts read them; the levels', the
# nearest and the seen lines are in the user's language, their codes and figures as they are,
# and in the C locale as written.
run de --contrast '#777777' white
check "--contrast in German still ends with 1" test "$status" -eq 1
check "its first line is the ratio alone" test "$(head -n 1 "$scratch/out")" = "4.47:1"
check "the levels' line is German" has out "erreicht: AA großer Text, Nicht-Text"
check "the Lc line is fixed" has out "Lc 71.1"
check "the nearest line is German, its code kept" has out "nächste: #767676 erreicht AA normaler Text"
check "the nearest AAA line is German" has out "nächste AAA: #595959 erreicht AAA normaler Text"
run de --contrast 'rgba(0,0,0,0.6)' white
check "the seen line is German, its codes and alpha kept" \
    has out "gesehen: #666666, #000000 mit Alpha 0.6 über #FFFFFF"
XDG_RUNTIME_DIR=$scratch LANGUAGE=de LC_ALL=C "$program" --contrast '#777777' white >"$scratch/out"
check "in the C locale the nearest line is English" has out "nearest: #767676 reaches AA normal text"

report "commandline in other languages"
