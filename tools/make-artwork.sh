#!/usr/bin/env bash
# Regenerates the bitmaps and the icon under resources/ from tools/artwork/ (Python 3, standard
# library only). The generated files are committed; run this after changing the artwork.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
python3 -B "$root/tools/artwork/generate.py" "$root/resources"
