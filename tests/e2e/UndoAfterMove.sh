#!/usr/bin/env bash
# Starts the built game on a chosen deal from the command line, makes the
# first move of talvo-solve's solution with real clicks, presses Ctrl+Z and
# checks from screenshots that the move is shown and then taken back, cell
# centre by cell centre; Ctrl+Shift+Z shows it again, and Ctrl+Q ends the game.
# Usage: UndoAfterMove.sh <talvo> <directory for a failure screenshot> <talvo-solve>
# Run it under xvfb-run, with or without a window manager.
set -euo pipefail

talvo=$1
out=${2:-.}
solve=$3
level=5
seed=3
source "$(dirname "$0")/ScreenDriver.sh" UndoAfterMove "$out"

# The solution's first move.
read -r from_row from_col to_row to_col < <(solution_moves "$solve" "$level" "$seed")
[[ -n "${to_col:-}" ]] || fail "talvo-solve gave no first move"

# The centre colour of every reachable cell, one line, read in one go.
board_colours() {
    local r c format=
    for r in $(seq 6 15); do
        for c in $(seq 4 20); do
            format+="%[hex:p{$(cell_x "$c"),$(cell_y "$r")}] "
        done
    done
    convert "$shot" -format "$format" info:
}
shows() { [[ "$(board_colours)" == "$1" ]]; }

"$talvo" --level "$level" --seed "$seed" &
pid=$!

wait_for_board_at_rest
dealt=$(board_colours)
echo "board at $BX, $BY; first move ($from_row, $from_col) -> ($to_row, $to_col)"

click_cell "$from_row" "$from_col"
click_cell "$to_row" "$to_col"
wait_for_screen 10 "the move" cell_is "$from_row" "$from_col" 000000
moved=$(board_colours)
[[ "$moved" != "$dealt" ]] || fail "the move changed nothing on the screen"

timeout 10 xdotool key --clearmodifiers ctrl+z || fail "could not press Ctrl+Z"
wait_for_screen 10 "the board as dealt after Ctrl+Z" shows "$dealt"

timeout 10 xdotool key --clearmodifiers ctrl+shift+z || fail "could not press Ctrl+Shift+Z"
wait_for_screen 10 "the move again after Ctrl+Shift+Z" shows "$moved"

timeout 10 xdotool key --clearmodifiers ctrl+q || fail "could not press Ctrl+Q"
expect_game_end "on Ctrl+Q"
echo "move shown, taken back by Ctrl+Z, made again by Ctrl+Shift+Z; Ctrl+Q ended the game"
