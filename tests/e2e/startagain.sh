#!/usr/bin/env bash
# Start Again leads to the start form; a name and question typed there reach
# the new reading form.
source "$(dirname "$0")/xsession.sh"

start_vorlin
pid=$!
win=$(wait_window "Vorlin v1.15") || fail "no reading form"
keys "$win" alt+t alt+t
keys "$win" alt+f s
sleep 0.5
start=$(wait_window "Vorlin v1.15") || fail "no start form"
[ "$start" != "$win" ] || sleep 0.5
start=$(xdotool search --onlyvisible --name "^Vorlin v1.15\$" | head -n 1)
[ "$(xdotool search --onlyvisible --name "^Vorlin v1.15\$" | wc -l)" = 1 ] ||
    fail "the reading form is still on screen"
keys "$start" A n n space L e e Tab W h y question
keys "$start" alt+n
sleep 0.5
reading=$(wait_window "Vorlin v1.15") || fail "no new reading form"
sleep 0.3
[ "$(frame_geometry "$reading")" = "67 67 693 253" ] || fail "new reading at $(frame_geometry "$reading")"
info=$(copied_text "$reading" 600 120)
expected=$'Name: Ann Lee\n\nQuestion: Why?'
[ "$info" = "$expected" ] || fail "user info reads '$info'"
kill -0 "$pid" || fail "the program ended"
echo "PASS start again"
