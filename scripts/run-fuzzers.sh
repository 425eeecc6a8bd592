#!/usr/bin/env bash
# Runs every fuzz target of a sanitizer build for a bounded time each. Usage: run-fuzzers.sh BUILD_DIR SECONDS_EACH
set -euo pipefail
build=$1; per=${2:-20}
root=$(cd "$(dirname "$0")/.." && pwd)
shopt -s nullglob
targets=("$build"/fuzz/fuzz_*)
if [ ${#targets[@]} -eq 0 ]; then
  echo "run-fuzzers: no fuzz targets in $build/fuzz"
  exit 0
fi
for t in "${targets[@]}"; do
  [ -x "$t" ] || continue
  corpus="$build/fuzz/corpus-$(basename "$t")"
  mkdir -p "$corpus"
  seeds="$root/tests/fuzz/seeds/$(basename "$t")"
  echo "run-fuzzers: $(basename "$t") for ${per}s"
  if [ -d "$seeds" ]; then
    "$t" -max_total_time="$per" -print_final_stats=0 "$corpus" "$seeds"
  else
    "$t" -max_total_time="$per" -print_final_stats=0 "$corpus"
  fi
done
