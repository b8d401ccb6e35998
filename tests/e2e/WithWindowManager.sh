#!/usr/bin/env bash
# Runs a real-window test under twm, a small window manager that places new
# windows by itself and gives the focus to the window under the pointer.
# Usage: WithWindowManager.sh <talvo> <build directory> <twm> <script> [argument...]
# (the first two, which every real-window test is given, are not used: the
# script is given its own).
set -euo pipefail

twm=$3
shift 3
rc=$(mktemp)
trap 'rm -f "$rc"; [[ -n "${wm:-}" ]] && kill "$wm" 2>/dev/null || true' EXIT
printf 'RandomPlacement\nUsePPosition "on"\nNoTitleFocus\n' >"$rc"
"$twm" -f "$rc" >/dev/null 2>&1 &
wm=$!
sleep 1
"$@"
