#!/usr/bin/env bash
# Runs every test offscreen with a private runtime folder.
set -euo pipefail
build="$1"
source "$(dirname "$0")/offscreen-env.sh"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" --timeout 300
