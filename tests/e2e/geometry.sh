#!/usr/bin/env bash
# The reading form opens at its casting size and grows and moves with the
# sixth toss; a seventh press does nothing.
source "$(dirname "$0")/xsession.sh"

start_vorlin
pid=$!
win=$(wait_window "Vorlin v1.15") || fail "no reading form"
sleep 0.3
[ "$(frame_geometry "$win")" = "67 67 693 253" ] || fail "opening frame $(frame_geometry "$win")"

for toss in 1 2 3 4 5; do keys "$win" alt+t; done
[ "$(frame_geometry "$win")" = "67 67 693 253" ] || fail "grew before the sixth toss"
keys "$win" alt+t
sleep 0.5
[ "$(frame_geometry "$win")" = "167 133 693 483" ] || fail "complete frame $(frame_geometry "$win")"
keys "$win" alt+t
[ "$(frame_geometry "$win")" = "167 133 693 483" ] || fail "a seventh toss changed the form"
kill -0 "$pid" || fail "the program ended"
echo "PASS geometry"
