#!/usr/bin/env bash
# The start form's first opening of the run is centred on the screen, frame
# included; an accented letter typed with a dead key brings the message and
# stays out of the name box.
source "$(dirname "$0")/xsession.sh"
# The compose tables that turn a dead key and a letter into one character
# are chosen by the locale.
export LANG=C.UTF-8

start_vorlin
pid=$!
reading=$(wait_window "Vorlin v1.15") || fail "no reading form"
keys "$reading" alt+f s
sleep 0.5
start=$(wait_window "Vorlin v1.15") || fail "no start form"
sleep 0.3
read -r x y width height < <(frame_geometry "$start")
screen=$(xwininfo -root | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}')
read -r screen_width screen_height <<<"$screen"
dx=$((2 * x + width - screen_width))
dy=$((2 * y + height - screen_height))
# Twice the offset of the frame's centre, so odd sizes leave 1 at most.
[ "${dx#-}" -le 1 ] && [ "${dy#-}" -le 1 ] ||
    fail "start form frame at $x $y $width $height on a $screen_width x $screen_height screen"

keys "$start" A n n dead_acute e
box=$(wait_window "Vorlin" 5) || fail "a dead key and a letter brought no message"
keys "$box" Return
sleep 0.3
# Control keys count as typed characters in the name box, so its text is
# read where Next hands it over: in the new reading form.
keys "$start" Tab W h y alt+n
sleep 0.5
reading=$(wait_window "Vorlin v1.15") || fail "Next opened no reading form"
info=$(copied_text "$reading" 600 120)
[ "$info" = $'Name: Ann\n\nQuestion: Why' ] || fail "the reading form shows '$info'"
kill -0 "$pid" || fail "the program ended"
echo "PASS start form"
