#!/usr/bin/env bash
# Every click that begins and ends on a link label opens its page once, and
# a double-click on it opens the page once, whichever press Qt pairs with
# which. The program notes each double-click its link labels receive (the
# "vorlin.links" notes), so that a sequence that Qt did not pair as it was
# meant to (on a busy machine the clicks may come too far apart) is tried
# again rather than passing untested. A stand-in xdg-open records the
# addresses it is handed.
source "$(dirname "$0")/xsession.sh"

mkdir -p "$E2E_TMP/bin"
opened="$E2E_TMP/opened"
: >"$opened"
cat >"$E2E_TMP/bin/xdg-open" <<SCRIPT
#!/bin/sh
echo "\$1" >>"$opened"
SCRIPT
chmod +x "$E2E_TMP/bin/xdg-open"

PATH="$E2E_TMP/bin:$PATH" QT_LOGGING_RULES="vorlin.links.info=true" start_vorlin
pid=$!
win=$(wait_window "Vorlin v1.15") || fail "no reading form"
wait_until -- settled "$win" || true

# The forum label runs across the top of the form, just below the menu bar:
# rows 19 to 31 of the window.
forum_x=343
forum_y=25
inside_y=29 # 2 px inside its lower edge
beside_y=32 # 1 px under it
pages() { wc -l <"$opened"; }
no_opener_running() { ! pgrep -f "$E2E_TMP/bin/xdg-open" >/dev/null; }
# expect_pages N WHAT: the clicks have opened their pages, the stand-ins
# that were started have all finished, and N pages were opened in all.
expect_pages() {
    at_least() { [ "$(pages)" -ge "$1" ]; }
    wait_until -- at_least "$1" || fail "$2 opened too little: $(pages) pages in all"
    wait_until -- no_opener_running || fail "xdg-open did not finish"
    [ "$(pages)" = "$1" ] || fail "$2 opened $(($(pages) - $1 + 1)) pages: $(cat "$opened")"
}
# Clicks further apart than a double-click: the window system stamps each
# event when it happens, so this is a pause of the user's, not a wait.
pause_past_double_click() { sleep 0.6; }
# The notes of the double-clicks the forum label has received so far.
pairings() { grep -c "Label14: double-click" "$E2E_TMP/vorlin.log" || true; }
# The latest of them, once there is one more than $1.
paired_since() { [ "$(pairings)" -gt "$1" ]; }
latest_pairing() { grep "Label14: double-click" "$E2E_TMP/vorlin.log" | tail -n 1; }

# try_sequence PAGES WHAT PAIRING XDOTOOL-ARGS...: runs the clicks, which
# open PAGES more pages when Qt pairs them as meant (the label's latest note
# says PAIRING). Clicks paired otherwise are tried again, at most three times.
total=0
try_sequence() {
    local more=$1 what=$2 pairing=$3 attempt before
    shift 3
    for attempt in 1 2 3; do
        before=$(pairings)
        pause_past_double_click
        xdotool "$@"
        if wait_until 10 -- paired_since "$before" && [[ "$(latest_pairing)" == *"$pairing"* ]]; then
            total=$((total + more))
            expect_pages "$total" "$what"
            return 0
        fi
        echo "$what: not paired as meant on try $attempt: $(latest_pairing)" >&2
        wait_until -- no_opener_running || fail "xdg-open did not finish"
        total=$(pages)
    done
    fail "$what: Qt never paired the clicks as meant"
}

try_sequence 1 "a double-click" "its first click ran the command" \
    mousemove --window "$win" "$forum_x" "$forum_y" click --repeat 2 --delay 60 1
try_sequence 1 "a click just after a click beside the label" "a click of its own" \
    mousemove --window "$win" "$forum_x" "$beside_y" click 1 \
    mousemove --window "$win" "$forum_x" "$inside_y" click 1
try_sequence 2 "a click on it, two beside and one on it" "a click of its own" \
    mousemove --window "$win" "$forum_x" "$inside_y" click 1 \
    mousemove --window "$win" "$forum_x" "$beside_y" click --repeat 2 --delay 60 1 \
    mousemove --window "$win" "$forum_x" "$inside_y" click 1
pause_past_double_click
click_at "$win" "$forum_x" "$forum_y"
total=$((total + 1))
expect_pages "$total" "a click after the double-clicks"
[ "$(grep -c 'page=home-page$' "$opened")" = "$total" ] || fail "the forum label opened $(cat "$opened")"
kill -0 "$pid" || fail "the program ended"
echo "PASS double-click"
