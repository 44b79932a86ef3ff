# Sourced by the end-to-end tests: a private X server with the openbox
# window manager, a private home and runtime folder, and helpers that drive
# the program the way a person would. Everything is torn down on exit.
#
# The helpers wait for what they need (a window, the focus, a visible change)
# instead of sleeping a fixed time: on a busy machine everything takes longer,
# and a wait that ends as soon as its condition holds costs nothing on an
# idle one. E2E_WAIT is how long any one wait may take before it fails.
set -euo pipefail

: "${VORLIN:?path of the vorlin binary}"
: "${E2E_WAIT:=60}"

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

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# wait_until [SECONDS] -- COMMAND...: runs the command every tenth of a
# second until it succeeds; fails (status 1) when SECONDS (E2E_WAIT unless
# given) have passed. The time is the clock's, not a count of tries, which
# a busy machine would stretch.
wait_until() {
    local seconds=$E2E_WAIT
    if [ "$1" != -- ]; then
        seconds=$1
        shift
    fi
    shift
    local deadline=$((SECONDS + seconds))
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

# Xvfb picks a free display and writes its number to the file once it
# accepts clients.
Xvfb -displayfd 3 -screen 0 ${E2E_SCREEN:-1280x1024x24} -nolisten tcp 3>"$E2E_TMP/display" \
    >"$E2E_TMP/xvfb.log" 2>&1 &
e2e_xvfb=$!
e2e_pids+=("$e2e_xvfb")
wait_until -- test -s "$E2E_TMP/display" || {
    cat "$E2E_TMP/xvfb.log" >&2
    fail "the X server did not start"
}
export DISPLAY=":$(head -n 1 "$E2E_TMP/display")"

# The window manager is ready once the root window names its check window
# and that window exists: a property left by an openbox that died does not
# count.
wm_ready() {
    local check
    check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | awk '/window id/ {print $NF}')
    [ -n "$check" ] && xprop -id "$check" _NET_WM_NAME >/dev/null 2>&1
}
start_wm() {
    openbox --sm-disable >>"$E2E_TMP/openbox.log" 2>&1 &
    e2e_wm=$!
    e2e_pids+=("$e2e_wm")
}
wm_up_or_gone() { wm_ready || ! kill -0 "$e2e_wm" 2>/dev/null; }
# On a busy machine the window manager can take many seconds to come up; a
# test that starts without it would see unframed windows. One that exited
# is started once more.
start_wm
wait_until -- wm_up_or_gone || true
if ! wm_ready && ! kill -0 "$e2e_wm" 2>/dev/null; then
    echo "openbox exited before it was ready; starting it again" >&2
    start_wm
    wait_until -- wm_up_or_gone || true
fi
wm_ready || {
    echo "openbox log:" >&2
    cat "$E2E_TMP/openbox.log" >&2
    echo "Xvfb log:" >&2
    cat "$E2E_TMP/xvfb.log" >&2
    fail "the window manager did not start"
}

# start_vorlin: runs the program in the background; its pid is in $!.
start_vorlin() {
    "$VORLIN" >>"$E2E_TMP/vorlin.log" 2>&1 &
    e2e_pids+=($!)
}

# shown_ids TITLE: the ids of the visible windows whose title is TITLE exactly.
shown_ids() {
    xdotool search --onlyvisible --name "^${1}\$" 2>/dev/null || true
}

