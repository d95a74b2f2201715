# The main window's table geometry for the 69 x 94 card faces, in client pixels, as the program
# computes it from the card size; sourced by the end-to-end tests and the screenshot script.
# Seats: 0 West, 1 North, 2 East, 3 South. Rectangles are "left top right bottom", exclusive.
# shellcheck shell=bash disable=SC2034
# (for shellcheck: values used by the sourcing scripts)

CARD_WIDTH=69
CARD_HEIGHT=94
CLIENT_WIDTH=$((4 * CARD_WIDTH + 488))
CLIENT_HEIGHT=$((4 * CARD_HEIGHT + 189))

side_row=$(((CARD_HEIGHT + 12) / 2 + CARD_HEIGHT + 64))
centre_column=$(((CARD_WIDTH + 182) / 2 + CARD_WIDTH + 62))
SEAT_CORNER_X=(15 "$centre_column" $((3 * CARD_WIDTH + 291)) "$centre_column")
SEAT_CORNER_Y=("$side_row" 15 "$side_row" $((3 * CARD_HEIGHT + 125)))
unset side_row centre_column

hand_rect() {  # seat
  local x=${SEAT_CORNER_X[$1]} y=${SEAT_CORNER_Y[$1]}
  echo "$x $y $((x + CARD_WIDTH + 182)) $((y + CARD_HEIGHT + 2))"
}

strip_rect() {  # seat
  local x=${SEAT_CORNER_X[$1]} y=${SEAT_CORNER_Y[$1]}
  echo "$((x - 5)) $((y + CARD_HEIGHT + 4)) $((x + CARD_WIDTH + 187)) $((y + CARD_HEIGHT + 49))"
}

# A seat's label just above its hand: the seat letter's box, the dealer's box, the name.
seat_badge_rect() {  # seat
  local x=${SEAT_CORNER_X[$1]} y=${SEAT_CORNER_Y[$1]}
  echo "$x $((y - 14)) $((x + 15)) $((y - 1))"
}
dealer_badge_rect() {  # seat
  local x=${SEAT_CORNER_X[$1]} y=${SEAT_CORNER_Y[$1]}
  echo "$((x + 18)) $((y - 14)) $((x + 33)) $((y - 1))"
}
name_rect() {  # seat is_dealer
  local x=${SEAT_CORNER_X[$1]} y=${SEAT_CORNER_Y[$1]} left=18
  [ "$2" = 1 ] && left=36
  echo "$((x + left)) $((y - 14)) $((x + CARD_WIDTH + 182)) $((y - 1))"
}

TRICK_RECT="$((CARD_WIDTH + 247)) $((CARD_HEIGHT + 84)) $((3 * CARD_WIDTH + 241)) $((3 * CARD_HEIGHT + 105))"

trick_card_pos() {  # seat -> "x y" of that seat's card in the trick
  local left=$((CARD_WIDTH + 247)) top=$((CARD_HEIGHT + 84))
  case $1 in
    0) echo "$left $((top + (CARD_HEIGHT - 38) / 2))" ;;
    1) echo "$((left + (CARD_WIDTH + 2) / 2)) $top" ;;
    2) echo "$((2 * CARD_WIDTH + 239)) $((top + (CARD_HEIGHT - 18) / 2))" ;;
    3) echo "$((left + (CARD_WIDTH - 18) / 2)) $((2 * CARD_HEIGHT + 56))" ;;
  esac
}

# Centre of the visible strip of the k-th card (0-based) of a seat that holds n cards.
hand_card_point() {  # seat n k
  local rect start
  read -r -a rect <<<"$(hand_rect "$1")"
  start=$((rect[0] + ((13 - $2) * 15) / 2))
  echo "$((start + 15 * $3 + 8)) $((rect[1] + CARD_HEIGHT / 2))"
}

# Left of the contract row under a seat; the recorded declarer's row is wider.
contract_row_left() {  # seat is_recorded_declarer
  local rect centre
  read -r -a rect <<<"$(strip_rect "$1")"
  centre=$(((rect[0] + rect[2]) / 2))
  if [ "$2" = 1 ]; then echo $((centre - 108)); else echo $((centre - 85)); fi
}

# A point inside the fill of contract cell (seat, strain), clear of its text.
contract_cell_point() {  # seat strain is_recorded_declarer
  local rect left
  read -r -a rect <<<"$(strip_rect "$1")"
  left=$(contract_row_left "$1" "$3")
  echo "$((left + 35 * $2 + 3)) $((rect[1] + 12))"
}

# Centre of contract cell (seat, strain), where a click chooses it.
contract_cell_centre() {  # seat strain is_recorded_declarer
  local rect left
  read -r -a rect <<<"$(strip_rect "$1")"
  left=$(contract_row_left "$1" "$3")
  echo "$((left + 35 * $2 + 15)) $((rect[1] + 12))"
}

# Top-left corner of the value circle under the k-th held card of a seat with n cards, when
# the circle is the d-th one drawn (0-based): the circles zig-zag between two rows.
value_circle_corner() {  # seat n k d
  local rect
  read -r -a rect <<<"$(strip_rect "$1")"
  echo "$((rect[0] + ((13 - $2) * 15) / 2 + 15 * $3)) $((rect[1] + 20 * ($4 % 2)))"
}
