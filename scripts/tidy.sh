#!/usr/bin/env bash
# Runs clang-tidy (checks in .clang-tidy) over the host's sources, with the
# compile commands of the clang build that scripts/test-sanitizers.sh makes
# (or of any build folder given). Any finding fails the run.
# Usage: bash scripts/tidy.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/.."

build="${1:-build-asan}"
[ -f "$build/compile_commands.json" ] ||
  { echo "no $build/compile_commands.json: run scripts/test-sanitizers.sh first" >&2; exit 1; }
run-clang-tidy -quiet -p "$build" -j "$(nproc)" "$PWD/host/src/.*\.cpp\$"
