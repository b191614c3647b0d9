#!/usr/bin/env bash
# Compares the JSON logs of two lajota-sim builds over every rule combination
# and both human policies, seed by seed: the same games must give the same log.
#   scripts/compare_sim_logs.sh OLD_SIM NEW_SIM [MATCHES] [NEW_KINDS]
# NEW_KINDS, a comma list of event kinds that only the new build writes (for
# example prompt), leaves those lines of the new log out of the comparison.
# Exits 1 at the first run whose logs differ, showing where.
set -euo pipefail
old=$1
new=$2
matches=${3:-10}
newKinds=${4:-}
pattern='^$'
if [ -n "$newKinds" ]; then pattern="\"ev\":\"(${newKinds//,/|})\""; fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
runs=0
for tipoJogo in 1 2; do for tipoRegra in 1 2; do for tipoInicio in 1 2 3; do
for horario in True False; do for natural in True False; do for human in ladder random; do
    seed=$((runs * 7 + 11))
    runs=$((runs + 1))
    args=(--seed "$seed" --matches "$matches" --human "$human" TipoJogo=$tipoJogo
          TipoRegra=$tipoRegra TipoInicio=$tipoInicio SentidoHorario=$horario
          FecharSoNoNatural=$natural)
    "$old" "${args[@]}" --log >"$work/old.log"
    "$new" "${args[@]}" --log | { grep -Ev "$pattern" || true; } >"$work/new.log"
    if ! cmp -s "$work/old.log" "$work/new.log"; then
        echo "logs differ: ${args[*]}"
        diff "$work/old.log" "$work/new.log" | head -5
        exit 1
    fi
done; done; done; done; done; done
echo "$runs runs of $matches matches: identical logs"
