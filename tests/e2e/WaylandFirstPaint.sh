#!/usr/bin/env bash
# Starts the built game on Qt's Wayland platform (run it under with-weston)
# and checks that it gets as far as painting the board: the game prints
# "first-paint <microseconds>" after the board's first paint and quits.
# Usage: WaylandFirstPaint.sh <talvo executable>
set -euo pipefail
talvo=$1

[[ "${QT_QPA_PLATFORM:-}" == wayland && -n "${WAYLAND_DISPLAY:-}" ]] ||
    { echo "run this under with-weston" >&2; exit 1; }
output=$(TALVO_EXIT_AFTER_FIRST_PAINT=1 timeout 60 "$talvo")
echo "$output"
grep -Eq '^first-paint [0-9]+$' <<<"$output" || { echo "the board was never painted" >&2; exit 1; }
