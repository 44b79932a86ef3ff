#!/usr/bin/env bash
# Start Again leads to the start form; a name and question typed there reach
# the new reading form.
source "$(dirname "$0")/xsession.sh"

start_vorlin
pid=$!
win=$(wait_window "Vorlin v1.15") || fail "no reading form"
toss "$win"
toss "$win"
keys "$win" alt+f s
wait_hidden "$win" || fail "the reading form is still on screen"
start=$(wait_window "Vorlin v1.15") || fail "no start form"
[ "$(shown_ids "Vorlin v1.15" | wc -l)" = 1 ] || fail "two forms on screen"
keys "$start" A n n space L e e Tab W h y question alt+n
wait_hidden "$start" || fail "Next left the start form on screen"
reading=$(wait_window "Vorlin v1.15") || fail "no new reading form"
wait_frame "$reading" "67 67 693 253" || fail "new reading at $(frame_geometry "$reading")"
info=$(copied_text "$reading" 600 120)
expected=$'Name: Ann Lee\n\nQuestion: Why?'
[ "$info" = "$expected" ] || fail "user info reads '$info'"
kill -0 "$pid" || fail "the program ended"
echo "PASS start again"
