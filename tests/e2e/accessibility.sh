#!/usr/bin/env bash
# A screen reader learns what the mouse learns from the tooltips: after a
# real cast, the changing lines' texts and the hexagram they lead to are
# read over the accessibility bus (AT-SPI) as the controls' descriptions.
source "$(dirname "$0")/xsession.sh"

# A private session bus; it starts the accessibility bus on demand. Turning
# accessibility on there is what a screen reader does when it starts.
dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$E2E_TMP/bus" \
    >"$E2E_TMP/dbus.log" 2>&1 &
e2e_pids+=($!)
wait_until -- test -s "$E2E_TMP/bus" || fail "no session bus"
export DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$E2E_TMP/bus")
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled \
    variant:boolean:true >/dev/null || fail "no accessibility bus"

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
