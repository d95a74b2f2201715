#!/usr/bin/env bash
# Runs a command inside a throw-away Wine session: a fresh WINEPREFIX and a private Xvfb
# display, both removed afterwards with every process the session started, whatever happens.
# Usage: tools/wine-session.sh COMMAND [ARG...]
set -u

session_dir=$(mktemp -d /tmp/tricklet-wine.XXXXXX)
export WINEPREFIX="$session_dir/prefix"
export WINEARCH=win32
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="  # no Mono or Gecko installers in a test prefix
export TRICKLET_WINE_SESSION=1
xvfb_pid=""

cleanup() {
  WINEPREFIX="$WINEPREFIX" timeout 20 wineserver -k 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$session_dir"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# A display number nobody uses: Xvfb picks one and writes it to the descriptor we give it.
mkfifo "$session_dir/display"
exec 3<>"$session_dir/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$session_dir/xvfb.log" 2>&1 &
xvfb_pid=$!
read -r -t 30 -u 3 display_number || { echo "wine-session.sh: Xvfb did not start" >&2; exit 1; }
exec 3>&-
export DISPLAY=":$display_number"

timeout 180 wineboot --init >"$session_dir/wineboot.log" 2>&1 || {
  echo "wine-session.sh: wineboot failed" >&2; cat "$session_dir/wineboot.log" >&2; exit 1; }
timeout 60 wineserver -w

"$@"
