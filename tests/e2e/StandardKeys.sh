#!/usr/bin/env bash
# The keys of the built game in a real X server: H blinks a hint and puts
# the board back, F1 opens the help window and Escape closes it, Ctrl+I
# opens a box that Enter closes, and after each window the keys reach the
# game again; Ctrl+Q ends it.
# Usage: StandardKeys.sh <talvo> [directory for a failure screenshot]
# Run it under xvfb-run, with or without a window manager.
set -euo pipefail

talvo=$1
out=${2:-.}
source "$(dirname "$0")/ScreenDriver.sh" StandardKeys "$out"

unchanged() { [[ "$(board_sum)" == "$dealt" ]]; }
open_box() { [[ -n "$(window_titled TALVO "$WINDOW")" ]]; }
no_box() { [[ -z "$(window_titled TALVO "$WINDOW")" ]]; }
help_open() { [[ -n "$(window_titled "Talvo Help")" ]]; }
help_closed() { [[ -z "$(window_titled "Talvo Help")" ]]; }

"$talvo" --level 5 --seed 3 &
pid=$!

wait_for_board_at_rest
dealt=$(board_sum)

# A screenshot may fall between two flashes of the blink, so H may need
# pressing again. Another H cancels a search still running, so each press
# first gets the time the search may take (5 s); once a plan is found, a
# later H shows it at once.
blinked=false deadline=$((SECONDS + 30))
until $blinked; do
    ((SECONDS < deadline)) || fail "timed out waiting for the hint's blink"
    key h
    press_end=$((SECONDS + 6))
    while ((SECONDS < press_end)); do
        screenshot && changed && { blinked=true; break; }
    done
done
wait_for_screen 10 "the board after the blink" unchanged
echo "H blinked a hint and put the board back"

key F1
wait_for_screen 10 "the help window" help_open
help=$(window_titled "Talvo Help")
timeout 10 xdotool windowfocus --sync "$help" || true
key Escape
wait_for_screen 10 "the help window to close" help_closed
echo "F1 opened the help window, Escape closed it"

key ctrl+i
wait_for_screen 10 "the Ctrl+I box" open_box
key Return
wait_for_screen 10 "the Ctrl+I box to close" no_box
echo "Ctrl+I showed the deal, Enter closed the box"

key ctrl+q
expect_game_end "on Ctrl+Q"
echo "Ctrl+Q ended the game"
