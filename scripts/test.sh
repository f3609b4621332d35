#!/usr/bin/env bash
# Runs every test offscreen with a private runtime folder; each test may take TEST_TIMEOUT seconds
# (300 unless set).
set -euo pipefail
build="$1"
source "$(dirname "$0")/offscreen-env.sh"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" --timeout "${TEST_TIMEOUT:-300}"
