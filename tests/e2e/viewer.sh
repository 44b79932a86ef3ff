#!/usr/bin/env bash
# After a complete cast the keyboard alone opens the viewer; Alt+X and Enter
# step through the cards until "You are at the last record".
source "$(dirname "$0")/xsession.sh"

start_vorlin
pid=$!
reading=$(wait_window "Vorlin v1.15") || fail "no reading form"
for toss in 1 2 3 4 5 6; do keys "$reading" alt+t; done
keys "$reading" space
sleep 0.5
viewer=$(xdotool search --onlyvisible --name '^Vorlin v1.15$' | grep -v "^$reading\$" | head -n 1 || true)
[ -n "$viewer" ] || fail "Generate did not open the viewer"

# snapshot: a checksum of what the viewer shows.
snapshot() { import -window "$viewer" rgb:- | md5sum; }

# Each press of Alt+X shows the next card, until the message box comes.
shown=$(snapshot)
for press in 1 2 3; do
    keys "$viewer" alt+x
    sleep 0.3
    box=$(xdotool search --onlyvisible --name '^Vorlin$' | head -n 1 || true)
    [ -n "$box" ] && break
    now=$(snapshot)
    [ "$now" != "$shown" ] || fail "Alt+X showed the same card again"
    shown=$now
done
[ -n "$box" ] || fail "no message after three cards"
keys "$box" Return
sleep 0.3
[ -z "$(xdotool search --onlyvisible --name '^Vorlin$' || true)" ] || fail "the message stayed"
[ "$(snapshot)" = "$shown" ] || fail "the last card changed under the message"

# Enter presses Next, which has the focus: the message comes again.
keys "$viewer" Return
box=$(wait_window "Vorlin" 5) || fail "Enter did not press Next"
keys "$box" Return
keys "$viewer" Escape
sleep 0.3
[ -z "$(xdotool search --onlyvisible --name '^Vorlin v1.15$' | grep -v "^$reading\$" || true)" ] ||
    fail "the viewer did not close"
kill -0 "$pid" || fail "the program ended"
echo "PASS viewer"
