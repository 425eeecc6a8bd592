#!/usr/bin/env bash
# Runs every benchmark program of a build. Usage: run-benchmarks.sh BUILD_DIR [benchmark flags...]
set -euo pipefail
build=$1; shift
for b in "$build"/bench/*/bench_*; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  "$b" "$@"
done
