#!/usr/bin/env bash
# Runs the benchmarks (not part of `make test`).
set -euo pipefail
build="$1"
source "$(dirname "$0")/offscreen-env.sh"
for b in "$build"/bench/bench_*; do
  [ -f "$b" ] && [ -x "$b" ] && "$b"
done
