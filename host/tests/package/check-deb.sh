#!/usr/bin/env bash
# Builds the .deb, checks its relations, installs it with apt, starts the
# installed program under Xvfb and waits for its window, then removes it.
set -euo pipefail
build_dir=$1 close_window=$2

fail() { echo "FAIL: $*" >&2; exit 1; }
sudo=""
[ "$(id -u)" -eq 0 ] || sudo=sudo

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
(cd "$out" && cpack --config "$build_dir/CPackConfig.cmake" >/dev/null)
deb=$(ls "$out"/*.deb)

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for library in libwebkit2gtk-4.1-0 libgtk-3-0 libbrotli1; do
  grep -q "$library" <<<"$depends" || fail "Depends lacks $library"
done
[ "$(dpkg-deb -f "$deb" Recommends)" = fonts-noto-cjk ] || fail "Recommends is not fonts-noto-cjk"

DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "$deb" >/dev/null
trap '$sudo apt-get remove -y markhaven >/dev/null 2>&1 || true; rm -rf "$out"' EXIT

home=$(mktemp -d)
status=0
HOME=$home XDG_DATA_HOME=$home/data CLOSE_WINDOW=$close_window \
  xvfb-run -a -s '-screen 0 1280x800x24' bash -c '
    /usr/bin/markhaven & program=$!
    timeout 30 xdotool search --sync --onlyvisible --name "^Markhaven$" >/dev/null || { kill $program; exit 1; }
    "$CLOSE_WINDOW" $program
    wait $program
  ' || status=$?
rm -rf "$home"
[ $status -eq 0 ] || fail "the installed program did not show its window and exit cleanly (status $status)"
echo "deb OK"
