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

context_command "$reading" e
cast=$(wait_window "Enter a Cast") || fail "E chose no Enter a Cast dialog"
keys "$cast" 7 8 7 9 6 8 Return
wait_hidden "$cast" || fail "Enter left the Enter a Cast dialog open"

# A folder of its own, with a space in its name as users' folders have.
pdf="$E2E_TMP/kept readings/55.pdf"
mkdir -p "$(dirname "$pdf")"
print_to_pdf "$reading" "$pdf"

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

# Both cards' pictures are printed from their large files, 284 x 500 pixels.
large=$(timeout 60 pdfimages -list "$pdf" | awk 'NR > 2 && $4 == 284 && $5 == 500' | wc -l)
[ "$large" -eq 2 ] || fail "not both card pictures at 284 x 500: $(pdfimages -list "$pdf")"

kill -0 "$pid" || fail "the program ended"
echo "PASS print reading: $(pdfinfo "$pdf" | awk '/^Pages:/ {print $2}') page(s), $large large picture(s)"
