#!/usr/bin/env bash
# File, Exit ends the process with status 0; so does the window's close box.
source "$(dirname "$0")/xsession.sh"

start_vorlin
pid=$!
win=$(wait_window "Vorlin v1.15") || fail "no reading form"
keys "$win" alt+f e
wait_gone "$pid" || fail "File, Exit did not end the program"
[ "$exit_status" = 0 ] || fail "exit status $exit_status"

start_vorlin
pid=$!
win=$(wait_window "Vorlin v1.15") || fail "no reading form the second time"
close_window "$win"
wait_gone "$pid" || fail "closing the window did not end the program"
[ "$exit_status" = 0 ] || fail "exit status $exit_status after the close box"
echo "PASS exit"
