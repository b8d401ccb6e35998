#!/usr/bin/env bash
# Plays level 1 of the built game in a real X server with real mouse clicks:
# finds the window, solves the level, presses Ok in the Solved window, checks
# from a screenshot that level 2 is drawn, then quits with Alt+Q.
# Usage: PlayLevelOne.sh <talvo executable> [directory for a failure screenshot]
# Run it under xvfb-run. Without a window manager a window's client area
# lies at its own geometry.
set -euo pipefail

talvo=$1
out=${2:-.}
source "$(dirname "$0")/ScreenDriver.sh" PlayLevelOne "$out"

"$talvo" &
pid=$!

find_window TALVO
wait_for_screen 20 "the board of level 1" find_board
wait_for_screen 10 "level 1's layout" shows_layout 10:10 10:11 11:9 11:10
echo "board at $BX, $BY"

# Red (11, 9) jumps over green (11, 10) to (11, 11): the reds and the greens
# each stand together.
click_cell 11 9
click_cell 11 11

find_window Solved
wait_for_screen 10 "the Solved window to be drawn" solved_drawn
click_solved_ok "$WX" "$WY"

wait_for_screen 10 "level 2's layout" shows_layout 8:9 8:10 8:11 8:12 9:10 9:11
if xdotool search --onlyvisible --name '^Solved$' >/dev/null; then
    fail "the Solved window is still open after Ok"
fi

timeout 10 xdotool key --clearmodifiers alt+q || fail "could not press Alt+Q"
expect_game_end "on Alt+Q"
echo "level 1 solved, level 2 drawn, Alt+Q ended the game"
