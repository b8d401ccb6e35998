#!/usr/bin/env bash
# Plays a deal of level 3 of the built game in a real X server with the
# keyboard alone: the arrow keys walk the board's cursor to each cube of
# talvo-solve's solution and to its target, Space and Enter press them, and
# each move is checked on the screen; Enter answers the Solved window, and
# Ctrl+Q ends the game on level 4.
# Usage: KeyboardPlay.sh <talvo> <directory for a failure screenshot> <talvo-solve>
# Run it under xvfb-run, with or without a window manager.
set -euo pipefail

talvo=$1
out=${2:-.}
solve=$3
level=3
seed=2
source "$(dirname "$0")/ScreenDriver.sh" KeyboardPlay "$out"

solved_open() { [[ -n "$(window_titled Solved)" ]]; }
solved_closed() { [[ -z "$(window_titled Solved)" ]]; }

moves=$(solution_moves "$solve" "$level" "$seed")
[[ -n "$moves" ]] || fail "talvo-solve gave no solution"

# The arrow keys from the cursor's cell (row, col) to another; moves the
# cursor there.
row=10 col=12
walk_to() {
    local keys=()
    while ((row < $1)); do keys+=(Down); row=$((row + 1)); done
    while ((row > $1)); do keys+=(Up); row=$((row - 1)); done
    while ((col < $2)); do keys+=(Right); col=$((col + 1)); done
    while ((col > $2)); do keys+=(Left); col=$((col - 1)); done
    ((${#keys[@]} == 0)) || key "${keys[@]}"
}

"$talvo" --level "$level" --seed "$seed" &
pid=$!

wait_for_board_at_rest
dealt=$(board_sum)
echo "board at $BX, $BY"

# The first arrow key only shows the cursor, on row 10, column 12.
key Up
count=0 total=$(wc -l <<<"$moves")
while read -r from_row from_col to_row to_col; do
    walk_to "$from_row" "$from_col"
    key space
    walk_to "$to_row" "$to_col"
    key Return
    count=$((count + 1))
    ((count == total)) && break
    wait_for_screen 10 "move $count, ($from_row, $from_col) -> ($to_row, $to_col)" \
        cell_is "$from_row" "$from_col" 000000
done <<<"$moves"

wait_for_screen 10 "the Solved window" solved_open
find_window Solved
# A window manager that gives the focus to the window under the pointer
# gives it to the Solved window; without one, the window takes it itself.
timeout 10 xdotool mousemove $((WX + 20)) $((WY + 20)) || fail "could not move the pointer"
key Return
wait_for_screen 10 "the Solved window to close" solved_closed
find_window TALVO
wait_for_screen 10 "level 4's board" changed
echo "level $level, deal $seed solved by keyboard in $total moves; Enter started level 4"

rest_pointer
key ctrl+q
expect_game_end "on Ctrl+Q"
echo "Ctrl+Q ended the game"
