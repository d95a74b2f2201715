#!/usr/bin/env bash
# shellcheck disable=SC2046  # coordinates are passed on as separate words
# Regenerates docs/screenshot.png: tricklet.exe under a private Wine session on the recorded
# example game, the recorded contract chosen and its first trick replayed, the values of
# South's cards computed; the picture is the window's client area.
# Usage: docs/make-screenshot.sh [TRICKLET_EXE] (default build/windows/app/tricklet.exe)
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
exe=${1:-$root/build/windows/app/tricklet.exe}
exe=$(cd "$(dirname "$exe")" && pwd)/$(basename "$exe")
if [ ! -f "$exe" ]; then
  echo "make-screenshot.sh: $exe does not exist; build it with: make windows" >&2
  exit 1
fi
if [ -z "${TRICKLET_WINE_SESSION:-}" ]; then
  exec "$root/tools/wine-session.sh" "$0" "$exe"
fi

# shellcheck source=tests/e2e/e2e_lib.sh
source "$root/tests/e2e/e2e_lib.sh"
# shellcheck source=tests/e2e/table_geometry.sh
source "$root/tests/e2e/table_geometry.sh"
# shellcheck source=tests/e2e/table_probes.sh
source "$root/tests/e2e/table_probes.sh"
e2e_require_session
trap 'e2e_end_started_processes; rm -rf "$E2E_WORK_DIR"' EXIT

SOUTH=3
south_values_shown() {
  local colours
  colours=$(region_colours $(strip_rect $SOUTH))
  grep -qx "$BEST" <<<"$colours" && ! grep -qx "$PENDING" <<<"$colours"
}

start_tricklet "$exe" "Z:$root/examples/recorded_game.pbn" || exit 1
wait_until 60 contract_cells_solved $SOUTH || { echo "the contract table was not computed" >&2; exit 1; }
press Insert  # Replay: the recorded contract
for _ in 1 2 3 4; do press Insert; done  # the first trick as it was played
wait_until 60 south_values_shown || { echo "the values of South's cards did not arrive" >&2; exit 1; }
sleep 0.5
capture
convert "$E2E_SHOT" "$root/docs/screenshot.png"
echo "wrote docs/screenshot.png"
