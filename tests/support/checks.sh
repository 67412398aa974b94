# Counted checks for the shell tests, and their scratch space; sourced by them.
#   check "what it checks" COMMAND ARGS...   runs the command; a failure prints what it checked
#   report NAME                              prints the counts; fails when any check failed
passed=0
failed=0
check() {
    local what=$1
    shift
    if "$@"; then
        passed=$((passed + 1))
    else
        echo "FAIL: $what"
        failed=$((failed + 1))
    fi
}
report() {
    echo "$1: $passed passed, $failed failed"
    [ "$failed" -eq 0 ]
}

# Scratch space and programs in the background that end with the script:
#   use_scratch                              makes a private folder, $scratch, removed on exit
#   background COMMAND ARGS...               starts the command ($! is its pid); ended on exit
background_pids=()
use_scratch() {
    scratch=$(mktemp -d)
    trap end_script EXIT
}
background() {
    "$@" &
    background_pids+=($!)
}
end_script() {
    for pid in "${background_pids[@]}"; do
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
    rm -rf "$scratch"
}
