#!/usr/bin/env bash
# shellcheck disable=SC2046  # coordinates are passed on as separate words
# End-to-end tests: tricklet.exe started under Wine as a user starts it (no argument, a one-game
# file, a multi-game file, a broken file, a LIN file chosen in the Open File dialog), driven
# with real clicks and keys, and checked by reading the screen back at points of the table
# geometry.
# Usage (inside tools/wine-session.sh): run_e2e.sh TRICKLET_EXE FIXTURE_FOLDER [ARTIFACT_FOLDER]
set -u
exe=$1
fixtures=$2
export E2E_ARTIFACTS=${3:-}
here=$(cd "$(dirname "$0")" && pwd)
examples=$(cd "$here/../../examples" && pwd)
[ -n "$E2E_ARTIFACTS" ] && mkdir -p "$E2E_ARTIFACTS"
# shellcheck source=tests/e2e/e2e_lib.sh
source "$here/e2e_lib.sh"
# shellcheck source=tests/e2e/table_geometry.sh
source "$here/table_geometry.sh"
# shellcheck source=tests/e2e/table_probes.sh
source "$here/table_probes.sh"
e2e_require_session
trap 'e2e_end_started_processes; rm -rf "$E2E_WORK_DIR"' EXIT
trap 'exit 130' INT TERM

windows_path() { echo "Z:$1"; }

# West to lead with a full hand: a circle under every card, no circles elsewhere.
west_leads_with_circles() {  # colour pattern of the 13 circles under West's cards
  circles_are "$1" 0 13 0 1 2 3 4 5 6 7 8 9 10 11 12 && strip_is_empty 1 && strip_is_empty 2 &&
    strip_is_empty 3
}

# ---- scenario 1: no argument; the About box and the New Deal dialog ----

startup_shows_only_buttons() {
  find_buttons || return 1
  # Everything right of and below the button block is felt.
  rect_is_felt 250 0 "$CLIENT_WIDTH" "$CLIENT_HEIGHT" && rect_is_felt 0 130 250 "$CLIENT_HEIGHT"
}

about_box() {
  press alt+space
  press Up Return  # Up from no selection picks the last item, "About"
  window_appears About 10 || return 1
  press Escape
  wait_for_window_gone About 10
}

# Escape closes the system menu but, as on Windows, leaves the window in menu mode on the
# system menu (Down would open it again); a second Escape leaves menu mode and the keys are
# the window's again.
system_menu_escape() {
  press alt+space
  press Escape Escape
  press F2
  window_appears "New Deal" 10 || return 1
  press Escape
  wait_for_window_gone "New Deal" 10
}

new_deal_invalid() {
  press F2
  window_appears "New Deal" 10 || return 1
  type_text "AKQJ"
  press Tab
  type_text "10"
  press Return
  window_appears "New Deal Error" 10 || return 1
  message_box_shown "North\\r\\nInvalid character." || return 1  # the hand, then the fault
  press Return
  wait_for_window_gone "New Deal Error" 10 || return 1
  # The dialog stays open with the texts as typed; Escape leaves it without a deal.
  [ -n "$(visible_window "New Deal")" ] || return 1
  press Escape
  wait_for_window_gone "New Deal" 10
}

new_deal_valid() {
  click_button "$BUTTON_NEW"
  window_appears "New Deal" 10 || return 1
  type_text "AKQJT98765432"
  press Tab
  type_text ".AKQJT98765432"
  press Tab
  type_text "..AKQJT98765432"
  press Tab
  type_text "...AKQJT98765432"
  press Return
  wait_for_window_gone "New Deal" 10
}

# West typed the spades and East the diamonds: no red in West's hand, red in East's.
table_after_new_deal() {
  local seat
  for seat in 0 1 2 3; do hand_holds "$seat" 13 || return 1; done
  ! region_has "$CARD_RED" $(hand_rect 0) && region_has "$CARD_RED" $(hand_rect 2) &&
    contract_cells_solved -1
}

# Keyboard play: the table selects South's spade cell first, so Enter chooses South's spades and
# West leads; once the values are in, Enter plays the selected (suggested) card.
west_to_lead_by_keyboard() { west_leads_with_circles "$BEST|$WORSE"; }
west_led_by_keyboard() {
  trick_card_shown 0 && hand_holds 0 12 && strip_is_empty 0 &&
    circles_are "$BEST|$WORSE|$PENDING" 1 13 0 1 2 3 4 5 6 7 8 9 10 11 12
}

