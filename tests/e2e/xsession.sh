# Sourced by the end-to-end tests: a private X server with the openbox
# window manager, a private home and runtime folder, and helpers that drive
# the program the way a person would. Everything is torn down on exit.
set -euo pipefail

: "${VORLIN:?path of the vorlin binary}"

E2E_TMP=$(mktemp -d)
export HOME="$E2E_TMP/home" XDG_CONFIG_HOME="$E2E_TMP/home/.config"
export XDG_RUNTIME_DIR="$E2E_TMP/runtime"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM SESSION_MANAGER

e2e_pids=()
e2e_cleanup() {
    local status=$? pid
    for pid in "${e2e_pids[@]}"; do
        { kill -9 "$pid" && wait "$pid"; } 2>/dev/null || true
    done
    # In a sanitizer build a finding fails the test even when the script
    # never looked at the exit status of the copy that reported it.
    if grep -Eq 'ERROR: [A-Za-z]+Sanitizer|runtime error:' "$E2E_TMP/vorlin.log" 2>/dev/null; then
        echo "FAIL: the sanitizers reported:" >&2
        cat "$E2E_TMP/vorlin.log" >&2
        status=1
    fi
    rm -rf "$E2E_TMP"
    exit "$status"
}
trap e2e_cleanup EXIT

# Xvfb picks a free display and writes its number to the file.
Xvfb -displayfd 3 -screen 0 ${E2E_SCREEN:-1280x1024x24} -nolisten tcp 3>"$E2E_TMP/display" \
    >"$E2E_TMP/xvfb.log" 2>&1 &
e2e_pids+=($!)
for _ in $(seq 100); do
    [ -s "$E2E_TMP/display" ] && break
    sleep 0.1
done
export DISPLAY=":$(head -n 1 "$E2E_TMP/display")"
openbox --sm-disable >"$E2E_TMP/openbox.log" 2>&1 &
e2e_pids+=($!)
# On a busy machine the window manager can take seconds to come up; a test
# that starts without it would see unframed windows.
for _ in $(seq 200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' || {
    echo "FAIL: the window manager did not start" >&2
    exit 1
}

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# start_vorlin: runs the program in the background; its pid is in $!.
start_vorlin() {
    "$VORLIN" >>"$E2E_TMP/vorlin.log" 2>&1 &
    e2e_pids+=($!)
}

# wait_window TITLE [SECONDS]: prints the id of the first visible window
# whose title is TITLE exactly, waiting for it to be mapped.
wait_window() {
    local title=$1 seconds=${2:-10} id
    for _ in $(seq $((seconds * 10))); do
        id=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -n 1 || true)
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# wait_gone PID [SECONDS]: waits for the process to end and leaves its
# status in $exit_status. Call it directly, not in $(...): only this shell
# can collect its own child's status.
wait_gone() {
    local pid=$1 seconds=${2:-10}
    for _ in $(seq $((seconds * 10))); do
        if ! kill -0 "$pid" 2>/dev/null; then
            exit_status=0
            wait "$pid" 2>/dev/null || exit_status=$?
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# frame_geometry ID: "x y width height" of the window manager's frame.
frame_geometry() {
    local id=$1 frame root
    root=$(xwininfo -root | awk '/Window id:/ {print $4}')
    # Until the window manager has framed the window its parent is the root.
    for _ in $(seq 150); do
        frame=$(xwininfo -tree -id "$id" | awk '/Parent window id/ {print $4}')
        [ "$frame" != "$root" ] && break
        sleep 0.1
    done
    xwininfo -id "$frame" | awk '
        /Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
        /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}'
}

# close_window ID: the window's close box, through the window manager.
close_window() {
    wmctrl -i -c "$1"
}

# keys ID KEY...: focuses the window and types the keys one by one.
keys() {
    local id=$1
    shift
    xdotool windowactivate --sync "$id" 2>/dev/null || xdotool windowfocus --sync "$id"
    local key
    for key in "$@"; do
        xdotool key --clearmodifiers "$key"
        sleep 0.15
    done
}

# click_at ID X Y: clicks at a point of the window's client area.
click_at() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
    sleep 0.2
}

# cast ID: six tosses on the reading form, from the keyboard.
cast() {
    local toss
    for toss in 1 2 3 4 5 6; do keys "$1" alt+t; done
    sleep 0.5
}

# next_reading ID: File, Start Again on the reading form, then a name and a
# question and Next; prints the id of the new reading form.
next_reading() {
    local start
    keys "$1" alt+f s
    sleep 0.5
    start=$(wait_window "Vorlin v1.15") || fail "no start form"
    keys "$start" A n n Tab W h y alt+n
    sleep 0.5
    wait_window "Vorlin v1.15" || fail "no new reading form"
}

# start_accessibility_bus: a private session bus, which starts the
# accessibility bus on demand, with accessibility turned on there as a
# screen reader turns it on when it starts.
start_accessibility_bus() {
    dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$E2E_TMP/bus" \
        >"$E2E_TMP/dbus.log" 2>&1 &
    e2e_pids+=($!)
    for _ in $(seq 50); do
        [ -s "$E2E_TMP/bus" ] && break
        sleep 0.1
    done
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$E2E_TMP/bus")
    export DBUS_SESSION_BUS_ADDRESS
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled \
        variant:boolean:true >/dev/null || fail "no accessibility bus"
}

# copied_text ID X Y: the text of the box at that point, through the clipboard.
copied_text() {
    click_at "$1" "$2" "$3"
    xdotool key --clearmodifiers ctrl+a ctrl+c
    sleep 0.2
    xclip -o -selection clipboard
}
