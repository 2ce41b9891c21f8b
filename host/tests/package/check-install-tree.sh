#!/usr/bin/env bash
# Installs into a staging folder and checks that the tree is what a desktop
# expects: the executable, a valid desktop entry, valid AppStream metadata
# carrying the build's version, and the icons in the hicolor theme.
set -euo pipefail
build_dir=$1 app_id=$2 version=$3

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
DESTDIR=$stage cmake --install "$build_dir" --prefix /usr >/dev/null

fail() { echo "FAIL: $*" >&2; exit 1; }
expect_file() { [ -f "$stage/usr/$1" ] || fail "missing /usr/$1"; }

expect_file bin/markhaven
[ -x "$stage/usr/bin/markhaven" ] || fail "/usr/bin/markhaven is not executable"

desktop=share/applications/$app_id.desktop
metainfo=share/metainfo/$app_id.metainfo.xml
expect_file "$desktop"
expect_file "$metainfo"
for size in 16 32 128 256; do
  icon=share/icons/hicolor/${size}x${size}/apps/$app_id.png
  expect_file "$icon"
  file "$stage/usr/$icon" | grep -q "PNG image data, $size x $size" || fail "$icon is not $size x $size"
done

desktop-file-validate "$stage/usr/$desktop" || fail "desktop entry does not validate"
appstreamcli validate --no-net "$stage/usr/$metainfo" || fail "AppStream metadata does not validate"

grep -qx 'Name=Markhaven' "$stage/usr/$desktop" || fail "desktop entry name"
grep -qx 'Categories=Education;' "$stage/usr/$desktop" || fail "desktop entry category"
grep -qx 'Terminal=false' "$stage/usr/$desktop" || fail "desktop entry terminal"
grep -qx "Icon=$app_id" "$stage/usr/$desktop" || fail "desktop entry icon"
grep -q "<release version=\"$version\"" "$stage/usr/$metainfo" || fail "metadata version is not $version"

echo "install tree OK"
