#!/usr/bin/env bash
# Starts tricklet.exe under Wine on the user's display, optionally on a PBN file, in a Wine
# prefix of the project's own (build/wineprefix), never the user's.
# Usage: tools/run-tricklet.sh TRICKLET_EXE [PBN_FILE]
set -euo pipefail
if [ $# -lt 1 ] || [ $# -gt 2 ]; then
  echo "usage: tools/run-tricklet.sh TRICKLET_EXE [PBN_FILE]" >&2
  exit 2
fi
root=$(cd "$(dirname "$0")/.." && pwd)
exe=$1
if [ -z "${DISPLAY:-}" ]; then
  echo "No display to open Tricklet on. On a machine without a desktop use: xvfb-run make run" >&2
  exit 1
fi
if [ ! -f "$exe" ]; then
  echo "$exe is not built yet: make windows" >&2
  exit 1
fi
arguments=()
if [ $# -eq 2 ]; then
  if [ ! -f "$2" ]; then
    echo "$2: no such file" >&2
    exit 1
  fi
  # Wine maps the Linux root to drive Z:.
  arguments=("Z:$(cd "$(dirname "$2")" && pwd)/$(basename "$2")")
fi
export WINEPREFIX="$root/build/wineprefix" WINEARCH=win32 WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="  # no Mono or Gecko installers for this prefix
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  echo "Preparing the Wine prefix $WINEPREFIX (once)..."
  mkdir -p "$WINEPREFIX"
  wineboot --init >"$WINEPREFIX/../wineboot.log" 2>&1 ||
    { echo "wineboot failed; see build/wineboot.log" >&2; exit 1; }
  wineserver -w
fi
exec wine "$exe" "${arguments[@]}"
