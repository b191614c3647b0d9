#!/usr/bin/env bash
# Adds up the match wins of several lajota-sim summaries (runs with different
# seeds side by side) and prints each pair's and seat's share with its 95 %
# Wilson interval. The counts come back from the shares printed to a tenth of
# a per cent, which is exact for runs of up to 1,000 matches.
#   scripts/combine_sim_runs.sh RUN1.txt RUN2.txt ...
set -euo pipefail
if (($# == 0)); then
    echo "usage: $0 SUMMARY..." >&2
    exit 2
fi
awk '
function wilson(k, n, sign,   p, z, centre, half) {
    z = 1.959964; p = k / n
    centre = (p + z * z / (2 * n)) / (1 + z * z / n)
    half = z * sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / (1 + z * z / n)
    return 100 * (centre + sign * half)
}
function line(name, k, n) {
    printf "%s %.1f %% [%.1f, %.1f] (%d of %d)\n", name, 100 * k / n, wilson(k, n, -1), wilson(k, n, 1), k, n
}
/^matches:/ { n = $2; total += n }
/^match wins per seat/ {
    for (i = 1; i <= NF; ++i) if ($i ~ /^[0-3]$/ && $(i + 2) == "%") seat[$i] += int($(i + 1) * n / 100 + 0.5)
}
/^match wins per pair/ {
    for (i = 1; i <= NF; ++i) if ($i ~ /^[0-3]\+[0-3]$/) pair[$i] += int($(i + 1) * n / 100 + 0.5)
}
END {
    if (total == 0) { print "no summary found" > "/dev/stderr"; exit 1 }
    printf "matches: %d\n", total
    for (s = 0; s < 4; ++s) if (s in seat) line("seat " s, seat[s], total)
    if ("0+2" in pair) { line("pair 0+2", pair["0+2"], total); line("pair 1+3", pair["1+3"], total) }
}' "$@"
