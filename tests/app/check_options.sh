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
    for option in "--colour, --color <COLOR>" --web-safe --print "--format <FORM>" --pick --copy; do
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
    check "the refusal names '$wrong'" grep -q "^tintory: .*'${wrong#--}'" "$scratch/err"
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
an unknown option|'bogus'|--bogus
an unknown option after Qt's|'bogus'|-style Fusion -reverse --bogus
a value that is no color|'nope'|--colour nope --print
an option without its value|'--colou\?r'|--color
a form --format does not know|'cmyk'|--print --format cmyk
--copy without --pick|--copy|--copy
--colour with --pick|--color|--pick --colour red
EOF

# A refused value is answered with its option as it was typed, with one dash or two, and says
# what the option takes.
while IFS='|' read -r typed arguments; do
    # shellcheck disable=SC2086 # options and their values, split on purpose
    run "$program" $arguments
    check "the refusal of $arguments names $typed as typed" \
        grep -q -- "^tintory: '.*' is not a .*: $typed takes" <(head -n1 "$scratch/err")
done <<'EOF'
--colour|--colour nope
--color|--print --color=nope
-colour|--colour red -colour nope
-format|-format cmyk --print
EOF
run "$program" --colour ""
check "an empty color is refused, named, with its option" \
    grep -q -- "^tintory: '' is not a color: --colour takes" "$scratch/err"
check "the three numbers stand out as one form" grep -q 'three numbers "r, g, b"' "$scratch/err"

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
