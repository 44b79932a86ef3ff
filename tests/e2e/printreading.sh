#!/usr/bin/env bash
# Print Reading through the desktop's real print dialog: with no printer on
# the machine the dialog offers printing to a PDF file. The reading is
# entered by hand (7 8 7 9 6 8: 55 Feng, lines 4 and 5 changing), printed
# to a file named in the dialog's "Output file" field, and the file read
# back: the reading's words in order and a large picture of each card.
source "$(dirname "$0")/xsession.sh"

start_vorlin
pid=$!
reading=$(wait_window "Vorlin v1.15") || fail "no reading form"

keys "$reading" shift+F10
wait_popup "$reading" || fail "Shift+F10 opened no menu"
xdotool key --clearmodifiers e
cast=$(wait_window "Enter a Cast") || fail "E chose no Enter a Cast dialog"
keys "$cast" 7 8 7 9 6 8 Return
wait_hidden "$cast" || fail "Enter left the Enter a Cast dialog open"

keys "$reading" shift+F10
wait_popup "$reading" || fail "Shift+F10 opened no menu after the cast"
xdotool key --clearmodifiers p
dialog=$(wait_window "Print") || fail "P opened no print dialog"

# A folder of its own, with a space in its name as users' folders have.
pdf="$E2E_TMP/kept readings/55.pdf"
mkdir -p "$(dirname "$pdf")"
keys "$dialog" alt+f ctrl+a
xdotool type --clearmodifiers --delay 20 "$pdf"
field_holds_path() {
    # The field is the focused control; its text reaches the clipboard
    # only by a copy, so compare what a copy of it gives.
    keys "$dialog" ctrl+a ctrl+c
    [ "$(xclip -o -selection clipboard 2>/dev/null)" = "$pdf" ]
}
wait_until -- field_holds_path || fail "the Output file field holds '$(xclip -o -selection clipboard)'"
keys "$dialog" Return
wait_hidden "$dialog" || fail "Print left the dialog open"

# The file is complete once poppler can read its page count.
pdf_complete() { pdfinfo "$pdf" 2>/dev/null | grep -Eq '^Pages: +[1-9]'; }
wait_until -- pdf_complete || fail "no complete PDF at $pdf: $(ls -la "$(dirname "$pdf")")"

text=$(timeout 60 pdftotext -layout "$pdf" -) || fail "pdftotext could not read the file"
# The words a reader looks for, in the order of the reading.
rest=$text
for words in "Cast by hand" "Line 4: 9, old yang" "Hexagram 55 Fo'^e'ng Abundance [Fullness]" \
    "Chinese name:" "The Judgement" "The Image" "Changing Lines" "Line 4: " "Line 5: " \
    "Changes into 63 Chi Chi After Completion" "Card 1: Justice" "Upright:" "Reversed:" \
    "Card 2: Nine of Cups" "Upright:" "Reversed:"; do
    [[ "$rest" == *"$words"* ]] || fail "'$words' missing or out of order in the printed reading:
$text"
    rest=${rest#*"$words"}
done

# Both cards' pictures are printed from its large file, 284 x 500 pixels.
large=$(timeout 60 pdfimages -list "$pdf" | awk 'NR > 2 && $4 == 284 && $5 == 500' | wc -l)
[ "$large" -eq 2 ] || fail "no card picture at 284 x 500: $(pdfimages -list "$pdf")"

kill -0 "$pid" || fail "the program ended"
echo "PASS print reading: $(pdfinfo "$pdf" | awk '/^Pages:/ {print $2}') page(s), $large large picture(s)"
