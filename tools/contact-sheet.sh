#!/usr/bin/env bash
# Draws docs/cards.png: all 78 card pictures at their ordinary size, in card
# order, 13 across and 6 down on white, from the files under assets/cards.
set -euo pipefail

root_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cards_dir=$root_dir/assets/cards
sheet=${1:-$root_dir/docs/cards.png}

card_count=78
cards=()
for ((i = 0; i < card_count; ++i)); do
    cards+=("$cards_dir/r$i.jpg")
done

montage "${cards[@]}" -tile 13x6 -geometry 142x250+4+4 -background white "$sheet"
echo "Contact sheet written to $sheet"
