#!/usr/bin/env bash
# Installs into a staging folder and checks that the tree is what a desktop
# expects: the executable and its manual page, a valid desktop entry and
# valid AppStream metadata carrying the build's version and Chinese names, the
# icons in the hicolor theme, and the copyright and changelog files.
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
for size in 16 32 48 64 128 256; do
  icon=share/icons/hicolor/${size}x${size}/apps/$app_id.png
  expect_file "$icon"
  file "$stage/usr/$icon" | grep -q "PNG image data, $size x $size" || fail "$icon is not $size x $size"
done

expect_file share/icons/hicolor/scalable/apps/$app_id.svg
grep -q '<svg' "$stage/usr/share/icons/hicolor/scalable/apps/$app_id.svg" || fail "the scalable icon is not SVG"
expect_file share/doc/markhaven/copyright
expect_file share/doc/markhaven/changelog.gz
zcat "$stage/usr/share/doc/markhaven/changelog.gz" | head -1 | grep -q "^markhaven ($version) " ||
  fail "the changelog's latest entry is not $version"
expect_file share/man/man1/markhaven.1.gz

desktop-file-validate "$stage/usr/$desktop" || fail "desktop entry does not validate"
appstreamcli validate --no-net "$stage/usr/$metainfo" || fail "AppStream metadata does not validate"

grep -qx 'Name=Markhaven' "$stage/usr/$desktop" || fail "desktop entry name"
grep -qx 'Categories=Education;' "$stage/usr/$desktop" || fail "desktop entry category"
grep -qx 'Terminal=false' "$stage/usr/$desktop" || fail "desktop entry terminal"
grep -qx "Icon=$app_id" "$stage/usr/$desktop" || fail "desktop entry icon"
grep -q "<release version=\"$version\"" "$stage/usr/$metainfo" || fail "metadata version is not $version"
# What a teacher searching the menu in Chinese types.
for entry in 'Name[zh_CN]=Markhaven 成绩登记' 'Name[zh_TW]=Markhaven 成績登記' \
  'GenericName[zh_CN]=成绩登记' 'GenericName[zh_TW]=成績登記'; do
  grep -qxF "$entry" "$stage/usr/$desktop" || fail "desktop entry lacks $entry"
done
for lang in zh_CN zh_TW; do
  grep -q "^Comment\[$lang\]=." "$stage/usr/$desktop" || fail "desktop entry lacks a $lang comment"
done
grep -q '^Keywords\[zh_CN\]=.*成绩;.*分数;.*登分;.*抽号;.*学号;' "$stage/usr/$desktop" || fail "zh_CN keywords"
grep -q '^Keywords\[zh_TW\]=.*成績;.*分數;.*登分;.*抽號;.*學號;' "$stage/usr/$desktop" || fail "zh_TW keywords"
# The metadata: its translations, its developer and what it provides.
metadata=$(cat "$stage/usr/$metainfo")
for fragment in '<name xml:lang="zh_CN">Markhaven 成绩登记</name>' '<name xml:lang="zh_TW">Markhaven 成績登記</name>' \
  '<summary xml:lang="zh_CN">' '<summary xml:lang="zh_TW">' '<keyword xml:lang="zh_CN">登分</keyword>' \
  '<binary>markhaven</binary>' '<developer_name>' '<developer id=' '<p xml:lang="zh_CN">'; do
  grep -qF "$fragment" <<<"$metadata" || fail "metadata lacks $fragment"
done
release=$(sed -n "/<release version=\"$version\"/,/<\/release>/p" "$stage/usr/$metainfo")
grep -q '<description>' <<<"$release" || fail "release $version has no description"

echo "install tree OK"
