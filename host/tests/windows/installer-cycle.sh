#!/usr/bin/env bash
# Installs the Windows installer silently into a fresh Wine prefix, starts the
# installed program (no WebView2 runtime runs under Wine, so it must end with
# status 101 and its one-line report), then uninstalls it, checking what each
# step leaves. Usage: installer-cycle.sh [build-windows folder]
set -euo pipefail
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

"$wine" "$installer" /S
"$wineserver" -w
check "the program and its loader are installed per user" \
  test -f "$program/markhaven.exe" -a -f "$program/WebView2Loader.dll" -a -f "$program/uninstall.exe"
check "the Start menu has the entry with the Chinese name" test -f "$shortcut"
check "Apps and Features lists it" registered

status=0
"$wine" "$program/markhaven.exe" >"$build/installed-start.out" 2>"$build/installed-start.err" || status=$?
"$wineserver" -w
check "without a WebView2 runtime the program ends with status 101 (it gave $status)" test "$status" -eq 101
check "and reports it in one line" \
  grep -q '^running Markhaven failed: WebView2RuntimeMissing(' <(tr -d '\r' <"$build/installed-start.err")

"$wine" "$program/uninstall.exe" /S
"$wineserver" -w
check "uninstalling removes the program" test ! -e "$program"
check "and the Start-menu entry" test ! -e "$shortcut"
check "and the Apps and Features entry" unregistered

"$wineserver" -k 2>/dev/null || true
echo "installer cycle: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
