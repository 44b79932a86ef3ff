#!/usr/bin/env bash
# Takes the README's screenshots from the real program under Xvfb and
# openbox: the reading form before and after the sixth toss, with the tooltip
# of the changing lines, the card viewer, the about box, the context menu with
# Copy Reading and the start form, and the complete reading form once more
# under GNOME's dark style. Usage: tools/screenshots.sh [BINARY] [OUTDIR]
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
pid=$!
reading=$(wait_window "Vorlin v1.15") || fail "no reading form"
shoot "$reading" reading-form
# Six tosses, a fixed sequence is not needed: any figure shows the layout.
cast "$reading"
shoot "$reading" reading-complete

# The changing lines' tooltip opens beside the form, so this one is cut from
# the whole screen. A cast without a changing line has none to show: cast
# again until one has.
for attempt in 1 2 3 4 5 6 7 8; do
    xdotool mousemove --window "$reading" 570 350
    sleep 1.5
    read -r x y width height < <(frame_geometry "$reading")
    import -window root -crop "$((width + 320))x$((height + 140))+$x+$y" -trim +repage \
        "$out/changing-lines-tooltip.png"
    xdotool mousemove 0 0
    sleep 0.3
    shot_width=$(identify -format '%w' "$out/changing-lines-tooltip.png")
    [ "$shot_width" -gt "$width" ] && break
    reading=$(next_reading "$reading")
    cast "$reading"
done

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

# The judgement box's context menu: its own entries, then Copy Reading.
xdotool mousemove --window "$reading" 300 270 click 3
wait_popup "$reading" || fail "no context menu"
read -r x y width height < <(frame_geometry "$reading")
sleep 0.4
import -window root -crop "${width}x${height}+$x+$y" +repage "$out/copy-reading-menu.png"
keys "$reading" Escape

keys "$reading" alt+f s
sleep 0.5
start=$(wait_window "Vorlin v1.15") || fail "no start form"
keys "$start" A n n Tab W i l l space i t space r a i n question
shoot "$start" start-form

# One copy runs at a time: Exit ends this one before the dark one starts.
keys "$start" alt+e
wait_gone "$pid" || fail "the program did not end"
QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark start_vorlin
reading=$(wait_window "Vorlin v1.15") || fail "no reading form under the dark style"
cast "$reading"
shoot "$reading" reading-complete-dark
echo "screenshots in $out"