scenario_no_argument() {
  echo "-- started without a file"
  start_tricklet "$exe" || { E2E_FAILURES=$((E2E_FAILURES + 1)); return; }
  check "the client area is ${CLIENT_WIDTH} x ${CLIENT_HEIGHT}" \
    test "$CLIENT_SEEN_WIDTH x $CLIENT_SEEN_HEIGHT" = "$CLIENT_WIDTH x $CLIENT_HEIGHT"
  check "only the six buttons are drawn, on green (0,128,0)" wait_until 10 startup_shows_only_buttons
  check "without a deal Back, Forward, To Start and Replay look disabled" buttons_are 0000
  check "the system menu opens the About box, Escape closes it" about_box
  check "after the system menu is left with Escape, F2 opens the New Deal dialog" system_menu_escape
  check "an invalid character in North's hand shows \"North\", \"Invalid character.\" (\"New Deal Error\")" \
    new_deal_invalid
  capture
  check "a cancelled New Deal dialog leaves the table empty" hand_is_empty 0
  check "the New button opens the dialog again; four typed hands become the deal" new_deal_valid
  check "the new deal shows 13 cards a hand and its solved contract table" \
    wait_until 60 table_after_new_deal
  check "a typed deal's title is the program's name alone" main_window_title_is Tricklet
  press Return
  check "Enter chooses the selected contract cell: circles under West's cards" \
    wait_until 60 west_to_lead_by_keyboard
  press Return
  check "Enter plays the selected card; North is to play" wait_until 30 west_led_by_keyboard
  stop_tricklet
}

# ---- scenario 2: a one-game file on the command line: table, play, navigation, replay ----
# one_game.pbn: North T98.KJ2.AT42.Q52, East 7432.AT874.Q63.9, South AJ6.5.KJ987.JT84,
# West KQ5.Q963.5.AK763; recorded 3D by South, West leads the club ace.
# Players Wendy, Nils, Erik, Sofia; East deals, North-South are vulnerable.
# West's hand on the table: SK SQ S5 HQ H9 H6 H3 CA CK C7 C6 C3 D5 (club ace is card 7).
# North's: ST S9 S8 HK HJ H2 CQ C5 C2 DA DT D4 D2 (clubs are cards 6 to 8).

after_club_ace() {
  trick_card_shown 0 && hand_holds 0 12 && strip_is_empty 0 &&
    circles_are "$BEST|$WORSE|$PENDING" 1 13 6 7 8
}

back_at_first_lead() {
  trick_is_empty && hand_holds 0 13 && west_leads_with_circles "$BEST|$WORSE"
}

table_shown_again() {
  trick_is_empty && hand_holds 0 13 && contract_cells_solved 3
}

table_pending_or_solved() {
  contract_cells_all "$PENDING" 3 || contract_cells_solved 3
}

labels_of_one_game() {
  seat_label_shown 0 0 0 && seat_label_shown 1 1 0 && seat_label_shown 2 0 1 &&
    seat_label_shown 3 1 0
}

scenario_one_game() {
  echo "-- started with a one-game file"
  start_tricklet "$exe" "$(windows_path "$fixtures/one_game.pbn")" ||
    { E2E_FAILURES=$((E2E_FAILURES + 1)); return; }
  capture
  check "the only game loads at once: no Load Deal dialog" test -z "$(visible_window "Load Deal")"
  # The search may fill the table before the first capture (the app tests check the yellow
  # cells of a table still being searched).
  check "the contract table starts as yellow \"?\" cells or already solved" \
    table_pending_or_solved
  check "the cells turn to green and red levels" wait_until 90 contract_cells_solved 3
  check "each hand carries its seat and player; East deals; North-South vulnerable in red" \
    labels_of_one_game
  find_buttons
  check "in the table only Replay can act" buttons_are 0001
  click $(contract_cell_centre 3 2 1)
  check "choosing South's diamond cell starts play: circles under West's cards" \
    wait_until 10 west_leads_with_circles "$BEST|$WORSE|$PENDING"
  check "at the first card Back (to the table) and To Start can act, Forward cannot" \
    wait_until 5 buttons_are 1011
  check "the circles get their values" wait_until 90 west_leads_with_circles "$BEST|$WORSE"
  click $(hand_card_point 0 13 7)
  check "clicking the club ace moves it to the trick and the circles to North" \
    wait_until 30 after_club_ace
  click_button "$BUTTON_BACK"
  check "Back takes the card back to West's hand" wait_until 30 back_at_first_lead
  check "Forward can act again" wait_until 5 buttons_are 1111
  click_button "$BUTTON_FORWARD"
  check "Forward plays it again" wait_until 30 after_club_ace
  click_button "$BUTTON_TO_START"
  check "To Start returns to the contract table" wait_until 30 table_shown_again
  click_button "$BUTTON_REPLAY"
  check "Replay chooses the recorded contract" wait_until 30 back_at_first_lead
  press Insert
  check "Replay (Insert) plays the recorded lead, the club ace" wait_until 30 after_club_ace
  stop_tricklet
}

