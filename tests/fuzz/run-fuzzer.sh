#!/usr/bin/env bash
# Runs one fuzzer for a bounded time on a scratch copy of its seed corpus and
# reports how many inputs it executed. Any finding fails the run.
#   run-fuzzer.sh FUZZER SEED_DIR SECONDS
set -euo pipefail
fuzzer=$1 seeds=$2 seconds=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/corpus"
cd "$work"
# Lower priority: the fuzzers share the machine with the Wine sessions.
nice -n 10 "$fuzzer" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$work/" "$work/corpus" "$seeds" \
    >"$work/log" 2>&1 || { cat "$work/log"; exit 1; }
runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/log")
echo "$(basename "$fuzzer"): $runs inputs in ${seconds}s, no finding"
