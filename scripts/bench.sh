#!/usr/bin/env bash
# Runs the benchmarks (not part of `make test`).
set -euo pipefail
build="$1"
export QT_QPA_PLATFORM=offscreen
XDG_RUNTIME_DIR="$(mktemp -d)"
export XDG_RUNTIME_DIR
chmod 700 "$XDG_RUNTIME_DIR"
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
for b in "$build"/bench/bench_*; do
  [ -x "$b" ] && "$b"
done