# ---- scenario: the README's example, replayed to its last card ----
# examples/squeeze.pbn: six cards a hand, 3NT by North, East leads the diamond king. In an end
# position the table's rows are the leaders, so the recorded contract stands in East's row.
# South wins the first trick and holds S3 CA CK CQ D3: the clubs take all five tricks left.

east_leads_six_diamonds() { circles_are "$BEST" 2 6 0 1 2 3 4 5; }

south_sees_the_squeeze() {
  hand_holds 3 5 && [ "$(circle_fill 3 5 0 0)" = "$WORSE" ] && circles_are_from 1 "$BEST" 3 5 1 2 3 &&
    [ "$(circle_fill 3 5 4 4)" = "$WORSE" ]
}

# Circles of consecutive held cards, the first of them the d-th circle drawn.
circles_are_from() {  # d colour seat n k...
  local d=$1 colour=$2 seat=$3 n=$4 k
  shift 4
  for k in "$@"; do
    [ "$(circle_fill "$seat" "$n" "$k" "$d")" = "$colour" ] || return 1
    d=$((d + 1))
  done
}

# The four cards of the last trick: a border point of each that no other trick card covers
# (West's left edge, North's left edge, East's right edge, South's bottom edge).
last_trick_shown() {
  local w n e s
  read -r -a w <<<"$(trick_card_pos 0)"
  read -r -a n <<<"$(trick_card_pos 1)"
  read -r -a e <<<"$(trick_card_pos 2)"
  read -r -a s <<<"$(trick_card_pos 3)"
  [ "$(pixel "${w[0]}" $((w[1] + CARD_HEIGHT - 10)))" = 000000 ] &&
    [ "$(pixel "${n[0]}" $((n[1] + 10)))" = 000000 ] &&
    [ "$(pixel $((e[0] + CARD_WIDTH + 1)) $((e[1] + 30)))" = 000000 ] &&
    [ "$(pixel $((s[0] + 30)) $((s[1] + CARD_HEIGHT + 1)))" = 000000 ]
}

play_over() {
  local seat
  for seat in 0 1 2 3; do hand_is_empty "$seat" && strip_is_empty "$seat" || return 1; done
  last_trick_shown
}

scenario_squeeze() {
  echo "-- started with the README's example"
  start_tricklet "$exe" "$(windows_path "$examples/squeeze.pbn")" ||
    { E2E_FAILURES=$((E2E_FAILURES + 1)); return; }
  check "the title names the file and the board" \
    wait_until 10 main_window_title_is "squeeze.pbn - Board 1 - Tricklet"
  check "the end position shows grey cells, the recorded contract in East's row" \
    wait_until 20 contract_cells_all "$NEUTRAL" 2
  press Insert
  check "Replay takes the recorded contract: East leads, every diamond as good as another" \
    wait_until 60 east_leads_six_diamonds
  press Insert Insert Insert Insert
  check "after the first trick South sees that the clubs take all five, the spade three four" \
    wait_until 60 south_sees_the_squeeze
  local step
  for step in $(seq 1 20); do press Insert; done
  check "Replay plays the recorded game to its last card" wait_until 30 play_over
  find_buttons
  check "past the end Forward and Replay look disabled, Back and To Start do not" \
    wait_until 5 buttons_are 1010
  stop_tricklet
}

# ---- scenario 3: a multi-game file lists its games; a double click loads one ----
# three_games.pbn: two full deals around a partial deal of four cards a hand (game 2).

