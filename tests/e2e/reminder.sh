#!/usr/bin/env bash
# A reminder date from long ago brings the update question before the
# reading form; No lets the reading form open and records today.
source "$(dirname "$0")/xsession.sh"
export LC_ALL=en_US.UTF-8 LANG=en_US.UTF-8

mkdir -p "$XDG_CONFIG_HOME/Vorlin"
printf '[General]\nreminderDate=1/2/2020\n' >"$XDG_CONFIG_HOME/Vorlin/Vorlin.conf"

start_vorlin
pid=$!
question=$(wait_window "Vorlin") || fail "no update question"
[ -z "$(xdotool search --onlyvisible --name '^Vorlin v1.15$' || true)" ] ||
    fail "the reading form came before the question"
keys "$question" alt+n
reading=$(wait_window "Vorlin v1.15") || fail "no reading form after No"
today=$(date +%-m/%-d/%Y)
grep -qx "reminderDate=$today" "$XDG_CONFIG_HOME/Vorlin/Vorlin.conf" ||
    fail "stored $(grep reminderDate "$XDG_CONFIG_HOME/Vorlin/Vorlin.conf")"
kill -0 "$pid" || fail "the program ended"
echo "PASS reminder"
