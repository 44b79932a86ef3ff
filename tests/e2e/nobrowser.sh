#!/usr/bin/env bash
# With no browser on the machine at all, Help, Online Help shows nothing:
# no window and no message, and the program goes on as before.
source "$(dirname "$0")/xsession.sh"

# A search path with nothing in it: no xdg-open and no browser to fall back on.
mkdir -p "$E2E_TMP/nothing"
env -u BROWSER -u DEFAULT_BROWSER PATH="$E2E_TMP/nothing" "$VORLIN" >>"$E2E_TMP/vorlin.log" 2>&1 &
pid=$!
e2e_pids+=("$pid")
win=$(wait_window "Vorlin v1.15") || fail "no reading form"
shown_windows() { xdotool search --onlyvisible --name '.' 2>/dev/null | sort; }
before=$(shown_windows)

keys "$win" alt+h o
sleep 1
kill -0 "$pid" || fail "the program ended"
[ "$(shown_windows)" = "$before" ] || fail "a window came or went: $(shown_windows | tr '\n' ' ')"
# Qt notes on the console that it found nothing to hand the page to.
grep -q "web browser" "$E2E_TMP/vorlin.log" || fail "Online Help never looked for a browser"

# Still usable: six tosses complete the figure and the form grows.
small=$(frame_geometry "$win")
for toss in 1 2 3 4 5 6; do keys "$win" alt+t; done
sleep 0.5
[ "$(frame_geometry "$win")" != "$small" ] || fail "the tosses did nothing after Online Help"
kill -0 "$pid" || fail "the program ended"
echo "PASS no browser"
