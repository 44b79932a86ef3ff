#!/usr/bin/env bash
# The start form's first opening of the run is centred on the screen, frame
# included; an accented letter typed with a dead key brings the message and
# stays out of the name box.
source "$(dirname "$0")/xsession.sh"
# The compose tables that turn a dead key and a letter into one character
# are chosen by the locale.
export LANG=C.UTF-8
# A keyboard layout with a dead acute of its own: xdotool would otherwise
# lend the keysym a spare key for a moment, and a program that reads the key
# after the loan has ended sees another key.
setxkbmap -layout us -variant intl || fail "no keyboard layout with dead keys"

start_vorlin
pid=$!
reading=$(wait_window "Vorlin v1.15") || fail "no reading form"
keys "$reading" alt+f s
wait_hidden "$reading" || fail "Start Again left the reading form on screen"
start=$(wait_window "Vorlin v1.15") || fail "no start form"

screen=$(xwininfo -root | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}')
read -r screen_width screen_height <<<"$screen"
# Twice the offset of the frame's centre, so odd sizes leave 1 at most.
centred() {
    local x y width height dx dy
    read -r x y width height < <(frame_geometry "$start")
    dx=$((2 * x + width - screen_width))
    dy=$((2 * y + height - screen_height))
    [ "${dx#-}" -le 1 ] && [ "${dy#-}" -le 1 ]
}
wait_until -- centred ||
    fail "start form frame at $(frame_geometry "$start") on a $screen_width x $screen_height screen"

keys "$start" A n n dead_acute e
box=$(wait_window "Vorlin") || fail "a dead key and a letter brought no message"
keys "$box" Return
wait_hidden "$box" || fail "the message stayed"
# Control keys count as typed characters in the name box, so its text is
# read where Next hands it over: in the new reading form.
keys "$start" Tab W h y alt+n
wait_hidden "$start" || fail "Next left the start form on screen"
reading=$(wait_window "Vorlin v1.15") || fail "Next opened no reading form"
info=$(copied_text "$reading" 600 120)
[ "$info" = $'Name: Ann\n\nQuestion: Why' ] || fail "the reading form shows '$info'"
kill -0 "$pid" || fail "the program ended"
echo "PASS start form"
