#!/usr/bin/env bash
# Builds the .deb, checks its relations and runs lintian on it, installs it
# with apt, validates the installed desktop entry and AppStream metadata,
# starts the installed program under Xvfb and waits for its window, then
# removes the package and checks that its files went with it.
set -euo pipefail
build_dir=$1 close_window=$2 app_id=$3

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
# Any common Chinese font will do; apt picks the first, the smallest, when none is there.
fonts='fonts-wqy-microhei | fonts-wqy-zenhei | fonts-noto-cjk | fonts-arphic-uming | fonts-arphic-ukai'
grep -qF "$fonts" <<<"$depends" || fail "Depends lacks the Chinese fonts: $fonts"
[ -z "$(dpkg-deb -f "$deb" Recommends)" ] || fail "Recommends would pull in a large font after all"
[ "$(dpkg-deb -f "$deb" Description | wc -l)" -gt 3 ] || fail "no extended description"

# Errors and warnings fail, and so does any hardening tag (most of those are
# only informational): the build is hardened, and this keeps it so. What is
# left is shown: .comment is the compiler's version note, and the "spelling
# error" is a few random bytes of compressed data (page store, icons).
report=$(lintian --display-info --fail-on error,warning "$deb" 2>&1) || lintian_status=$?
grep -v 'running with root privileges' <<<"$report" || true
[ "${lintian_status:-0}" -eq 0 ] || fail "lintian reports errors or warnings"
! grep -q 'hardening-' <<<"$report" || fail "lintian finds the executable not hardened"

DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "$deb" >/dev/null
trap '$sudo apt-get remove -y markhaven >/dev/null 2>&1 || true; rm -rf "$out"' EXIT

desktop-file-validate "/usr/share/applications/$app_id.desktop" || fail "installed desktop entry does not validate"
appstreamcli validate --no-net "/usr/share/metainfo/$app_id.metainfo.xml" ||
  fail "installed AppStream metadata does not validate"
[ -f /usr/share/doc/markhaven/copyright ] || fail "no /usr/share/doc/markhaven/copyright"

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

DEBIAN_FRONTEND=noninteractive $sudo apt-get remove -y markhaven >/dev/null
for file in /usr/bin/markhaven "/usr/share/applications/$app_id.desktop" /usr/share/doc/markhaven/copyright; do
  [ ! -e "$file" ] || fail "$file is left after removing the package"
done
echo "deb OK"
