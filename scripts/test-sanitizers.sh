#!/usr/bin/env bash
# Builds the host twice more and runs its unit tests in each: with clang,
# AddressSanitizer and UndefinedBehaviorSanitizer (build-asan, which also
# shows that clang compiles every room and feeds clang-tidy), and with GCC and
# ThreadSanitizer (build-tsan). Any report fails the run. Both compile each
# source file alone, unlike the everyday build, so a file that leans on
# another's includes fails here. Needs the site build in .vitepress/dist
# (scripts/build.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

# name, compiler, sanitizers
builds=(
  "build-asan clang++ address;undefined"
  "build-tsan g++ thread"
)

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1

for entry in "${builds[@]}"; do
  read -r build compiler sanitizers <<<"$entry"
  # Warnings are errors in the clang build too; GCC 12 with ThreadSanitizer
  # warns of array bounds inside the standard library's trees, wrongly.
  werror=$([ "$compiler" = clang++ ] && echo ON || echo OFF)
  echo "== $build: $compiler, -fsanitize=$sanitizers"
  # Fortified functions hide overflows from AddressSanitizer; the hardening
  # is checked in the shipped build.
  cmake -S host -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER="$compiler" \
      -DMARKHAVEN_SANITIZERS="$sanitizers" -DMARKHAVEN_HARDENING=OFF -DMARKHAVEN_WERROR="$werror" -DCMAKE_UNITY_BUILD=OFF \
      -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
  cmake --build "$build" --parallel "$(nproc)"
  # The package tests check the shipped build, not these.
  ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" --label-exclude package
done
