#!/usr/bin/env bash
# A screen reader learns what the mouse learns from the tooltips: after a
# real cast, the changing lines' texts and the hexagram they lead to are
# read over the accessibility bus (AT-SPI) as the controls' descriptions.
source "$(dirname "$0")/xsession.sh"

start_accessibility_bus
start_vorlin
pid=$!
reading=$(wait_window "Vorlin v1.15") || fail "no reading form"
# A cast without a changing line has nothing to tell; cast again until one has.
for attempt in 1 2 3 4 5 6; do
    cast "$reading"
    status=0
    timeout 60 /usr/bin/python3 "$(dirname "$0")/atspi_notes.py" || status=$?
    [ "$status" = 0 ] && break
    [ "$status" = 3 ] || fail "the notes read over the accessibility bus are wrong"
    reading=$(next_reading "$reading")
done
[ "$status" = 0 ] || fail "six casts without a changing line"
kill -0 "$pid" || fail "the program ended"
echo "PASS accessibility"
