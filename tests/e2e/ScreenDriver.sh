# Shared by the real-window tests: screenshots, pixels, windows and clicks
# on a plain Xvfb, where a window's client area lies at its own geometry.
# Source it as `source ScreenDriver.sh NAME OUT`: it makes $work, a
# temporary folder removed at exit together with the program whose id the
# test puts in $pid; $shot, the working screenshot in it; and
# $failure_shot, OUT/NAME-failure.png, where a failure leaves its picture of
# the screen. The game keeps its records in $work/data, never in the user's
# own data folder.

work=$(mktemp -d)
export XDG_DATA_HOME=$work/data
shot=$work/screen.png
failure_shot=${2:-.}/$1-failure.png
pid=

cleanup() {
    [[ -n "$pid" ]] && kill "$pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# The board's cell geometry and the Solved window's Ok button, as the
# program lays them out: CELL_SIZE, LEFT_OFFSET, TOP_OFFSET, BOARD_WIDTH,
# BOARD_HEIGHT, SOLVED_OK_X, SOLVED_OK_Y.
layout=$("${TALVO_E2E_LAYOUT:?TALVO_E2E_LAYOUT names no layout printer}") ||
    { echo "FAIL: the layout printer did not run" >&2; exit 1; }
eval "$layout"

fail() {
    echo "FAIL: $*" >&2
    if timeout 10 import -window root "$failure_shot" 2>/dev/null; then
        echo "screenshot of the screen: $failure_shot" >&2
    fi
    exit 1
}

screenshot() { timeout 10 import -window root "$shot"; }

# talvo-solve's solution of a deal (solution_moves SOLVE LEVEL SEED), one
# move "from_row from_col to_row to_col" a line.
solution_moves() {
    "$1" "$2" --seed "$3" |
        sed -n 's/^(\([0-9]*\), \([0-9]*\)) -> (\([0-9]*\), \([0-9]*\))$/\1 \2 \3 \4/p'
}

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

# The id of the visible window with this exact title other than $2, if any.
window_titled() {
    xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | grep -vx "${2:-none}" | head -n 1
}

# Waits for a window with this exact title and sets WX, WY to its corner.
find_window() {
    local id
    id=$(timeout 20 xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1) ||
        fail "no window titled '$1'"
    eval "$(xdotool getwindowgeometry --shell "$id")"
    WX=$X
    WY=$Y
    WINDOW=$id
}

click_at() {
    # No --sync: it waits forever when the pointer already stands there.
    timeout 10 xdotool mousemove "$1" "$2" click 1 || fail "could not click at $1, $2"
}

# A cell's centre on the screen, from the board's top-left corner BX, BY;
# row 5 shows only its lower part, so its sample point sits lower, still on
# the face.
cell_x() { echo $((BX + CELL_SIZE * $1 + LEFT_OFFSET + CELL_SIZE / 2)); }
cell_y() {
    local y=$((CELL_SIZE * $1 + TOP_OFFSET + CELL_SIZE / 2))
    ((y < 5)) && y=5
    echo $((BY + y))
}
click_cell() { click_at "$(cell_x "$2")" "$(cell_y "$1")"; }
# Whether the cell at row $1, column $2 shows colour $3 in the last screenshot.
cell_is() { [[ "$(pixel "$(cell_x "$2")" "$(cell_y "$1")")" == "$3" ]]; }

# Presses keys, one after the other.
key() { timeout 10 xdotool key --clearmodifiers --delay 30 "$@" || fail "could not press $*"; }

# A digest of the board's pixels in the last screenshot, and whether it
# differs from the one the test took as $dealt.
board_sum() { convert "$shot" -crop "494x430+$BX+$((BY + 20))" rgb:- | md5sum; }
changed() { [[ "$(board_sum)" != "$dealt" ]]; }

# Whether the window found last (WX, WY) has painted its client area.
solved_drawn() { [[ $(pixel $((WX + 5)) $((WY + 5))) != 000000 ]]; }

# Puts the pointer on the first board row below the playable ones, where a
# press does nothing: a window manager that gives the focus to the window
# under the pointer then gives it to the game. A fixed distance below the
# board's top could fall outside a window whose frame, with a taller title
# bar or menu font, leaves less of the board on screen.
rest_pointer() {
    timeout 10 xdotool mousemove "$(cell_x 12)" "$(cell_y 16)" || fail "could not move the pointer"
}

# Waits for the game window and its board, rests the pointer on it and
# takes the screenshot the test compares against.
wait_for_board_at_rest() {
    find_window TALVO
    wait_for_screen 20 "the board" find_board
    rest_pointer
    sleep 0.5
    screenshot
}

# Presses Ok in the Solved window whose client area starts at $1, $2.
click_solved_ok() { click_at $(($1 + SOLVED_OK_X)) $(($2 + SOLVED_OK_Y)); }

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

# Waits for the game ($pid) to end by itself and checks it ended cleanly.
expect_game_end() {
    local deadline=$((SECONDS + 20)) status=0
    while kill -0 "$pid" 2>/dev/null; do
        ((SECONDS < deadline)) || fail "the game did not end $1"
        sleep 0.1
    done
    wait "$pid" || status=$?
    pid=
    [[ $status -eq 0 ]] || fail "the game ended with status $status"
}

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
