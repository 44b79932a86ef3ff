#!/usr/bin/env bash
# A double-click on a link label opens its page once; a later single click
# opens it again. A stand-in xdg-open records the addresses it is handed.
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
sleep 0.3

# The forum label runs across the top of the form, just below the menu bar.
forum_x=343
forum_y=29
xdotool mousemove --window "$win" "$forum_x" "$forum_y" click --repeat 2 --delay 60 1
sleep 1
[ "$(wc -l <"$opened")" = 1 ] || fail "a double-click opened $(wc -l <"$opened") pages: $(cat "$opened")"
grep -q 'page=home-page$' "$opened" || fail "the forum label opened $(cat "$opened")"

sleep 0.6 # far enough from the double-click not to make a third click of it
click_at "$win" "$forum_x" "$forum_y"
sleep 1
[ "$(wc -l <"$opened")" = 2 ] || fail "a click after the double-click opened $(($(wc -l <"$opened") - 1)) pages"
kill -0 "$pid" || fail "the program ended"
echo "PASS double-click"
