#!/usr/bin/env bash
# A second copy only says that the first is running and ends; the first
# keeps running. A copy killed outright leaves no lock that blocks the next.
source "$(dirname "$0")/xsession.sh"

start_vorlin
first=$!
win=$(wait_window "Vorlin v1.15") || fail "no reading form"
toss "$win"
wait_until -- settled "$win" || true
before=$(frame_geometry "$win")

start_vorlin
second=$!
box=$(wait_window "Vorlin") || fail "the second copy showed no message"
# The second copy asks before it would show anything else.
[ "$(shown_ids "Vorlin v1.15" | wc -l)" = 1 ] || fail "the second copy opened a reading form"
keys "$box" Return
wait_gone "$second" || fail "the second copy did not end"
[ "$exit_status" = 0 ] || fail "second copy exit status $exit_status"
kill -0 "$first" || fail "the first copy ended"
[ "$(frame_geometry "$win")" = "$before" ] || fail "the first copy moved"

kill -9 "$first"
wait "$first" 2>/dev/null || true
wait_hidden "$win" || fail "the killed copy's window stayed"
start_vorlin
third=$!
wait_window "Vorlin v1.15" >/dev/null || fail "a killed copy's lock blocked the next start"
[ -z "$(shown_ids Vorlin)" ] || fail "the next start said it was already running"
kill -0 "$third" || fail "the next copy ended"
echo "PASS single instance"
