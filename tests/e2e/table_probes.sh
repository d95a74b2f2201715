# Probes of the table on the last capture, and the buttons found on the screen; sourced after
# e2e_lib.sh and table_geometry.sh.
# shellcheck shell=bash disable=SC2034,SC2046,SC2086
# (for shellcheck: values used by the sourcing scripts; coordinates are split into words on purpose)

FELT=008000
PENDING=FFFF20
BEST=00FF00
WORSE=FF2020
NEUTRAL=C0C0C0
WHITE=FFFFFF
CARD_RED=D40000  # hearts and diamonds on the card faces
VULNERABLE_RED=E00000
DEALER_MARK=FFFF20

# ---- geometry of the six buttons, found on the screen: three rows of two at the top left ----

non_felt_runs() {  # "column X" or "row Y", from, to -> "start end" of each run that is not felt
  local geometry
  if [ "$1" = column ]; then geometry="1x$(($4 - $3))+$2+$3"; else geometry="$(($4 - $3))x1+$3+$2"; fi
  convert "$E2E_SHOT" -crop "$geometry" +repage txt:- 2>/dev/null | awk -v felt="#$FELT" -v from="$3" '
    NR > 1 {
      split($1, at, "[,:]"); position = (at[1] == 0 ? at[2] : at[1]) + from
      if ($3 != felt) { if (start == "") start = position; last = position }
      else if (start != "") { print start, last; start = "" }
    }
    END { if (start != "") print start, last }'
}

BUTTON_X=()
BUTTON_Y=()
BUTTON_LEFT=()
BUTTON_TOP=()
find_buttons() {
  local rows columns row column
  # Down to above the West label, which starts at y = 197.
  mapfile -t rows < <(non_felt_runs column 20 0 180)
  [ ${#rows[@]} -eq 3 ] || return 1
  BUTTON_X=()
  BUTTON_Y=()
  BUTTON_LEFT=()
  BUTTON_TOP=()
  for row in "${rows[@]}"; do
    read -r top bottom <<<"$row"
    mapfile -t columns < <(non_felt_runs row $(((top + bottom) / 2)) 0 250)
    [ ${#columns[@]} -eq 2 ] || return 1
    for column in "${columns[@]}"; do
      read -r left right <<<"$column"
      BUTTON_X+=($(((left + right) / 2)))
      BUTTON_Y+=($(((top + bottom) / 2)))
      BUTTON_LEFT+=("$left")
      BUTTON_TOP+=("$top")
    done
  done
}
BUTTON_NEW=0 BUTTON_LOAD=1 BUTTON_BACK=2 BUTTON_FORWARD=3 BUTTON_TO_START=4 BUTTON_REPLAY=5
click_button() { click "${BUTTON_X[$1]}" "${BUTTON_Y[$1]}"; }

# A button's 20 x 20 image: its own colours while it can act, grey while it cannot.
BUTTON_IMAGE_COLOUR=(- - FFFF00 FFFF00 FFFF00 00FFFF)
DISABLED_GREY=808080
button_image_rect() {  # button
  local left=$((BUTTON_LEFT[$1] + 6)) top=$((BUTTON_TOP[$1] + 6))
  echo "$left $top $((left + 20)) $((top + 20))"
}
button_enabled() {  # button
  region_has "${BUTTON_IMAGE_COLOUR[$1]}" $(button_image_rect "$1") &&
    ! region_has "$DISABLED_GREY" $(button_image_rect "$1")
}
button_disabled() {  # button
  region_has "$DISABLED_GREY" $(button_image_rect "$1") &&
    ! region_has "${BUTTON_IMAGE_COLOUR[$1]}" $(button_image_rect "$1")
}
# The four navigation buttons: "1" enabled, "0" disabled, for Back, Forward, To Start, Replay.
buttons_are() {  # pattern, e.g. 0001
  local i state
  for i in 0 1 2 3; do
    state=${1:i:1}
    if [ "$state" = 1 ]; then button_enabled $((i + 2)) || return 1
    else button_disabled $((i + 2)) || return 1; fi
  done
}

# ---- probes of the table ----

rect_is_felt() { region_is_only "$FELT" "$@"; }
hand_is_empty() { rect_is_felt $(hand_rect "$1"); }
strip_is_empty() { rect_is_felt $(strip_rect "$1"); }
trick_is_empty() { rect_is_felt $TRICK_RECT; }

# A seat's hand holds n cards: the first card's left border is where n cards start.
hand_holds() {  # seat n
  local rect x
  read -r -a rect <<<"$(hand_rect "$1")"
  x=$((rect[0] + ((13 - $2) * 15) / 2))
  [ "$(pixel "$x" $((rect[1] + 40)))" = 000000 ] && [ "$(pixel $((x - 1)) $((rect[1] + 40)))" = "$FELT" ]
}

# The fill of the 20 contract cells, one colour each, seat by seat (recorded declarer given).
contract_fills() {  # recorded_declarer_seat
  local seat strain wide
  for seat in 0 1 2 3; do
    wide=0
    [ "$seat" = "$1" ] && wide=1
    for strain in 0 1 2 3 4; do
      pixel $(contract_cell_point "$seat" "$strain" "$wide")
    done
  done
}
contract_cells_all() {  # colour recorded_declarer -> every cell has that fill
  [ "$(contract_fills "$2" | sort -u)" = "$1" ]
}
contract_cells_solved() {  # recorded_declarer -> every cell green or red, and both occur
  local fills
  fills=$(contract_fills "$1" | sort -u | tr '\n' ' ')
  [ "$fills" = "$BEST $WORSE " ] || [ "$fills" = "$WORSE $BEST " ]
}

# Fill of the value circle under the k-th held card (d-th circle drawn) of a seat with n cards.
circle_fill() {  # seat n k d
  local corner
  read -r -a corner <<<"$(value_circle_corner "$@")"
  pixel $((corner[0] + 5)) $((corner[1] + 12))
}
circles_are() {  # colour-pattern seat n k...; each listed card has a circle of that fill
  local pattern=$1 seat=$2 n=$3 d=0 k fill
  shift 3
  for k in "$@"; do
    fill=$(circle_fill "$seat" "$n" "$k" "$d")
    [[ $fill =~ ^($pattern)$ ]] || return 1
    d=$((d + 1))
  done
}

trick_card_shown() {  # seat: the seat's card lies in the trick (a white point of its face)
  local position
  read -r -a position <<<"$(trick_card_pos "$1")"
  [ "$(pixel $((position[0] + 10)) $((position[1] + 80)))" = "$WHITE" ]
}


# A seat's label: its letter's white box, black or (vulnerable) red; the dealer's yellow box;
# the name in white on the felt.
seat_label_shown() {  # seat vulnerable is_dealer
  local letter=000000 other=$VULNERABLE_RED
  [ "$2" = 1 ] && { letter=$VULNERABLE_RED; other=000000; }
  region_has "$WHITE" $(seat_badge_rect "$1") && region_has "$letter" $(seat_badge_rect "$1") &&
    ! region_has "$other" $(seat_badge_rect "$1") || return 1
  if [ "$3" = 1 ]; then region_has "$DEALER_MARK" $(dealer_badge_rect "$1") || return 1
  else ! region_has "$DEALER_MARK" $(dealer_badge_rect "$1") || return 1; fi
  region_has "$WHITE" $(name_rect "$1" "$3")
}
