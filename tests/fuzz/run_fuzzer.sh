#!/usr/bin/env bash
# Seeds a fuzzer's corpus, then fuzzes for a fixed time: a minute under ZINTRA_SOAK=1, a few seconds
# otherwise (ZINTRA_FUZZ_SECONDS overrides both). The corpus grows across runs; findings are kept
# beside it and fail the test.
set -euo pipefail
fuzzer=$1
work=$2
if [ -n "${ZINTRA_FUZZ_SECONDS:-}" ]; then
  seconds=$ZINTRA_FUZZ_SECONDS
elif [ "${ZINTRA_SOAK:-}" = 1 ]; then
  seconds=60
else
  seconds=5
fi
rm -rf "$work/seeds"
mkdir -p "$work/seeds" "$work/corpus" "$work/findings"
ZINTRA_FUZZ_SEEDS="$work/seeds" "$fuzzer"
# Short reads and big pictures are what the readers must refuse quickly: ten seconds on one input is a hang.
exec "$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
  -artifact_prefix="$work/findings/" "$work/corpus" "$work/seeds"
