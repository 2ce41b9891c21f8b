#!/usr/bin/env bash
# Fails on any host C++ file that clang-format 14 (with .clang-format) would
# change, naming each; `bash scripts/check-format.sh --fix` formats them.
set -euo pipefail
cd "$(dirname "$0")/.."

format=clang-format-14
command -v "$format" >/dev/null || { echo "$format is missing: run scripts/setup.sh --tests" >&2; exit 1; }
mapfile -t files < <(git ls-files -- 'host/*.cpp' 'host/*.hpp')
if [ "${1:-}" = --fix ]; then
  "$format" -i "${files[@]}"
else
  "$format" --dry-run --Werror "${files[@]}"
fi
