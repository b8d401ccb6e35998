#!/usr/bin/env bash
# The built game as a screen reader reads it, over AT-SPI: in a D-Bus session
# of its own with the accessibility bus and registry started, the game on
# Qt's AT-SPI bridge, and ScreenReader.py reading the board and playing a
# deal of level 5 by keys. Skipped (status 77) where at-spi2-core or Python's
# AT-SPI bindings (python3-gi, gir1.2-atspi-2.0) are missing.
# Usage: ScreenReader.sh <talvo> <directory for a failure screenshot> <talvo-solve>
# Run it under xvfb-run, without a window manager.
set -euo pipefail

bus_launcher=/usr/libexec/at-spi-bus-launcher
registry=/usr/libexec/at-spi2-registryd
python=/usr/bin/python3
if [[ ! -x $bus_launcher || ! -x $registry ]] || ! command -v dbus-run-session >/dev/null ||
    ! "$python" -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null; then
    echo "SKIP: at-spi2-core, dbus-run-session or Python's AT-SPI bindings are missing"
    exit 77
fi
if [[ -z "${TALVO_E2E_OWN_BUS:-}" ]]; then
    TALVO_E2E_OWN_BUS=1 exec dbus-run-session -- "$0" "$@"
fi

talvo=$1
out=${2:-.}
solve=$3
level=5
seed=3
source "$(dirname "$0")/ScreenDriver.sh" ScreenReader "$out"

"$bus_launcher" --launch-immediately >/dev/null 2>&1 &
bus=$!
"$registry" --use-gnome-session=false >/dev/null 2>&1 &
reg=$!
trap 'kill "$reg" "$bus" 2>/dev/null || true; cleanup' EXIT

"$solve" "$level" --seed "$seed" >"$work/moves" || fail "talvo-solve found no solution"

# Qt starts its bridge only when a screen reader is known to run; this
# asks for it in any case.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$talvo" --level "$level" --seed "$seed" &
pid=$!
find_window TALVO
# Without a window manager the game takes the focus itself; the pointer on
# its board keeps it there.
timeout 10 xdotool windowfocus --sync "$WINDOW" || fail "could not focus the game"
timeout 10 xdotool mousemove $((WX + 100)) $((WY + 100)) || fail "could not move the pointer"

"$python" "$(dirname "$0")/ScreenReader.py" "$level" "$seed" "$work/moves" || fail "the screen reader's check"
