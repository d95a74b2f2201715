#!/usr/bin/env bash
# Starts tricklet.exe under Wine on the user's display with a PBN file, in a Wine prefix of
# the project's own (build/wineprefix), never the user's.
set -euo pipefail
exe=$1
file=$2
if [ -z "${DISPLAY:-}" ]; then
  echo "No display to open Tricklet on. On a machine without a desktop use: xvfb-run make run" >&2
  exit 1
fi
if [ ! -f "$exe" ]; then
  echo "$exe is not built yet: the Windows program arrives with the app." >&2
  exit 1
fi
export WINEPREFIX="$PWD/build/wineprefix" WINEARCH=win32 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
exec wine "$exe" "$(winepath -w "$file")"
