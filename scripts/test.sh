#!/usr/bin/env bash
# Runs every test offscreen with a private runtime folder.
set -euo pipefail
build="$1"
export QT_QPA_PLATFORM=offscreen
XDG_RUNTIME_DIR="$(mktemp -d)"
export XDG_RUNTIME_DIR
chmod 700 "$XDG_RUNTIME_DIR"
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" --timeout 300
