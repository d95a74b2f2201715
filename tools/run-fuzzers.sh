#!/usr/bin/env bash
# Runs every libFuzzer target of a fuzz build for a fixed time each, starting from the
# committed corpus of that target (tests/fuzz/corpus/NAME), where crashing inputs are kept.
set -euo pipefail
build_dir=$1
seconds=$2
found=0
for target in "$build_dir"/tests/fuzz/fuzz_*; do
  [ -x "$target" ] || continue
  found=1
  name=$(basename "$target")
  corpus="tests/fuzz/corpus/$name"
  work=$(mktemp -d)
  echo "fuzzing $name for ${seconds}s"
  "$target" -max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
      -artifact_prefix="$work/" "$work" ${corpus:+$( [ -d "$corpus" ] && echo "$corpus")} \
      >"$work/log" 2>&1 || { tail -40 "$work/log"; echo "$name failed; inputs in $work" >&2; exit 1; }
  tail -1 "$work/log"
  rm -rf "$work"
done
[ "$found" -eq 1 ] || echo "no fuzz targets built"
