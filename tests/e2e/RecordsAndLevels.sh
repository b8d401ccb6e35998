#!/usr/bin/env bash
# The records in the built game in a real X server: level 1 solved with
# real clicks is remembered after Quit, --continue then starts level 2, and
# level 5 chosen in the Levels window (Ctrl+L) by the keyboard starts.
# Usage: RecordsAndLevels.sh <talvo executable> [directory for a failure screenshot]
# Run it under xvfb-run, with or without a window manager.
set -euo pipefail

talvo=$1
out=${2:-.}
source "$(dirname "$0")/ScreenDriver.sh" RecordsAndLevels "$out"

records=$XDG_DATA_HOME/talvo/records.json
level_two() { shows_layout 8:9 8:10 8:11 8:12 9:10 9:11; }
level_five() { shows_layout 9:9 9:11 10:9 10:10 10:11 11:10; }
levels_open() { [[ -n "$(window_titled Levels)" ]]; }

"$talvo" &
pid=$!
wait_for_board_at_rest
[[ ! -e $records ]] || fail "the start wrote the records"
click_cell 11 9
click_cell 11 11
find_window Solved
[[ -s $records ]] || fail "the solve was not written before the Solved window showed"
wait_for_screen 10 "the Solved window to be drawn" solved_drawn
click_solved_ok "$WX" "$WY"
wait_for_screen 10 "level 2's layout" level_two
key ctrl+q
expect_game_end "on Ctrl+Q"
echo "level 1 solved and written, the game quit"

"$talvo" --continue &
pid=$!
wait_for_board_at_rest
wait_for_screen 10 "level 2 after --continue" level_two
echo "--continue started level 2"

key ctrl+l
wait_for_screen 10 "the Levels window" levels_open
timeout 10 xdotool windowfocus --sync "$(window_titled Levels)" || true
# From the current level, 2, three rows down.
key Down Down Down Return
wait_for_screen 10 "the Levels window to close" eval '! levels_open'
wait_for_screen 10 "level 5's layout" level_five
echo "level 5 chosen by the keyboard started"

key ctrl+q
expect_game_end "on Ctrl+Q"
