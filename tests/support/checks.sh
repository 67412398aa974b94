# Counted checks for the shell tests; sourced by them.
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
