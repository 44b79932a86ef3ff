#!/usr/bin/env bash
# Copy Reading from the keyboard: after a real cast the whole reading reaches
# the X clipboard, with the title the form shows, the six lines and the
# judgement. Once from the form's body (Shift+F10 on the focused button,
# which has no menu of its own) and once from a text box's own menu (the
# context menu key).
source "$(dirname "$0")/xsession.sh"

# wait_clipboard PATTERN: prints the clipboard's text once a line of it
# matches the extended regular expression.
wait_clipboard() {
    wait_until -- clipboard_matches "$1" || return 1
    xclip -o -selection clipboard
}
clipboard_matches() {
    local text
    text=$(xclip -o -selection clipboard 2>/dev/null || true)
    grep -Eq "$1" <<<"$text"
}

# choose_copy_reading ID KEY: opens the context menu with KEY and chooses
# Copy Reading by its access key once the menu is on screen.
choose_copy_reading() {
    keys "$1" "$2"
    wait_popup "$1" || fail "$2 opened no menu"
    xdotool key --clearmodifiers r
}

# check_reading TEXT: the reading holds the title and the six lines.
check_reading() {
    grep -Fxq "Hexagram $title" <<<"$1" || fail "no title '$title' in: $1"
    local line
    for line in 1 2 3 4 5 6; do
        grep -Eq "^Line $line: ([69], old|[78], young) (yin|yang)$" <<<"$1" ||
            fail "no line $line in: $1"
    done
}

start_accessibility_bus
start_vorlin
pid=$!
reading=$(wait_window "Vorlin v1.15") || fail "no reading form"
cast "$reading"
# The title shows once the sixth toss is through.
read_title() { title=$(timeout 60 /usr/bin/python3 "$(dirname "$0")/atspi_title.py"); }
wait_until -- read_title || fail "no title read over the accessibility bus"

choose_copy_reading "$reading" shift+F10
copied=$(wait_clipboard '^Line 6: ') || fail "Shift+F10, R left no reading on the clipboard"
check_reading "$copied"
# The first line: the day, and the time to the minute in any locale.
first=$(head -n 1 <<<"$copied")
grep -Eq '[0-9]{4}.* [0-9]{1,2}[:.][0-9]{2}( [AP]M)?$' <<<"$first" && ! grep -Eq '[0-9][:.][0-9]{2}[:.][0-9]{2}' <<<"$first" ||
    fail "the first line is not the day and the minute: $first"

# The judgement box's own Copy replaces the reading on the clipboard; the
# box's menu puts it back.
judgement=$(copied_text "$reading" 300 270)
[ -n "$judgement" ] && [ "$judgement" = "$(xclip -o -selection clipboard)" ] ||
    fail "the judgement box copied '$judgement'"
choose_copy_reading "$reading" Menu
copied=$(wait_clipboard '^Line 6: ') || fail "Menu, R left no reading on the clipboard"
check_reading "$copied"
[[ "$copied" == *"$judgement"* ]] || fail "the reading lacks the judgement '$judgement'"

# The same reading as HTML, for programs that paste formatted text: the
# title as a bold heading, every line, and the character set named.
html=$(xclip -o -selection clipboard -t text/html) || fail "no text/html on the clipboard"
grep -Fq "<b>Hexagram $title</b>" <<<"$html" || fail "no bold title '$title' in the HTML: $html"
for line in 1 2 3 4 5 6; do
    grep -Eq "(^|<br>|<p>)Line $line: ([69], old|[78], young) (yin|yang)(<br>|</p>|$)" <<<"$html" ||
        fail "no line $line in the HTML: $html"
done
grep -Fq 'charset=utf-8' <<<"$html" || fail "the HTML names no character set: $html"
[ "$(grep -cE '^Line [1-6]: [6-9],' <<<"$copied")" = "$(grep -oE '(^|<br>|<p>)Line [1-6]: [6-9],' <<<"$html" | wc -l)" ] ||
    fail "the text and the HTML differ in their lines"

kill -0 "$pid" || fail "the program ended"
echo "PASS copy reading: $title"
