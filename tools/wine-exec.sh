#!/usr/bin/env bash
# Runs one Windows executable under Wine with a time bound. Used as CMake's cross-compiling
# emulator; expects the private WINEPREFIX and DISPLAY that wine-session.sh sets up.
set -u
if [ -z "${TRICKLET_WINE_SESSION:-}" ]; then
  echo "wine-exec.sh: run the Windows tests through tools/wine-session.sh" >&2
  exit 2
fi
export WINEDEBUG=${WINEDEBUG:--all}
exec timeout --kill-after=10 "${TRICKLET_WINE_TIMEOUT:-600}" wine "$@"
