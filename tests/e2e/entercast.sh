#!/usr/bin/env bash
# Enter a Cast from the keyboard alone: Shift+F10 on the reading form, E for
# the command, the six lines typed bottom line first, Enter. A screen reader
# hears each line's field by its name and value; the form then shows the
# hexagram of those lines, and Copy Reading says it was cast by hand.
source "$(dirname "$0")/xsession.sh"

start_accessibility_bus
start_vorlin
pid=$!
reading=$(wait_window "Vorlin v1.15") || fail "no reading form"

context_command "$reading" e
dialog=$(wait_window "Enter a Cast") || fail "E chose no Enter a Cast dialog"
# 7 8 7 9 6 8, bottom line first: 55 Feng, lines 4 and 5 changing.
keys "$dialog" 7 8 7 9 6 8
read_fields() {
    timeout 60 /usr/bin/python3 "$(dirname "$0")/atspi_entercast.py" \
        "7, young yang" "8, young yin" "7, young yang" "9, old yang" "6, old yin" "8, young yin"
}
wait_until -- read_fields >/dev/null || { read_fields; fail "the line fields do not read right"; }
keys "$dialog" Return
wait_hidden "$dialog" || fail "Enter left the dialog open"

expected="55 Fo'^e'ng Abundance [Fullness]"
read_title() {
    title=$(timeout 60 /usr/bin/python3 "$(dirname "$0")/atspi_title.py") &&
        [ "$title" = "$expected" ]
}
wait_until -- read_title || fail "the form shows '$title', not '$expected'"

marker="e2e-marker-$RANDOM"
printf '%s' "$marker" | xclip -selection clipboard
keys "$reading" shift+F10
wait_popup "$reading" || fail "Shift+F10 opened no menu after the cast"
xdotool key --clearmodifiers r
copied_by_hand() { xclip -o -selection clipboard 2>/dev/null | grep -Fxq "Cast by hand"; }
wait_until -- copied_by_hand || fail "Copy Reading did not say 'Cast by hand': $(xclip -o -selection clipboard)"
xclip -o -selection clipboard | grep -Fxq "Hexagram $expected" || fail "the copy lacks the title"

kill -0 "$pid" || fail "the program ended"
echo "PASS enter a cast: $title"
