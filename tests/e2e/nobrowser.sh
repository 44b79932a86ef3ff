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
# Qt notes on the console that it found nothing to hand the page to.
looked_for_browser() { grep -q "web browser" "$E2E_TMP/vorlin.log"; }
wait_until -- looked_for_browser || fail "Online Help never looked for a browser"
kill -0 "$pid" || fail "the program ended"
# The menu closes as its item runs; nothing else may come or stay.
same_windows() { [ "$(shown_windows)" = "$before" ]; }
wait_until -- same_windows || fail "a window came or went: $(shown_windows | tr '\n' ' ')"

# Still usable: six tosses complete the figure and the form grows.
cast "$win"
kill -0 "$pid" || fail "the program ended"
echo "PASS no browser"
