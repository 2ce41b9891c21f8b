#!/usr/bin/env bash
# Starts Debian's Chromium with every --disable-features switch joined into
# one. Chromium keeps only the last of a repeated switch, and Playwright
# passes a list of its own before the tests' list, which would drop it.
set -euo pipefail

disabled=()
args=()
for arg in "$@"; do
  case $arg in
    --disable-features=*) disabled+=("${arg#--disable-features=}") ;;
    *) args+=("$arg") ;;
  esac
done
if ((${#disabled[@]})); then
  args+=("--disable-features=$(IFS=,; echo "${disabled[*]}")")
fi
exec /usr/bin/chromium "${args[@]}"
