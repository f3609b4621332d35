#!/usr/bin/env bash
# Starts the program; without a display it runs on a virtual one.
set -euo pipefail
exe="$1"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: running the program on a virtual display (Xvfb)."
  exec xvfb-run -a "$exe"
fi
exec "$exe"