# wait_window TITLE [SECONDS] [EXCEPT_ID...]: prints the id of the first
# visible window whose title is TITLE exactly and which is none of the
# given ids, waiting for it to be mapped.
wait_window() {
    local title=$1 seconds=${2:-$E2E_WAIT}
    shift $(($# < 2 ? $# : 2))
    local except=" $* " deadline=$((SECONDS + seconds)) id
    while :; do
        for id in $(shown_ids "$title"); do
            if [[ "$except" != *" $id "* ]]; then
                echo "$id"
                return 0
            fi
        done
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

# is_shown ID: the window is mapped and viewable.
is_shown() {
    xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'
}
is_hidden() { ! is_shown "$1"; }
# wait_hidden ID: waits until the window is no longer on screen.
wait_hidden() {
    wait_until -- is_hidden "$1"
}

# wait_gone PID [SECONDS]: waits for the process to end and leaves its
# status in $exit_status. Call it directly, not in $(...): only this shell
# can collect its own child's status.
wait_gone() {
    wait_until "${2:-$E2E_WAIT}" -- has_ended "$1" || return 1
    exit_status=0
    wait "$1" 2>/dev/null || exit_status=$?
}
has_ended() { ! kill -0 "$1" 2>/dev/null; }

# frame_of ID: the window manager's frame around the window; the window
# itself until the window manager has framed it.
frame_of() {
    xwininfo -tree -id "$1" | awk '/Parent window id/ {print $4}'
}
is_framed() {
    [ "$(frame_of "$1")" != "$(xwininfo -root | awk '/Window id:/ {print $4}')" ]
}

# frame_geometry ID: "x y width height" of the window manager's frame.
frame_geometry() {
    local id=$1
    wait_until -- is_framed "$id" || true
    xwininfo -id "$(frame_of "$id")" | awk '
        /Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
        /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}'
}

# wait_frame ID "X Y W H": waits until the frame has that geometry; the
# program places a window again once it learns the frame's real size.
wait_frame() {
    wait_until -- frame_is "$1" "$2"
}
frame_is() { [ "$(frame_geometry "$1")" = "$2" ]; }

# snapshot ID: a checksum of the window's pixels.
snapshot() {
    import -window "$1" rgb:- 2>/dev/null | md5sum
}

# wait_changed ID BEFORE: waits until the window's pixels differ from the
# snapshot BEFORE: the program has handled what came before and painted it.
wait_changed() {
    wait_until -- differs_from "$1" "$2"
}
differs_from() { [ "$(snapshot "$1")" != "$2" ]; }

# settled ID: the window shows the same pixels twice in a row: whatever the
# program had to paint (after a change of focus, say) is painted.
settled() {
    local first
    first=$(snapshot "$1")
    sleep 0.2
    [ "$(snapshot "$1")" = "$first" ]
}

# close_window ID: the window's close box, through the window manager.
close_window() {
    wmctrl -i -c "$1"
}

# has_focus ID: the window is the active one and holds the keyboard focus.
has_focus() {
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ] &&
        [ "$(xdotool getwindowfocus -f 2>/dev/null)" = "$1" ]
}

# focus_window ID: activates the window and waits until it has the focus,
# asking the window manager again now and then.
focus_window() {
    local id=$1 deadline=$((SECONDS + E2E_WAIT)) asked=-10
    until has_focus "$id"; do
        [ "$SECONDS" -lt "$deadline" ] || fail "window $id never got the keyboard focus"
        if [ $((SECONDS - asked)) -ge 2 ]; then
            xdotool windowactivate "$id" 2>/dev/null || true
            asked=$SECONDS
        fi
        sleep 0.1
    done
}

# keys ID KEY...: once the window has the focus, types the keys in order.
# The window system queues them for the program, so they need no pauses
# between them; a test waits for their effect before it looks.
keys() {
    local id=$1
    shift
    focus_window "$id"
    local key
    for key in "$@"; do
        xdotool key --clearmodifiers "$key"
    done
}

# click_at ID X Y: clicks at a point of the window's client area.
click_at() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
}

# toss ID: one press of Toss Coins, waiting until its line is drawn.
toss() {
    local before
    focus_window "$1"
    wait_until -- settled "$1" || true
    before=$(snapshot "$1")
    keys "$1" alt+t
    wait_changed "$1" "$before" || fail "a toss drew nothing"
}

