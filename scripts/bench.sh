#!/usr/bin/env bash
# Runs the benchmarks (not part of `make test`).
set -euo pipefail
build="$1"
source "$(dirname "$0")/offscreen-env.sh"
for b in "$build"/bench/bench_*; do
  # Only the programs: the build also leaves bench_*_autogen folders here.
  if [ -f "$b" ] && [ -x "$b" ]; then
    "$b"
  fi
done
