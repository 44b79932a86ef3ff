#!/usr/bin/env bash
# Under GNOME's dark style (Qt's GTK 3 platform theme with Adwaita dark) the
# reading form keeps the desktop's dark window colour; after a real cast its
# headings and links must still read at 4.5:1 or more, measured on the
# screen itself.
source "$(dirname "$0")/xsession.sh"

start_accessibility_bus
export QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=${E2E_GTK_THEME:-Adwaita:dark}

start_vorlin
pid=$!
reading=$(wait_window "Vorlin v1.15") || fail "no reading form"
cast "$reading"
timeout 90 /usr/bin/python3 "$(dirname "$0")/atspi_contrast.py" \
    "The Judgement:" "The Image" "Changing Lines" "Visit the Vorlin forum" \
    "Co-brand this software|Home Business Opportunity" ||
    fail "the headings and links do not read on the dark window"
kill -0 "$pid" || fail "the program ended"
echo "PASS contrast"
