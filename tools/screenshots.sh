#!/usr/bin/env bash
# Takes the README's screenshots from the real program under Xvfb and
# openbox: the reading form before and after the sixth toss, with the tooltip
# of the changing lines, the card viewer, the about box, the context menu with
# Enter a Cast, Copy Reading and Print Reading, the Enter a Cast dialog, the
# tooltip with the parts of the cast hexagram, the printed reading (its PDF
# rendered) and the start form, and the complete reading form once more under
# GNOME's dark style. Usage: tools/screenshots.sh [BINARY] [OUTDIR]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
export VORLIN=${1:-$here/build/test/src/vorlin}
out=${2:-$here/docs/screenshots}
mkdir -p "$out"
source "$here/tests/e2e/xsession.sh"

# shoot ID NAME: the window with its frame, as a PNG, once it has painted
# everything it had to.
shoot() {
    wait_until -- settled "$1" || true
    import -window "$(frame_of "$1")" "$out/$2.png"
}
# shoot_screen ID NAME [EXTRA_WIDTH EXTRA_HEIGHT]: the part of the screen
# from the window's frame on, for what opens over it (menus) or beside it
# (tooltips: the extra room, less the empty screen, is kept).
shoot_screen() {
    local x y width height trim=()
    wait_until -- settled "$1" || true
    read -r x y width height < <(frame_geometry "$1")
    [ -n "${3:-}" ] && trim=(-trim)
    import -window root -crop "$((width + ${3:-0}))x$((height + ${4:-0}))+$x+$y" "${trim[@]}" \
        +repage "$out/$2.png"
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
    if wait_until 5 -- shows_other_than "$reading"; then
        shoot_screen "$reading" changing-lines-tooltip 320 140
        xdotool mousemove 0 0
        break
    fi
    xdotool mousemove 0 0
    reading=$(next_reading "$reading")
    cast "$reading"
done

keys "$reading" alt+h a
about=$(wait_window "Vorlin v1.15" "$E2E_WAIT" "$reading") || fail "no about box"
shoot "$about" about-box
keys "$about" Return
wait_hidden "$about" || fail "the about box stayed"

# The judgement box's context menu: its own entries, then Enter a Cast, Copy
# Reading and Print Reading.
xdotool mousemove --window "$reading" 300 270 click 3
wait_popup "$reading" || fail "no context menu"
shoot_screen "$reading" copy-reading-menu
keys "$reading" Escape

# A cast of one's own, typed bottom line first: 55 Feng, lines 4 and 5
# changing.
context_command "$reading" e
dialog=$(wait_window "Enter a Cast") || fail "no Enter a Cast dialog"
keys "$dialog" 7 8 7 9 6 8
shoot "$dialog" enter-cast
keys "$dialog" Return
wait_hidden "$dialog" || fail "the Enter a Cast dialog stayed"
# The top row of the cast figure does not change, so it shows the figure's
# own tooltip with the parts of the hexagram.
xdotool mousemove --window "$reading" 68 110
wait_until 10 -- shows_other_than "$reading" || fail "no tooltip on the cast figure"
shoot_screen "$reading" hexagram-parts-tooltip 0 60
xdotool mousemove 0 0

# Entering the cast handed the focus to Generate IChing Tarot Reading. The
# viewer shows the cast's cards, Justice and then the Nine of Cups: Next
# steps on to the second, one of the number cards drawn as a scene.
keys "$reading" space
viewer=$(wait_window "Vorlin v1.15" "$E2E_WAIT" "$reading") || fail "no viewer"
keys "$viewer" Return
shoot "$viewer" viewer
keys "$viewer" Escape
wait_hidden "$viewer" || fail "the viewer stayed"

# The same reading printed through the print dialog to a PDF file; both
# pages are rendered side by side, the figures and parts on the first and
# the cards on the second.
pdf="$E2E_TMP/printed-reading.pdf"
print_to_pdf "$reading" "$pdf"
[ "$(pdfinfo "$pdf" | awk '/^Pages:/ {print $2}')" = 2 ] || fail "the printed reading is not two pages"
pdftoppm -png -r 60 "$pdf" "$E2E_TMP/page"
convert "$E2E_TMP/page-1.png" "$E2E_TMP/page-2.png" -bordercolor '#999999' -border 1 \
    -bordercolor white -border 8 +append "$out/printed-reading.png"

keys "$reading" alt+f s
wait_hidden "$reading" || fail "the reading form stayed"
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
