#!/usr/bin/env bash
# Cross-builds for Windows, then runs the Windows tests under Wine: the unit
# and WebView2 glue tests (one Wine process per test program) and an
# install, start and uninstall of the installer. Prints how long each took.
set -euo pipefail
cd "$(dirname "$0")/.."

started=$(date +%s)
bash scripts/build-windows.sh
built=$(date +%s)
echo "windows build: $((built - started)) s"
bash host/tests/windows/run-under-wine.sh build-windows
tested=$(date +%s)
echo "windows unit tests under Wine: $((tested - built)) s"
bash host/tests/windows/installer-cycle.sh build-windows
echo "installer cycle under Wine: $(($(date +%s) - tested)) s"
