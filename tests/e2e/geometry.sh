#!/usr/bin/env bash
# The reading form opens at its casting size and grows and moves with the
# sixth toss; a seventh press does nothing.
source "$(dirname "$0")/xsession.sh"

start_vorlin
pid=$!
win=$(wait_window "Vorlin v1.15") || fail "no reading form"
wait_frame "$win" "67 67 693 253" || fail "opening frame $(frame_geometry "$win")"

for count in 1 2 3 4 5; do toss "$win"; done
[ "$(frame_geometry "$win")" = "67 67 693 253" ] || fail "grew before the sixth toss"
toss "$win"
wait_frame "$win" "167 133 693 483" || fail "complete frame $(frame_geometry "$win")"
# The sixth toss left the focus on Generate IChing Tarot Reading; once the
# viewer it opens is up, the seventh press before it has been handled.
keys "$win" alt+t space
viewer=$(wait_window "Vorlin v1.15" "$E2E_WAIT" "$win") || fail "Generate opened no viewer"
[ "$(frame_geometry "$win")" = "167 133 693 483" ] || fail "a seventh toss changed the form"
keys "$viewer" Escape
wait_hidden "$viewer" || fail "the viewer did not close"
kill -0 "$pid" || fail "the program ended"
echo "PASS geometry"
