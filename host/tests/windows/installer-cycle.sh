#!/usr/bin/env bash
# The installer's whole cycle in a fresh Wine prefix on a virtual display:
# an install as a teacher runs it (the pages and the WebView2 runtime note
# shown and answered with xdotool), a start of the installed program (no
# WebView2 runtime runs under Wine, so it shows its start-failure box and ends
# with status 101 and its one-line report), the installer and uninstaller
# against a running copy (they change nothing), and an uninstall that keeps
# the profile with its draft. Usage: installer-cycle.sh [build-windows folder]
set -euo pipefail
if [ -z "${MARKHAVEN_WINE_DISPLAY:-}" ]; then
  exec env MARKHAVEN_WINE_DISPLAY=1 xvfb-run -a -s "-screen 0 1280x800x24 -dpi 96" "$0" "$@"
fi
build=$(realpath "${1:-$(dirname "$0")/../../../build-windows}")
wine=/usr/lib/wine/wine64
[ -x "$wine" ] || wine=$(command -v wine64 || command -v wine)
wineserver="${wine%/*}/wineserver"
[ -x "$wineserver" ] || wineserver=$(command -v wineserver)

export WINEPREFIX=$build/wine-installer
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
rm -rf "$WINEPREFIX"
"$wine" wineboot --init >/dev/null 2>&1
"$wineserver" -w

installer=$(ls "$build"/markhaven-*-setup.exe)
version=$(basename "$installer" -setup.exe)
version=${version#markhaven-}
user_folder=$WINEPREFIX/drive_c/users/$(id -un)
program=$user_folder/AppData/Local/Programs/Markhaven
profile=$user_folder/AppData/Local/org.markhaven.Markhaven
shortcut="$user_folder/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Markhaven 成绩登记.lnk"
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\org.markhaven.Markhaven'

passed=0
failed=0
check() {
  local what=$1
  shift
  if "$@"; then
    passed=$((passed + 1))
    echo "ok: $what"
  else
    failed=$((failed + 1))
    echo "FAILED: $what"
  fi
}
# reg prints in the console's code page, so the entry is known by its version.
registered() { "$wine" reg query "$uninstall_key" /v DisplayVersion 2>/dev/null | grep -q "$version"; }
unregistered() { ! "$wine" reg query "$uninstall_key" >/dev/null 2>&1; }

# The shown windows whose title matches, one id a line.
windows() { xdotool search --onlyvisible --name "$1" 2>/dev/null || true; }
# Waits up to a minute for a shown window matching $1 that is none of the ids
# in $2, and prints its id (nothing when none came).
new_window() {
  local found
  for _ in $(seq 240); do
    found=$(windows "$1" | grep -vxF -e "${2:-none}" | head -n 1 || true)
    if [ -n "$found" ]; then
      echo "$found"
      return
    fi
    sleep 0.25
  done
}
gone() {
  for _ in $(seq 240); do
    xdotool getwindowname "$1" >/dev/null 2>&1 || return 0
    sleep 0.25
  done
  return 1
}
answer() { xdotool windowfocus --sync "$1" 2>/dev/null || true; xdotool key --window "$1" "$2"; }

# An install as a teacher runs it: the folder page's 安装, then the runtime
# note (no runtime under Wine), answered 否 so no browser opens, then 完成,
# which starts the program, whose start-failure box is answered too.
"$wine" "$installer" >/dev/null 2>&1 &
setup=$!
main=$(new_window '^Markhaven 安装')
check "the installer shows its window" test -n "$main"
answer "$main" Return
note=$(new_window '^Markhaven 安装' "$main")
check "and the WebView2 runtime note" test -n "$note"
[ -z "$note" ] || answer "$note" n
check "which goes once answered" gone "${note:-none}"
answer "$main" Return
box=$(new_window '^Markhaven$')
check "finishing starts the program, which shows why it cannot start" test -n "$box"
[ -z "$box" ] || answer "$box" Return
check "and ends once that is answered" gone "${box:-none}"
wait "$setup" || true
"$wineserver" -w
check "the program and its loader are installed per user" \
  test -f "$program/markhaven.exe" -a -f "$program/WebView2Loader.dll" -a -f "$program/uninstall.exe"
check "the installed program is the one built (signed, when the build was)" \
  cmp -s "$program/markhaven.exe" "$build/markhaven.exe"
check "the Start menu has the entry with the Chinese name" test -f "$shortcut"
check "Apps and Features lists it" registered

# The installed program on its own: the box, then status 101 and one line.
status=0
"$wine" "$program/markhaven.exe" >"$build/installed-start.out" 2>"$build/installed-start.err" &
started=$!
box=$(new_window '^Markhaven$')
check "the installed program shows its start-failure box" test -n "$box"
[ -z "$box" ] || answer "$box" Return
wait "$started" || status=$?
"$wineserver" -w
check "without a WebView2 runtime the program ends with status 101 (it gave $status)" test "$status" -eq 101
check "and reports it in one line" \
  grep -q '^running Markhaven failed: WebView2RuntimeMissing(' <(tr -d '\r' <"$build/installed-start.err")

# A profile with an unexported draft, as a teacher's would hold.
mkdir -p "$profile"
draft='{"records":[["3","85.5"],["12","90"]],"changedAt":1767225600000,"exported":false}'
printf '%s' "$draft" >"$profile/draft.json"

# A running copy: the installer and the uninstaller ask to close it, and a
# silent run changes nothing and ends with status 2.
rm -f "$build/running-copy.ready"
(cd "$build" && exec "$wine" "$build/tests/windows/running_copy.exe") &
running=$!
for _ in $(seq 240); do [ -f "$build/running-copy.ready" ] && break; sleep 0.25; done
installed_at=$(stat -c %Y "$program/markhaven.exe")
status=0
"$wine" "$installer" /S || status=$?
check "an upgrade while the program runs stops with status 2 (it gave $status)" test "$status" -eq 2
check "and leaves the installed program as it was" \
  test "$(stat -c %Y "$program/markhaven.exe")" -eq "$installed_at"
status=0
"$wine" "$program/uninstall.exe" /S "_?=$(
  "$wine" winepath -w "$program" 2>/dev/null | tr -d '\r'
)" || status=$?
check "uninstalling while it runs stops with status 2 (it gave $status)" test "$status" -eq 2
check "and removes nothing" test -f "$program/markhaven.exe" -a -f "$program/uninstall.exe"
kill "$running" 2>/dev/null || true
wait "$running" 2>/dev/null || true
"$wineserver" -w

"$wine" "$program/uninstall.exe" /S
"$wineserver" -w
check "uninstalling removes the program" test ! -e "$program"
check "and the Start-menu entry" test ! -e "$shortcut"
check "and the Apps and Features entry" unregistered
check "but keeps the profile and its draft" test "$(cat "$profile/draft.json" 2>/dev/null)" = "$draft"

"$wineserver" -k 2>/dev/null || true
echo "installer cycle: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
