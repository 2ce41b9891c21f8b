#!/usr/bin/env bash
# Fuzzes each reader of untrusted input (the page lookup, the request parser,
# the CSP's inline-script reader and the write scope) for a bounded time
# (default 15 s each) in its own clang build with AddressSanitizer and
# UndefinedBehaviorSanitizer. Fails on any crash, sanitizer report or broken
# invariant; the input that broke it is left in build-fuzz/.
# Usage: host/tests/fuzz/run.sh [seconds per target]
set -euo pipefail
cd "$(dirname "$0")/../../.."

seconds="${1:-15}"
build=build-fuzz
targets=(lookup request inline_scripts write_scope)

# The hardening flags are left out: fortified functions hide overflows from
# AddressSanitizer.
cmake -S host -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DMARKHAVEN_FUZZ=ON -DMARKHAVEN_HARDENING=OFF \
    -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all" \
    >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target "${targets[@]/%/_fuzzer}"

for target in "${targets[@]}"; do
  # New inputs go to a scratch copy, so the checked-in seeds stay as they are.
  corpus="$(mktemp -d)"
  cp "host/tests/fuzz/corpus/$target"/* "$corpus"
  echo "== $target: $seconds s"
  status=0
  "$build/tests/fuzz/${target}_fuzzer" "$corpus" -max_total_time="$seconds" \
      -print_final_stats=1 -artifact_prefix="$build/$target-" 2>&1 |
    grep -E '^(stat::number_of_executed_units|stat::new_units_added|==|SUMMARY|.*ERROR|.*Test unit written)' || true
  status=${PIPESTATUS[0]}
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "$target fuzzer failed (status $status)" >&2; exit 1; }
done