# The bands of dark text down the list's Info column ("top bottom" each, screen rows): the
# header, then one per game. A selected row's highlight is not dark, so rows never merge.
list_rows() {  # dialog -> "top bottom" of each text line near the list's left edge
  local geometry top height
  read -r -a geometry <<<"$(window_geometry "$1")"
  top=$((geometry[1] + 20))
  height=$((geometry[3] * 3 / 4))
  # A band rather than one column, so that thin glyphs are not missed; gaps of under three
  # pixels are inside a line.
  import -window root -crop "40x$height+$((geometry[0] + 20))+$top" +repage -depth 8 txt:- \
    2>/dev/null | awk -v top="$top" -v height="$height" '
    NR > 1 { split($1, at, "[,:]"); if ($3 ~ /^#[0-5].[0-5].[0-5]/) dark[at[2]] = 1 }
    END { for (y = 0; y <= height; y++) {
            if (dark[y]) { if (start == "") start = y; last = y }
            else if (start != "" && y - last >= 3) { print start + top, last + 1 + top; start = "" } }
          if (start != "") print start + top, last + 1 + top }'
}

rows_listed() {  # dialog count: sets rows
  mapfile -t rows < <(list_rows "$1")
  [ ${#rows[@]} -eq "$2" ]
}

# The dialog lies inside the main window's client area, below the buttons. Without a window
# manager the main window stands at the screen's origin, so its client offset is the frame
# and caption that the dialog has too.
dialog_over_table() {  # dialog
  local geometry runs buttons_bottom
  read -r -a geometry <<<"$(window_geometry "$1")"
  capture
  mapfile -t runs < <(non_felt_runs column 20 0 200)
  [ ${#runs[@]} -ge 3 ] || return 1
  buttons_bottom=${runs[2]#* }
  [ $((geometry[0] - CLIENT_X)) -ge "$CLIENT_X" ] &&
    [ $((geometry[0] + geometry[2] + CLIENT_X)) -le $((CLIENT_X + CLIENT_WIDTH)) ] &&
    [ $((geometry[1] + geometry[3] + CLIENT_X)) -le $((CLIENT_Y + CLIENT_HEIGHT)) ] &&
    [ $((geometry[1] - CLIENT_Y)) -gt $((CLIENT_Y + buttons_bottom)) ]
}

# The first row is selected: its line is drawn in the selection colours, so the dark text
# bands are the header and the other two games, and the selected line lies between them.
first_row_selected() {  # dialog
  local geometry header_bottom second_top
  rows_listed "$1" 3 || return 1
  read -r -a geometry <<<"$(window_geometry "$1")"
  header_bottom=${rows[0]#* }
  second_top=${rows[1]% *}
  local band="40x$((second_top - header_bottom))+$((geometry[0] + 20))+$header_bottom"
  import -window root -crop "$band" \
    +repage -depth 8 "$E2E_WORK_DIR/row.ppm" 2>/dev/null
  convert "$E2E_WORK_DIR/row.ppm" -unique-colors txt:- 2>/dev/null | awk 'NR > 1 {print $3}' |
    grep -qvx '#FFFFFF'
}

# The Cancel button from its place in the dialog template (356, 182; 60 x 14 of 420 x 200).
click_cancel() {  # dialog
  local geometry
  read -r -a geometry <<<"$(window_geometry "$1")"
  xdotool mousemove --sync $((geometry[0] + geometry[2] * 386 / 420)) \
    $((geometry[1] + geometry[3] * 189 / 200)) click 1
  sleep 0.3
}

keys_alive_after_cancel() {
  press F2
  window_appears "New Deal" 10 || return 1
  press Escape
  wait_for_window_gone "New Deal" 10
}

first_game_loaded() {  # a full deal without a recorded contract
  local seat
  for seat in 0 1 2 3; do hand_holds "$seat" 13 || return 1; done
  contract_cells_solved -1
}

partial_deal_loaded() {
  local seat
  for seat in 0 1 2 3; do hand_holds "$seat" 4 || return 1; done
  contract_cells_all "$NEUTRAL" -1
}

scenario_multi_game() {
  echo "-- started with a file of three games"
  start_tricklet "$exe" "$(windows_path "$fixtures/three_games.pbn")" ||
    { E2E_FAILURES=$((E2E_FAILURES + 1)); return; }
  local dialog rows
  dialog=$(wait_for_window "Load Deal" 20)
  check "the Load Deal dialog opens" test -n "$dialog"
  [ -n "$dialog" ] || { stop_tricklet; return; }
  # Wine may still be painting the main window and the list when the dialog maps.
  check "it lies inside the main window, below the buttons" \
    wait_until 10 dialog_over_table "$dialog"
  check "the list shows the three games, the first one selected" \
    wait_until 10 first_row_selected "$dialog"
  click_cancel "$dialog"
  check "the Cancel button hides the dialog" wait_for_window_gone "Load Deal" 10
  check "the keys work at once: F2 opens the New Deal dialog, Escape closes it" \
    keys_alive_after_cancel
  press F3
  dialog=$(wait_for_window "Load Deal" 10)
  check "F3 shows the dialog again" test -n "$dialog"
  press Return
  check "Enter loads the selected first game and hides the dialog" \
    wait_for_window_gone "Load Deal" 10
  check "the first game, a full deal, is on the table with its contract table" \
    wait_until 60 first_game_loaded
  press F3
  dialog=$(wait_for_window "Load Deal" 10)
  if [ -n "$dialog" ] && wait_until 10 rows_listed "$dialog" 3; then
    local geometry top bottom
    read -r -a geometry <<<"$(window_geometry "$dialog")"
    read -r top bottom <<<"${rows[1]}"
    double_click $((geometry[0] + 60)) $(((top + bottom) / 2))
  fi
  check "a double click loads that game and hides the dialog" wait_for_window_gone "Load Deal" 10
  check "the second game, a partial deal, is on the table with grey contract cells" \
    wait_until 30 partial_deal_loaded
  check "the title names the file and the second board" \
    main_window_title_is "three_games.pbn - Board 2 - Tricklet"
  stop_tricklet
}

# ---- scenario 4: a broken file ----

scenario_broken_file() {
  echo "-- started with a broken file"
  local path
  path=$(windows_path "$fixtures/broken.pbn")
  start_tricklet "$exe" "$path" || { E2E_FAILURES=$((E2E_FAILURES + 1)); return; }
  check "a message box \"Open File Error\" appears" window_appears "Open File Error" 20
  check "it names the file and says \"File is not a valid PBN file.\"" \
    message_box_shown "$path\\r\\nFile is not a valid PBN file."
  press Return
  check "OK closes it and leaves the Load Deal dialog open" wait_for_window_gone "Open File Error" 10
  check "the Load Deal dialog is shown" test -n "$(visible_window "Load Deal")"
  press Escape
  check "Escape hides the dialog" wait_for_window_gone "Load Deal" 10
  capture
  check "no deal is on the table" hand_is_empty 3
  find_buttons
  click_button "$BUTTON_LOAD"
  check "the Load button shows the dialog again" window_appears "Load Deal" 10
  press Escape
  check "and Escape hides it" wait_for_window_gone "Load Deal" 10
  stop_tricklet
}

# ---- scenario 5: a LIN file chosen with Open File; a board loads and Replay plays its play ----
# tests/data/lin/vugraph.lin: board 7 in both rooms (4H by South; West leads D8, North D7, East D4, South D3
# and West wins), board 8 passed out and with an illegal auction.

after_first_trick() {
  local seat
  for seat in 0 1 2 3; do hand_holds "$seat" 12 || return 1; done
  circles_are "$BEST|$WORSE|$PENDING" 0 12 0 1 2 3 4 5 6 7 8 9 10 11
}

scenario_lin_file() {
  echo "-- a LIN file opened from the Load Deal dialog"
  start_tricklet "$exe" || { E2E_FAILURES=$((E2E_FAILURES + 1)); return; }
  press F3
  local dialog rows
  dialog=$(wait_for_window "Load Deal" 10)
  check "F3 shows the Load Deal dialog" test -n "$dialog"
  [ -n "$dialog" ] || { stop_tricklet; return; }
  press alt+o
  check "Open File shows the system's file dialog" window_appears "Open" 20
  # The file dialog takes a typed path with backslashes only.
  type_text "$(windows_path "$(cd "$fixtures/../../data/lin" && pwd)/vugraph.lin" | tr / '\\')"
  press Return
  check "the file dialog closes" wait_for_window_gone "Open" 20
  # The first board is selected, so the dark text bands are the header and the other three.
  check "the list shows the file's four boards" wait_until 10 rows_listed "$dialog" 4
  press Return
  check "Enter loads the first, the open room's board 7" wait_for_window_gone "Load Deal" 10
  check "its contract table is solved" wait_until 90 contract_cells_solved 3
  find_buttons
  press Insert
  check "Replay chooses the auction's contract: West to lead" \
    wait_until 60 west_leads_with_circles "$BEST|$WORSE|$PENDING"
  press Insert Insert Insert Insert
  check "four more Replays play the recorded first trick; West, who won it, leads again" \
    wait_until 60 after_first_trick
  stop_tricklet
}

scenario_no_argument
scenario_one_game
scenario_squeeze
scenario_multi_game
scenario_broken_file
scenario_lin_file

if [ "$E2E_FAILURES" -gt 0 ]; then
  echo "$E2E_FAILURES end-to-end check(s) failed"
  exit 1
fi
echo "all end-to-end checks passed"
