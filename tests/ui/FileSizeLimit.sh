#!/bin/sh
# The file-size limit (ulimit -f) never ends the game: the game ignores the
# limit's signal, and a save cut short by the limit (of a board or of the
# records) reports the failure and keeps the old file.
# Usage: FileSizeLimit.sh TALVO SAVE_UNDER_FILE_LIMIT
set -u
talvo=$1
save=$2
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
dir=$(mktemp -d)
export XDG_DATA_HOME=$dir/data # records, were any written, stay here
pid=
trap 'rm -rf "$dir"; [ -z "$pid" ] || kill "$pid" 2>/dev/null' EXIT

# SIGXFSZ (25) is bit 24 of a process's mask of ignored signals.
ignores_sigxfsz() {
    mask=$(sed -n 's/^SigIgn:[[:space:]]*//p' "/proc/$1/status") || return 1
    mask=${mask#????????}
    [ $(((0x$mask >> 24) & 1)) -eq 1 ]
}
if ignores_sigxfsz $$; then
    echo "SIGXFSZ is ignored already when this test starts: it proves nothing here"
    exit 77
fi

# The game itself, once started, ignores the signal.
QT_QPA_PLATFORM=offscreen "$talvo" &
pid=$!
tries=0
until ignores_sigxfsz "$pid"; do
    kill -0 "$pid" 2>/dev/null || fail "the game ended before it ignored SIGXFSZ"
    tries=$((tries + 1))
    [ "$tries" -lt 300 ] || fail "the game does not ignore SIGXFSZ"
    sleep 0.1
done
kill "$pid"
wait "$pid" 2>/dev/null
pid=

# A save under a limit of no bytes at all, with the game's start-up code.
printf 'old board' >"$dir/board.pup"
output=$( (ulimit -f 0 && exec "$save" "$dir/board.pup") 2>&1)
status=$?
echo "$output"
[ "$status" -eq 0 ] || fail "the save ended with status $status, not with a message"
case $output in
*"The board could not be saved to \"$dir/board.pup\": "*) ;;
*) fail "the save did not report its failure" ;;
esac
[ "$(cat "$dir/board.pup")" = "old board" ] || fail "the old file did not survive"
[ "$(ls -A "$dir")" = board.pup ] || fail "the save left files behind: $(ls -A "$dir")"

# A solve recorded under the same limit: the records stay as they were.
mkdir "$dir/records"
records=$dir/records/records.json
printf '{"format": 1, "highest-solved": 3}' >"$records"
output=$( (ulimit -f 0 && exec "$save" --records "$records") 2>&1)
status=$?
echo "$output"
[ "$status" -eq 0 ] || fail "the records' save ended with status $status, not with a message"
case $output in
*"the records file $records cannot be written: "*"not saved") ;;
*) fail "the records' save did not report its failure" ;;
esac
[ "$(cat "$records")" = '{"format": 1, "highest-solved": 3}' ] || fail "the old records did not survive: $(cat "$records")"
[ "$(ls -A "$dir/records" | grep -v '\.lock$')" = records.json ] ||
    fail "the records' save left files behind: $(ls -A "$dir/records")"
echo "PASS"
