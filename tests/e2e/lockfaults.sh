#!/usr/bin/env bash
# A copy killed outright while a second one still shows "already running"
# leaves nothing that keeps a third out; nor does a folder or a named pipe
# where the lock file belongs.
source "$(dirname "$0")/xsession.sh"

no_message() { [ -z "$(xdotool search --onlyvisible --name '^Vorlin$' 2>/dev/null || true)" ]; }

start_vorlin
first=$!
first_window=$(wait_window "Vorlin v1.15") || fail "no reading form"
start_vorlin
second=$!
box=$(wait_window "Vorlin") || fail "the second copy showed no message"
kill -9 "$first"
wait "$first" 2>/dev/null || true
wait_hidden "$first_window" || fail "the killed copy's window stayed"
kill -0 "$second" || fail "the second copy ended before its message was answered"
keys "$box" Return
wait_gone "$second" || fail "the second copy did not end"
[ "$exit_status" = 0 ] || fail "second copy exit status $exit_status"

start_vorlin
third=$!
third_window=$(wait_window "Vorlin v1.15") || fail "the third copy did not come up"
no_message || fail "the third copy said it was already running"
kill -0 "$third" || fail "the third copy ended"
kill -9 "$third"
wait "$third" 2>/dev/null || true
wait_hidden "$third_window" || fail "the killed copy's window stayed"

rm -f "$XDG_RUNTIME_DIR/vorlin.lock"
mkdir -p "$XDG_RUNTIME_DIR/vorlin.lock/inside"
start_vorlin
fourth=$!
fourth_window=$(wait_window "Vorlin v1.15") ||
    fail "a folder in place of the lock kept the program out"
no_message || fail "a folder in place of the lock counted as a running copy"
kill -0 "$fourth" || fail "the copy beside the folder ended"
kill -9 "$fourth"
wait "$fourth" 2>/dev/null || true
wait_hidden "$fourth_window" || fail "the killed copy's window stayed"

rm -rf "$XDG_RUNTIME_DIR/vorlin.lock"
mkfifo "$XDG_RUNTIME_DIR/vorlin.lock"
start_vorlin
fifth=$!
wait_window "Vorlin v1.15" >/dev/null || fail "a named pipe in place of the lock held up the start"
no_message || fail "a named pipe in place of the lock counted as a running copy"
kill -0 "$fifth" || fail "the copy beside the pipe ended"
echo "PASS lock faults"
