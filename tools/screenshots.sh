#!/usr/bin/env bash
# Takes the README's screenshots from the real program under Xvfb and
# openbox: the reading form before and after the sixth toss, the card viewer,
# the start form and the about box. Usage: tools/screenshots.sh [BINARY] [OUTDIR]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
export VORLIN=${1:-$here/build/test/src/vorlin}
out=${2:-$here/docs/screenshots}
mkdir -p "$out"
source "$here/tests/e2e/xsession.sh"

# shoot ID NAME: the window with its frame, as a PNG.
shoot() {
    local frame
    frame=$(xwininfo -tree -id "$1" | awk '/Parent window id/ {print $4}')
    sleep 0.4
    import -window "$frame" "$out/$2.png"
}

start_vorlin
reading=$(wait_window "Vorlin v1.15") || fail "no reading form"
shoot "$reading" reading-form
# Six tosses, a fixed sequence is not needed: any figure shows the layout.
for toss in 1 2 3 4 5 6; do keys "$reading" alt+t; done
sleep 0.5
shoot "$reading" reading-complete

# The sixth toss hands the focus to Generate IChing Tarot Reading.
keys "$reading" space
sleep 0.5
viewer=$(xdotool search --onlyvisible --name '^Vorlin v1.15$' | grep -v "^$reading\$" | head -n 1)
[ -n "$viewer" ] || fail "no viewer"
shoot "$viewer" viewer
keys "$viewer" Escape

keys "$reading" alt+h a
about=$(xdotool search --onlyvisible --name '^Vorlin v1.15$' | grep -v "^$reading\$" | head -n 1)
[ -n "$about" ] || fail "no about box"
shoot "$about" about-box
keys "$about" Return

keys "$reading" alt+f s
sleep 0.5
start=$(wait_window "Vorlin v1.15") || fail "no start form"
keys "$start" A n n Tab W i l l space i t space r a i n question
shoot "$start" start-form
echo "screenshots in $out"
