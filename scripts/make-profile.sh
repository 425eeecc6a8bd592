#!/usr/bin/env bash
# Makes the execution profile that the release build optimises qel with (cmake/Profile.cmake): builds an
# instrumented qel in a folder of its own, plays training runs with it, and stores their counts in
# PROFILE_ROOT/<hash of the counts>, named by PROFILE_ROOT/current.
#
# Usage: make-profile.sh [--again] PROFILE_ROOT TRAINING_BUILD_DIR JOBS
#   Without --again it does nothing when a profile exists, or when the last training run failed
#   (so a broken run does not cost an instrumented build at every `make build`); --again always makes one.
#
# It never fails: when a step goes wrong it warns, names no profile, and the release build goes without.
set -uo pipefail
cd "$(dirname "$0")/.."

again=0
if [ "${1:-}" = "--again" ]; then
  again=1
  shift
fi
root=$(realpath -m "$1")
training_build=$2
jobs=$3

current=$root/current
failed=$root/training-failed
counts=$root/counts
log=$root/training.log

# The training plays seeds and level counts of its own, not those the speed figures are taken with,
# so that no figure is measured on the run that made the profile.
training_runs=(
  "--headless --autoplay --levels 8 --seed 23"
  "--headless --autoplay --levels 2 --seed 104"
)

warn() {
  echo "make-profile: warning: $*; qel is built without an execution profile" >&2
}

name_profile() {
  printf '%s\n' "$1" > "$current.tmp" && mv "$current.tmp" "$current"
}

profile_in_use() {
  [ -s "$current" ] && [ -d "$(head -n 1 "$current")" ]
}

build_instrumented_qel() {
  cmake -S . -B "$training_build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQEL_BENCH=OFF \
    -DQEL_PROFILE_GENERATE="$counts" > "$log" 2>&1 &&
    cmake --build "$training_build" --target qel -j "$jobs" >> "$log" 2>&1
}

play_training_runs() {
  local run data status
  for run in "${training_runs[@]}"; do
    data=$(mktemp -d)
    echo "== qel $run" >> "$log"
    # shellcheck disable=SC2086  # each run is a list of words
    "$training_build/app/qel" $run --data-dir "$data" >> "$log" 2>&1
    status=$?
    rm -rf "$data"
    [ $status -eq 0 ] || return 1
  done
}

# Hash of the counts' names and contents: the same training of the same code gives the same folder,
# so the release build is not rebuilt for a profile that did not change.
hash_of_counts() {
  (cd "$counts" && find . -name '*.gcda' -type f | LC_ALL=C sort | xargs -r sha256sum) | sha256sum | cut -c1-16
}

store_counts() {
  local hash dir old
  hash=$(hash_of_counts)
  dir=$root/$hash
  if [ -d "$dir" ]; then
    rm -rf "$counts"
  else
    mv "$counts" "$dir"
  fi
  name_profile "$dir"
  for old in "$root"/*/; do
    old=${old%/}
    [ "$old" = "$dir" ] || rm -rf "$old"
  done
  echo "make-profile: qel's execution profile is $dir"
}

mkdir -p "$root"
if [ $again -eq 0 ]; then
  profile_in_use && exit 0
  if [ -e "$failed" ]; then
    warn "the last training run failed (see $log; \`make profile\` tries again)"
    exit 0
  fi
fi

echo "make-profile: building an instrumented qel in $training_build and training it"
rm -f "$failed"
name_profile ""
if ! build_instrumented_qel; then
  warn "the instrumented build failed (see $log)"
  exit 0
fi
rm -rf "$counts"
if ! play_training_runs; then
  touch "$failed"
  rm -rf "$counts"
  warn "a training run failed (see $log; \`make profile\` tries again)"
  exit 0
fi
if [ -z "$(find "$counts" -name '*.gcda' -print -quit 2>/dev/null)" ]; then
  touch "$failed"
  warn "the training runs wrote no counts"
  exit 0
fi
store_counts
