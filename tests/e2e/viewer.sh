#!/usr/bin/env bash
# After a complete cast the keyboard alone opens the viewer; Alt+X and Enter
# step through the cards until "You are at the last record".
source "$(dirname "$0")/xsession.sh"

start_vorlin
pid=$!
reading=$(wait_window "Vorlin v1.15") || fail "no reading form"
cast "$reading"
keys "$reading" space
viewer=$(wait_window "Vorlin v1.15" "$E2E_WAIT" "$reading") || fail "Generate did not open the viewer"
wait_until -- settled "$viewer" || true

# next_or_message: the viewer shows another card, or the message box came.
next_or_message() { [ -n "$(shown_ids Vorlin)" ] || differs_from "$viewer" "$shown"; }

# Each press of Alt+X shows the next card, until the message box comes.
shown=$(snapshot "$viewer")
box=
for press in 1 2 3; do
    keys "$viewer" alt+x
    wait_until -- next_or_message || fail "Alt+X changed nothing"
    # The viewer also looks different once the message box takes the focus.
    wait_until -- settled "$viewer" || true
    box=$(shown_ids Vorlin | head -n 1)
    [ -n "$box" ] && break
    wait_until -- settled "$viewer" || true
    shown=$(snapshot "$viewer")
done
[ -n "$box" ] || fail "no message after three cards"
keys "$box" Return
wait_hidden "$box" || fail "the message stayed"
# Back in front, the viewer shows the last card as before.
same_as_shown() { [ "$(snapshot "$viewer")" = "$shown" ]; }
wait_until -- same_as_shown || fail "the last card changed under the message"

# Enter presses Next, which has the focus: the message comes again.
keys "$viewer" Return
box=$(wait_window "Vorlin") || fail "Enter did not press Next"
keys "$box" Return
wait_hidden "$box" || fail "the message stayed"
keys "$viewer" Escape
wait_hidden "$viewer" || fail "the viewer did not close"
kill -0 "$pid" || fail "the program ended"
echo "PASS viewer"
