#!/usr/bin/env bash
# Times a program from its start to its first visible window, on the X display
# in $DISPLAY (run it under xvfb-run). Alternates the programs given, RUNS times
# each, and prints each program's median in milliseconds.
#   scripts/time_to_first_window.sh RUNS "PROGRAM ARGS" ["PROGRAM ARGS" ...]
set -euo pipefail
if (($# < 2)); then
    echo "usage: $0 RUNS \"PROGRAM ARGS\"..." >&2
    exit 2
fi
runs=$1
shift
declare -A times
for ((run = 0; run < runs; ++run)); do
    for program in "$@"; do
        start=$(date +%s%N)
        # shellcheck disable=SC2086 # the program's words are meant to split
        $program >/dev/null 2>&1 &
        pid=$!
        until xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; do
            if ! kill -0 "$pid" 2>/dev/null; then
                echo "$program ended before showing a window" >&2
                exit 1
            fi
        done
        end=$(date +%s%N)
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
        times[$program]+="$(((end - start) / 1000)) "
    done
done
for program in "$@"; do
    median=$(tr ' ' '\n' <<<"${times[$program]}" | grep . | sort -n | awk '{v[NR] = $1} END {print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) / 1000}')
    echo "$program: median $median ms over $runs runs"
done
