#!/usr/bin/env bash
# Every click that begins and ends on a link label opens its page once: a
# double-click on it opens the page once, and so does a click on it that
# follows a click just beside it too quickly for two single clicks. A
# stand-in xdg-open records the addresses it is handed.
source "$(dirname "$0")/xsession.sh"

mkdir -p "$E2E_TMP/bin"
opened="$E2E_TMP/opened"
: >"$opened"
cat >"$E2E_TMP/bin/xdg-open" <<SCRIPT
#!/bin/sh
echo "\$1" >>"$opened"
SCRIPT
chmod +x "$E2E_TMP/bin/xdg-open"

PATH="$E2E_TMP/bin:$PATH" start_vorlin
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
# expect_pages N WHAT: the click has opened its page, the stand-ins that
# were started have all finished, and N pages were opened in all.
expect_pages() {
    at_least() { [ "$(pages)" -ge "$1" ]; }
    wait_until -- at_least "$1" || fail "$2 opened nothing"
    wait_until -- no_opener_running || fail "xdg-open did not finish"
    [ "$(pages)" = "$1" ] || fail "$2 opened $(($(pages) - $1 + 1)) pages: $(cat "$opened")"
}
# Clicks further apart than a double-click: the window system stamps each
# event when it happens, so this is a pause of the user's, not a wait.
pause_past_double_click() { sleep 0.6; }

xdotool mousemove --window "$win" "$forum_x" "$forum_y" click --repeat 2 --delay 60 1
expect_pages 1 "a double-click"
pause_past_double_click
xdotool mousemove --window "$win" "$forum_x" "$beside_y" click 1 \
    mousemove --window "$win" "$forum_x" "$inside_y" click 1
expect_pages 2 "a click just after a click beside the label"
pause_past_double_click
click_at "$win" "$forum_x" "$forum_y"
expect_pages 3 "a click after the double-click"
[ "$(grep -c 'page=home-page$' "$opened")" = 3 ] || fail "the forum label opened $(cat "$opened")"
kill -0 "$pid" || fail "the program ended"
echo "PASS double-click"
