#!/usr/bin/env bash
# At a scale factor of 2 the forms keep their layout: every designed size
# doubles, nothing is cut off.
export E2E_SCREEN=2560x2048x24
source "$(dirname "$0")/xsession.sh"
export QT_SCALE_FACTOR=2

# near ID "X Y W H": the frame differs from the list by at most 3 pixels in
# each figure, which is what rounding the window manager's frame to logical
# pixels can cost.
near() {
    local a=($(frame_geometry "$1")) b=($2) i
    for i in 0 1 2 3; do
        [ $((a[i] - b[i])) -le 3 ] && [ $((b[i] - a[i])) -le 3 ] || return 1
    done
}

start_vorlin
pid=$!
win=$(wait_window "Vorlin v1.15") || fail "no reading form"
wait_until -- near "$win" "134 134 1386 506" || fail "opening frame $(frame_geometry "$win")"
cast "$win"
wait_until -- near "$win" "334 266 1386 966" || fail "complete frame $(frame_geometry "$win")"
if [ -n "${E2E_SHOTS:-}" ]; then
    import -window root "$E2E_SHOTS/hidpi.png"
fi
kill -0 "$pid" || fail "the program ended"
echo "PASS hidpi"
