#!/usr/bin/env bash
# Sets up, builds and runs the tests: the page's type and format checks, the
# host's format check, its unit tests and fuzz corpora (CTest), the site's unit
# and browser tests and the host's end-to-end tests (Node's runner, several
# files at a time).
#   bash scripts/test.sh          the everyday loop
#   bash scripts/test.sh --full   adds what CI runs: the package test (which
#                                 installs the .deb with apt), a minute of
#                                 fuzzing per target, the unit tests built with
#                                 AddressSanitizer+UndefinedBehaviorSanitizer
#                                 (clang) and with ThreadSanitizer (GCC), and
#                                 clang-tidy over the host's sources, and the
#                                 Windows build with its tests under Wine
set -euo pipefail
cd "$(dirname "$0")/.."

full=false
case "${1:-}" in
  --full) full=true ;;
  "") ;;
  *) echo "usage: bash scripts/test.sh [--full]" >&2; exit 2 ;;
esac

# Test files wait for browsers, programs and dialogs more than they compute,
# so a few more than the cores run side by side.
jobs=$(( $(nproc) + 2 ))

# Each part says how long it took, so a slow loop shows where its time goes.
timed() {
  local name=$1 started=$SECONDS status=0
  shift
  "$@" || status=$?
  echo "== $name: $((SECONDS - started)) s" >&2
  return "$status"
}

timed setup bash scripts/setup.sh --tests
timed "site build" npx vitepress build
timed "host build" bash scripts/build-host.sh -DMARKHAVEN_WERROR=ON

# Every part runs even after one fails, so one run shows every failure.
failed=()
# The page's logic, bridge and controllers against their JSDoc types.
timed "type check" npx tsc -p jsconfig.json || failed+=("type check")
# The JavaScript and the Vue components as Prettier formats them (.prettierignore says which).
timed "format check" npx prettier --check --log-level warn . || failed+=("format check")
# The host's C++ as clang-format 14 formats it.
timed "C++ format check" bash scripts/check-format.sh || failed+=("C++ format check")
# The package test installs the .deb with apt: CI's run only.
timed "unit tests" ctest --test-dir build --output-on-failure --parallel "$jobs" --label-exclude full || failed+=("unit tests")
if $full; then
  timed "package test" ctest --test-dir build --output-on-failure --label-regex full || failed+=("package test")
fi
timed "site tests" node --test --test-concurrency="$jobs" tests/ || failed+=("site tests")
timed "host tests" node --test --test-concurrency="$jobs" host/tests/ || failed+=("host tests")

if $full; then
  timed fuzzing bash host/tests/fuzz/run.sh 60 || failed+=(fuzzing)
  timed "sanitizer builds" bash scripts/test-sanitizers.sh || failed+=("sanitizer builds")
  timed clang-tidy bash scripts/tidy.sh || failed+=(clang-tidy)
  timed "Windows tests" bash scripts/test-windows.sh || failed+=("Windows tests under Wine")
fi

if ((${#failed[@]})); then
  echo "FAILED: ${failed[*]}" >&2
  exit 1
fi
