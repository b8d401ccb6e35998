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
shot=$(mktemp --suffix=.png)
failure_shot=$out/PlayLevelOne-failure.png
pid=

cleanup() {
    [[ -n "$pid" ]] && kill "$pid" 2>/dev/null || true
    rm -f "$shot"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    if timeout 10 import -window root "$failure_shot" 2>/dev/null; then
        echo "screenshot of the screen: $failure_shot" >&2
    fi
    exit 1
}

screenshot() { timeout 10 import -window root "$shot"; }

# Colour of a screen pixel, as six hex digits, from the last screenshot.
pixel() { convert "$shot" -format "%[hex:p{$1,$2}]" info:; }

# Retries a check on fresh screenshots for up to $1 seconds.
wait_for_screen() {
    local seconds=$1 what=$2
    shift 2
    local deadline=$((SECONDS + seconds))
    until screenshot && "$@"; do
        ((SECONDS < deadline)) || fail "timed out waiting for $what"
        sleep 0.2
    done
}

# Finds a visible window by its exact title and sets WX, WY to its corner.
find_window() {
    local id
    id=$(timeout 20 xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1) ||
        fail "no window titled '$1'"
    eval "$(xdotool getwindowgeometry --shell "$id")"
    WX=$X
    WY=$Y
}

click_at() {
    timeout 10 xdotool mousemove --sync "$1" "$2" click 1 || fail "could not click at $1, $2"
}

# Cell centres on the screen, from the board's top-left corner BX, BY.
cell_x() { echo $((BX + 29 * $1 - 116 + 14)); }
cell_y() { echo $((BY + 29 * $1 - 160 + 14)); }
click_cell() { click_at "$(cell_x "$2")" "$(cell_y "$1")"; }

face_colours=" C20000 00C200 0000C2 C2C200 C200C2 "

# True when the cells of rows 7..12, columns 8..13 show cubes exactly where
# the layout named by the cube list (row:col ...) has them.
shows_layout() {
    local r c colour
    for r in 7 8 9 10 11 12; do
        for c in 8 9 10 11 12 13; do
            colour=$(pixel "$(cell_x "$c")" "$(cell_y "$r")")
            if [[ " $* " == *" $r:$c "* ]]; then
                [[ "$face_colours" == *" $colour "* ]] || return 1
            else
                [[ "$colour" == 000000 ]] || return 1
            fi
        done
    done
}

# The board starts at the first black pixel row of the window's client
# area below the menu bar (cell 5, 4 is empty on every level).
find_board() {
    local offset
    offset=$(convert "$shot" -crop "1x120+$((WX + 5))+$WY" txt:- |
        awk -F'[,:]' '/#000000/ { print $2; exit }')
    [[ -n "$offset" ]] || return 1
    BX=$WX
    BY=$((WY + offset))
}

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

# The Solved window's client area is not black once it is drawn.
solved_drawn() { [[ $(pixel $((WX + 5)) $((WY + 5))) != 000000 ]]; }

find_window Solved
wait_for_screen 10 "the Solved window to be drawn" solved_drawn
click_at $((WX + 24 + 36)) $((WY + 80 + 20))

wait_for_screen 10 "level 2's layout" shows_layout 8:9 8:10 8:11 8:12 9:10 9:11
if xdotool search --onlyvisible --name '^Solved$' >/dev/null; then
    fail "the Solved window is still open after Ok"
fi

timeout 10 xdotool key --clearmodifiers alt+q || fail "could not press Alt+Q"
deadline=$((SECONDS + 10))
while kill -0 "$pid" 2>/dev/null; do
    ((SECONDS < deadline)) || fail "the game did not end on Alt+Q"
    sleep 0.1
done
status=0
wait "$pid" || status=$?
pid=
[[ $status -eq 0 ]] || fail "the game ended with status $status"
echo "level 1 solved, level 2 drawn, Alt+Q ended the game"
