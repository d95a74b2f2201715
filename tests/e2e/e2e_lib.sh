# Helpers for driving tricklet.exe under Wine as a user would: start it, find its window, click
# and type with xdotool, read the screen back with ImageMagick. Sourced by tests/e2e/run_e2e.sh
# and docs/make-screenshot.sh; expects the private DISPLAY and WINEPREFIX of
# tools/wine-session.sh. Every process started here is ended by its PID.
# shellcheck shell=bash disable=SC2034
# (for shellcheck: values used by the sourcing scripts)

E2E_STARTED_PIDS=()
E2E_FAILURES=0
E2E_WORK_DIR=${E2E_WORK_DIR:-$(mktemp -d /tmp/tricklet-e2e.XXXXXX)}
E2E_SHOT="$E2E_WORK_DIR/client.ppm"
E2E_WINE_LOG="$E2E_WORK_DIR/wine.log"
E2E_ARTIFACTS=${E2E_ARTIFACTS:-$E2E_WORK_DIR}
MAIN_WINDOW=""
CLIENT_X=0
CLIENT_Y=0

e2e_require_session() {
  if [ -z "${TRICKLET_WINE_SESSION:-}" ] || [ -z "${DISPLAY:-}" ]; then
    echo "run the end-to-end tests inside tools/wine-session.sh (a private display and prefix)" >&2
    exit 2
  fi
  local tool
  for tool in wine xdotool xwininfo import convert; do
    command -v "$tool" >/dev/null || { echo "missing tool: $tool (tools/install-deps.sh)" >&2; exit 2; }
  done
}

e2e_end_started_processes() {
  local pid
  for pid in "${E2E_STARTED_PIDS[@]}"; do
    kill "$pid" 2>/dev/null
  done
  for pid in "${E2E_STARTED_PIDS[@]}"; do
    for _ in $(seq 1 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  done
  E2E_STARTED_PIDS=()
}

# The id of the visible top-level window with exactly this title, or nothing.
visible_window() {  # title
  xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1
}

wait_for_window() {  # title seconds -> prints the window id; fails when it does not appear
  local id deadline=$((SECONDS + $2))
  while [ $SECONDS -lt $deadline ]; do
    id=$(visible_window "$1")
    if [ -n "$id" ]; then echo "$id"; return 0; fi
    sleep 0.2
  done
  return 1
}

window_appears() {  # title seconds
  wait_for_window "$@" >/dev/null
}

wait_for_window_gone() {  # title seconds
  local deadline=$((SECONDS + $2))
  while [ $SECONDS -lt $deadline ]; do
    [ -z "$(visible_window "$1")" ] && return 0
    sleep 0.2
  done
  return 1
}

window_geometry() {  # window -> "x y width height" of its client area on the screen
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
                           /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}'
}

# Starts tricklet.exe with the given arguments and waits for its main window. Message boxes
# are traced to the Wine log, which is how the tests read their text.
start_tricklet() {  # exe [argument...]
  local exe=$1
  shift
  : >"$E2E_WINE_LOG"
  WINEDEBUG=fixme-all,+msgbox wine "$exe" "$@" >>"$E2E_WINE_LOG" 2>&1 &
  E2E_STARTED_PIDS+=($!)
  # The title names the program last, after the open file and game once one is loaded.
  MAIN_WINDOW=$(wait_for_window "(.* - )?Tricklet" 60) ||
    { echo "Tricklet did not open a window" >&2; return 1; }
  read -r CLIENT_X CLIENT_Y CLIENT_SEEN_WIDTH CLIENT_SEEN_HEIGHT <<<"$(window_geometry "$MAIN_WINDOW")"
}

stop_tricklet() {
  e2e_end_started_processes
  MAIN_WINDOW=""
}

main_window_title_is() {  # title
  [ "$(xdotool getwindowname "$MAIN_WINDOW" 2>/dev/null)" = "$1" ]
}

# Saves the main window's client area; the pixel queries below read this copy.
capture() {
  import -window root -crop "${CLIENT_WIDTH}x${CLIENT_HEIGHT}+${CLIENT_X}+${CLIENT_Y}" +repage -depth 8 \
    "$E2E_SHOT" 2>/dev/null
}

pixel() {  # x y -> RRGGBB of the last capture, in client coordinates
  convert "$E2E_SHOT" -format "%[hex:p{$1,$2}]" info: 2>/dev/null | cut -c1-6
}

# The distinct colours (RRGGBB, one a line) of a client rectangle of the last capture.
region_colours() {  # left top right bottom
  convert "$E2E_SHOT" -crop "$(($3 - $1))x$(($4 - $2))+$1+$2" +repage -unique-colors txt:- \
    2>/dev/null | awk 'NR > 1 {print substr($3, 2, 6)}'
}

region_is_only() {  # colour left top right bottom
  [ "$(region_colours "$2" "$3" "$4" "$5")" = "$1" ]
}

region_has() {  # colour left top right bottom
  region_colours "$2" "$3" "$4" "$5" | grep -qx "$1"
}

# Runs a check function on fresh captures until it holds or the time is up.
wait_until() {  # seconds function [argument...]
  local deadline=$((SECONDS + $1))
  shift
  while :; do
    capture
    "$@" && return 0
    [ $SECONDS -ge $deadline ] && return 1
    sleep 0.3
  done
}

click() {  # x y in client coordinates
  xdotool mousemove --sync $((CLIENT_X + $1)) $((CLIENT_Y + $2)) click 1
  sleep 0.3
}

double_click() {  # x y in screen coordinates
  xdotool mousemove --sync "$1" "$2" click --repeat 2 --delay 80 1
  sleep 0.3
}

# Keys reach the X window under the pointer: without a window manager the X input focus stays
# PointerRoot and Wine never moves it, so a key pressed while the pointer rests outside the
# program's windows is lost, whatever window has the focus inside the program.
press() {  # key...
  xdotool key --clearmodifiers "$@"
  sleep 0.3
}

type_text() {  # text
  xdotool type --clearmodifiers --delay 20 "$1"
}

# True when a message box with this text has been shown. Wine traces the text of every message
# box it opens (channel msgbox), with a line break written as the four characters \r\n.
message_box_shown() {  # text
  grep -F "MSGBOX_OnInit" "$E2E_WINE_LOG" | grep -qF "$1"
}

# Records one check; a failing check keeps a screenshot of the whole screen.
check() {  # description command [argument...]
  local description=$1
  shift
  if "$@"; then
    echo "ok    $description"
  else
    E2E_FAILURES=$((E2E_FAILURES + 1))
    local shot
    shot="$E2E_ARTIFACTS/failure-$E2E_FAILURES.png"
    import -window root "$shot" 2>/dev/null
    echo "FAIL  $description (screen: $shot)"
  fi
}
