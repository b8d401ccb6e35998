#!/usr/bin/env bash
# Plays the whole game in a real X server: reads each freshly dealt board
# from the screen (the face colour at each reachable cell's centre), asks
# talvo-solve for a solution, plays it with real mouse clicks, presses Ok in
# each Solved window, and after level 16 closes the "Done!" box and sees the
# program end. Any picture it does not expect stops it, with a screenshot.
# Usage: PlayThrough.sh <talvo> <directory for a failure screenshot> <talvo-solve>
# Run it under xvfb-run: without a window manager a window's client area
# lies at its own geometry.
set -euo pipefail

talvo=$1
out=$2
solve=$3
source "$(dirname "$0")/ScreenDriver.sh" PlayThrough "$out"

# Reads rows 5..15, columns 4..20 from the last screenshot into $work/board.pup
# (20 lines of 20 codes, CR LF); false if a centre shows anything but a face
# colour or black, or if the board has not the level's number of cubes.
read_board() {
    local want=$1 r c
    for r in $(seq 5 15); do
        for c in $(seq 4 20); do
            echo "$(($(cell_x "$c") - BX)),$(($(cell_y "$r") - BY)) $r $c"
        done
    done >"$work/points"
    convert "$shot" -crop "${BOARD_WIDTH}x$BOARD_HEIGHT+$BX+$BY" +repage txt:- |
        awk -v want="$want" -v out="$work/board.pup" '
        BEGIN {
            code["C20000"] = "R"; code["00C200"] = "G"; code["0000C2"] = "B"
            code["C2C200"] = "Y"; code["C200C2"] = "P"; code["000000"] = "*"
        }
        NR == FNR { need[$1] = $2 "," $3; next }
        {
            key = $1
            sub(/:$/, "", key)
            if (!(key in need)) next
            hex = toupper(substr($3, 2, 6))
            if (!(hex in code)) { bad = 1; next }
            cell[need[key]] = code[hex]
            if (code[hex] != "*") cubes++
        }
        END {
            if (bad || cubes != want) exit 1
            for (r = 1; r <= 20; r++) {
                line = ""
                for (c = 1; c <= 20; c++) line = line (((r "," c) in cell) ? cell[r "," c] : "*")
                printf "%s\r\n", line > out
            }
        }' "$work/points" -
}

# Cubes on level L: (2 + (L-1) mod 4) colours of (2 + (L-1) div 4) cubes.
cubes_of() { echo $(((2 + ($1 - 1) % 4) * (2 + ($1 - 1) / 4))); }

# A fixed seed: a deal from the time of day can come out solved already
# (level 2 about one time in thirteen), which leaves no move to make.
"$talvo" --seed 1 &
pid=$!

find_window TALVO
main_id=$WINDOW
wait_for_screen 20 "the board of level 1" find_board
echo "board at $BX, $BY"

for level in $(seq 1 16); do
    wait_for_screen 20 "a readable board of level $level" read_board "$(cubes_of "$level")"
    cp "$work/board.pup" "$out/PlayThrough-level$level.pup"
    moves=$(timeout 600 "$solve" "$level" --board "$work/board.pup") ||
        fail "talvo-solve found no solution for level $level (board in $out/PlayThrough-level$level.pup)"
    count=0
    while read -r line; do
        [[ $line =~ ^\(([0-9]+),\ ([0-9]+)\)\ -\>\ \(([0-9]+),\ ([0-9]+)\)$ ]] || continue
        click_cell "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}"
        click_cell "${BASH_REMATCH[3]}" "${BASH_REMATCH[4]}"
        count=$((count + 1))
    done <<<"$moves"
    ((count > 0)) || fail "talvo-solve printed no moves for level $level"

    solved_id=
    deadline=$((SECONDS + 20))
    until solved_id=$(window_titled Solved) && [[ -n "$solved_id" ]]; do
        ((SECONDS < deadline)) || fail "no Solved window after the $count moves of level $level"
        sleep 0.2
    done
    eval "$(xdotool getwindowgeometry --shell "$solved_id")"
    sleep 0.2
    click_solved_ok "$X" "$Y"
    deadline=$((SECONDS + 20))
    while [[ -n "$(window_titled Solved)" ]]; do
        ((SECONDS < deadline)) || fail "the Solved window stayed open after Ok on level $level"
        sleep 0.2
    done
    echo "level $level solved in $count moves"
done

done_id=
deadline=$((SECONDS + 20))
until done_id=$(window_titled TALVO "$main_id") && [[ -n "$done_id" ]]; do
    ((SECONDS < deadline)) || fail "no \"Done!\" box after level 16"
    sleep 0.2
done
eval "$(xdotool getwindowgeometry --shell "$done_id")"
# Without a window manager the keyboard goes to the window under the pointer.
timeout 10 xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 3)) || fail "could not reach the Done! box"
timeout 10 xdotool key Return || fail "could not press Return"
expect_game_end "after the Done! box"
rm -f "$out"/PlayThrough-level*.pup
echo "all sixteen levels solved, Done! shown, the game ended"