# cast ID: six tosses on the reading form, from the keyboard; the sixth
# grows the form.
cast() {
    local count height
    height=$(frame_geometry "$1" | awk '{print $4}')
    for count in 1 2 3 4 5 6; do toss "$1"; done
    wait_until -- frame_taller_than "$1" "$height" || fail "the sixth toss did not grow the form"
}
frame_taller_than() { [ "$(frame_geometry "$1" | awk '{print $4}')" -gt "$2" ]; }

# next_reading ID: File, Start Again on the reading form, then a name and a
# question and Next; prints the id of the new reading form.
next_reading() {
    local reading=$1 start
    keys "$reading" alt+f s
    wait_hidden "$reading" || fail "Start Again left the reading form on screen"
    start=$(wait_window "Vorlin v1.15") || fail "no start form"
    keys "$start" A n n Tab W h y alt+n
    wait_hidden "$start" || fail "Next left the start form on screen"
    wait_window "Vorlin v1.15" || fail "no new reading form"
}

# copied_text ID X Y: the text of the box at that point, through the
# clipboard. The clipboard first holds a marker, so that the copy is seen
# to arrive.
copied_text() {
    local marker="e2e-marker-$RANDOM"
    printf '%s' "$marker" | xclip -selection clipboard
    click_at "$1" "$2" "$3"
    keys "$1" ctrl+a ctrl+c
    wait_until -- clipboard_differs_from "$marker" || fail "nothing was copied from the box at $2 $3"
    xclip -o -selection clipboard
}
clipboard_differs_from() { [ "$(xclip -o -selection clipboard 2>/dev/null)" != "$1" ]; }

# start_accessibility_bus: a private session bus with accessibility turned
# on, as a screen reader turns it on when it starts; programs started after
# it can be read over AT-SPI.
start_accessibility_bus() {
    dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$E2E_TMP/bus" \
        >"$E2E_TMP/dbus.log" 2>&1 &
    e2e_pids+=($!)
    wait_until -- test -s "$E2E_TMP/bus" || fail "no session bus"
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$E2E_TMP/bus")
    export DBUS_SESSION_BUS_ADDRESS
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled \
        variant:boolean:true >/dev/null || fail "no accessibility bus"
}

# wait_popup ID: waits for a window of the program other than ID to come on
# screen, as a menu or a tooltip does.
wait_popup() {
    wait_until -- shows_other_than "$1"
}
shows_other_than() {
    local shown
    shown=$(xdotool search --onlyvisible --class vorlin 2>/dev/null || true)
    grep -qv "^$1\$" <<<"$shown"
}

# context_command ID KEY: opens the reading form's context menu with
# Shift+F10 and chooses a command by its access key once the menu is up.
context_command() {
    keys "$1" shift+F10
    wait_popup "$1" || fail "Shift+F10 opened no menu"
    xdotool key --clearmodifiers "$2"
}

# print_to_pdf ID FILE: Print Reading from the reading form's context menu
# (Shift+F10, P), the file's path typed into the print dialog's "Output
# file" field, then Print; waits until the dialog has closed and the file
# is complete (poppler reads its page count).
print_to_pdf() {
    local reading=$1 pdf=$2 dialog
    context_command "$reading" p
    dialog=$(wait_window "Print") || fail "P opened no print dialog"
    keys "$dialog" alt+f ctrl+a
    xdotool type --clearmodifiers --delay 20 "$pdf"
    # The field's text, through the clipboard, before Print is pressed.
    wait_until -- field_holds "$dialog" "$pdf" ||
        fail "the Output file field holds '$(xclip -o -selection clipboard)'"
    # Print by its access key: under GTK's platform theme Return in the
    # field does not reach the dialog's default button.
    keys "$dialog" alt+p
    wait_hidden "$dialog" || fail "Print left the dialog open"
    wait_until -- pdf_complete "$pdf" || fail "no complete PDF at $pdf"
}
field_holds() {
    keys "$1" ctrl+a ctrl+c
    [ "$(xclip -o -selection clipboard 2>/dev/null)" = "$2" ]
}
pdf_complete() { pdfinfo "$1" 2>/dev/null | grep -Eq '^Pages: +[1-9]'; }
