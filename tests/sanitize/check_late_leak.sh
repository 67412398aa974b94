#!/usr/bin/env bash
# A leak made as a library unloads, after the program's own early check, is still reported by
# the sanitizer's check at the very end, and fails the program.
# Usage: check_late_leak.sh PROGRAM
set -uo pipefail
program=$1
source "$(dirname "$0")/../support/checks.sh"
use_scratch

"$program" 2>"$scratch/err"
status=$?
# 2 is the program's own: it could not load the library.
check "the program fails on the late leak (it ended with $status)" \
    test "$status" -ne 0 -a "$status" -ne 2
check "the report names the 16 bytes lost" \
    grep -q "Direct leak of 16 byte(s) in 1 object(s)" "$scratch/err"
check "the report shows where they were lost" grep -q "loseABufferOnUnload" "$scratch/err"
[ "$failed" -eq 0 ] || cat "$scratch/err"
report "late_leak"
