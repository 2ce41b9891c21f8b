#!/usr/bin/env bash
# Runs the Windows build's unit tests under Wine: one Wine process per test
# program (a Wine start costs far more than a test), in a Wine prefix of their
# own made afresh. Usage: run-under-wine.sh [build-windows folder]
set -euo pipefail
# The shell's window tests need a display: a virtual one of their own.
if [ -z "${MARKHAVEN_WINE_DISPLAY:-}" ]; then
  exec env MARKHAVEN_WINE_DISPLAY=1 xvfb-run -a -s "-screen 0 1280x800x24 -dpi 96" "$0" "$@"
fi
build=$(realpath "${1:-$(dirname "$0")/../../../build-windows}")
wine=/usr/lib/wine/wine64
[ -x "$wine" ] || wine=$(command -v wine64 || command -v wine)

export WINEPREFIX=$build/wine-tests
export WINEDEBUG=-all
# No Mono or Gecko: nothing here needs them, and Wine would try to fetch them.
export WINEDLLOVERRIDES="mscoree,mshtml="
rm -rf "$WINEPREFIX"
started=$(date +%s)
"$wine" wineboot --init >/dev/null 2>&1
echo "wine prefix made in $(($(date +%s) - started)) s"

failed=0
for program in "$build"/tests/*/*_tests.exe; do
  name=$(basename "$program" .exe)
  started=$(date +%s)
  status=0
  "$wine" "$program" --gtest_brief=1 >"$build/$name.log" 2>&1 || status=$?
  tr -d '\r' <"$build/$name.log" | grep -E '^\[  (PASSED|FAILED)  \]|Failure$' || true
  echo "$name: exit $status in $(($(date +%s) - started)) s"
  [ "$status" -eq 0 ] || failed=1
done
"${wine%/*}/wineserver" -k 2>/dev/null || true
exit $failed
