#!/usr/bin/env bash
# Starts the game: in a window when a display exists, otherwise a short headless autoplay with a summary.
set -euo pipefail
exe=$1; shift
if [ $# -gt 0 ]; then
  exec "$exe" "$@"
fi
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$exe"
fi
exec "$exe" --headless --autoplay --levels 3
