#!/usr/bin/env bash
# Fuzzes the page lookup for a bounded time (default 60 s) in its own clang
# build with AddressSanitizer and UndefinedBehaviorSanitizer. Fails on any
# crash, sanitizer report or broken invariant.
# Usage: host/tests/fuzz/run.sh [seconds]
set -euo pipefail
cd "$(dirname "$0")/../../.."

seconds="${1:-60}"
build=build-fuzz

cmake -S host -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DMARKHAVEN_FUZZ=ON \
    -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all" \
    >/dev/null
cmake --build "$build" --target lookup_fuzzer --parallel 2

# New inputs go to a scratch copy, so the checked-in seeds stay as they are.
corpus="$(mktemp -d)"
trap 'rm -rf "$corpus"' EXIT
cp host/tests/fuzz/corpus/* "$corpus"

"$build/tests/fuzz/lookup_fuzzer" "$corpus" \
    -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$build/"
