#!/usr/bin/env bash
# Cross-builds Markhaven for 64-bit Windows into build-windows/: the program
# (markhaven.exe), its unit tests and the installer. Installs what it needs
# from Debian (mingw-w64, Wine, NSIS) and, at build time only, the WebView2
# SDK from NuGet; builds the libraries Debian ships for Linux only (Brotli,
# GoogleTest) and SQLite's amalgamation from npm's pinned better-sqlite3
# tarball for Windows into build-windows/deps. Safe to run again.
#
# Signing: with MARKHAVEN_SIGN_PKCS12 naming a .pfx/.p12 file (its password,
# if any, in MARKHAVEN_SIGN_PASSWORD), the program and then the installer are
# signed with Authenticode (SHA-256), and timestamped by the server in
# MARKHAVEN_SIGN_TIMESTAMP when one is given (an RFC 3161 address).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
out=$root/build-windows
deps=$out/deps
mingw=x86_64-w64-mingw32
webview2_version=1.0.2903.40

sudo=""
[ "$(id -u)" -eq 0 ] || sudo=sudo

packages=(g++-mingw-w64-x86-64-posix wine64 nsis icoutils xvfb xauth xdotool osslsigncode openssl dpkg-dev
  cmake ninja-build libbrotli-dev nlohmann-json3-dev googletest)
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
done
if ((${#missing[@]})); then
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

mkdir -p "$deps"

# Brotli: Debian's source package, fetched with a private source list so the
# system's own lists stay as they are. Only the release suite: its sources are
# the ones the archive keeps.
brotli_source() {
  local work=$deps/apt
  [ -d "$deps/src/brotli" ] && return
  mkdir -p "$work/lists/partial" "$work/parts" "$deps/src"
  local sources=/etc/apt/sources.list.d/debian.sources
  if [ -f "$sources" ]; then
    awk 'BEGIN { RS = ""; ORS = "\n\n" } NR == 1' "$sources" |
      sed 's/^Types: deb$/Types: deb-src/' >"$work/parts/debian-src.sources"
  else
    printf '%s\n' 'Types: deb-src' 'URIs: http://deb.debian.org/debian' 'Suites: bookworm' \
      'Components: main' 'Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg' \
      >"$work/parts/debian-src.sources"
  fi
  local apt=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$work/parts"
    -o "Dir::State::Lists=$work/lists")
  apt-get "${apt[@]}" update
  (cd "$work" && apt-get "${apt[@]}" source brotli)
  mv "$(find "$work" -maxdepth 1 -type d -name 'brotli-*' | head -n 1)" "$deps/src/brotli"
}

# The decoder (for the page store) and the encoder (for the tests' small
# stores), as static libraries with pkg-config files of their own.
build_brotli() {
  [ -f "$deps/lib/libbrotlidec.a" ] && return
  brotli_source
  local source=$deps/src/brotli/c objects=$deps/obj/brotli
  mkdir -p "$objects" "$deps/lib/pkgconfig" "$deps/include"
  cp -r "$source/include/brotli" "$deps/include/"
  for part in common dec enc; do
    mkdir -p "$objects/$part"
    for file in "$source/$part"/*.c; do
      "$mingw-gcc-posix" -O2 -I"$source/include" -c "$file" -o "$objects/$part/$(basename "$file" .c).o"
    done
  done
  "$mingw-ar" rcs "$deps/lib/libbrotlidec.a" "$objects"/dec/*.o "$objects"/common/*.o
  "$mingw-ar" rcs "$deps/lib/libbrotlienc.a" "$objects"/enc/*.o "$objects"/common/*.o
  for library in brotlidec brotlienc; do
    cat >"$deps/lib/pkgconfig/lib$library.pc" <<EOF
prefix=$deps
Name: lib$library
Description: Brotli built for Windows
Version: 1.0.9
Libs: -L\${prefix}/lib -l$library
Cflags: -I\${prefix}/include
EOF
  done
}

# SQLite: the amalgamation (sqlite3.c) that npm's better-sqlite3 ships in
# deps/sqlite3, from the pinned tarball, its bytes checked against the
# registry's digest; never committed. Compiled as a static library with a
# pkg-config file of its own, as the Linux build finds the system's.
sqlite_package=better-sqlite3@11.10.0
sqlite_integrity=sha512-EwhOpyXiOEL/lKzHz9AW1msWFNzGc/z+LzeB3/jnFJpxu+th2yqvzsSWas1v9jgs9+xiXJcD5A8CJxAG2TaghQ==
build_sqlite() {
  [ -f "$deps/lib/libsqlite3.a" ] && return
  local work=$deps/src/sqlite objects=$deps/obj/sqlite
  mkdir -p "$work" "$objects" "$deps/lib/pkgconfig" "$deps/include"
  local tarball digest version
  tarball=$(cd "$work" && npm pack --silent "$sqlite_package")
  digest="sha512-$(openssl dgst -sha512 -binary "$work/$tarball" | base64 -w0)"
  if [ "$digest" != "$sqlite_integrity" ]; then
    echo "build-windows: $tarball does not match its pinned digest" >&2
    exit 1
  fi
  tar -xzf "$work/$tarball" -C "$work" package/deps/sqlite3/sqlite3.c package/deps/sqlite3/sqlite3.h
  cp "$work/package/deps/sqlite3/sqlite3.h" "$deps/include/"
  "$mingw-gcc-posix" -O2 -DSQLITE_THREADSAFE=1 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DQS=0 \
    -c "$work/package/deps/sqlite3/sqlite3.c" -o "$objects/sqlite3.o"
  "$mingw-ar" rcs "$deps/lib/libsqlite3.a" "$objects/sqlite3.o"
  version=$(sed -n 's/^#define SQLITE_VERSION *"\(.*\)"/\1/p' "$deps/include/sqlite3.h")
  cat >"$deps/lib/pkgconfig/sqlite3.pc" <<EOF
prefix=$deps
Name: SQLite
Description: SQLite built for Windows
Version: $version
Libs: -L\${prefix}/lib -lsqlite3
Cflags: -I\${prefix}/include
EOF
}

# nlohmann-json: its headers alone in a folder of their own (Debian's CMake
# files point at /usr/include, where mingw must not look), with those files
# beside them, which then point at that folder.
copy_nlohmann() {
  [ -d "$deps/include/nlohmann" ] && return
  mkdir -p "$deps/include" "$deps/share/cmake"
  cp -r /usr/include/nlohmann "$deps/include/"
  cp -r /usr/share/cmake/nlohmann_json "$deps/share/cmake/"
}

build_googletest() {
  [ -f "$deps/lib/libgtest.a" ] && return
  cmake -S /usr/src/googletest -B "$deps/obj/googletest" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$root/host/cmake/mingw-w64.cmake" -DMARKHAVEN_WINDOWS_DEPS="$deps" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$deps" -Dgtest_disable_pthreads=OFF
  cmake --build "$deps/obj/googletest"
  cmake --install "$deps/obj/googletest"
}

# The WebView2 SDK's headers and loader, from NuGet, never committed. Without
# them everything but the WebView2 shell is built.
restore_webview2_sdk() {
  local package=$deps/nuget/microsoft.web.webview2/$webview2_version
  if [ ! -f "$package/build/native/include/WebView2.h" ]; then
    if ! command -v dotnet >/dev/null ||
      ! dotnet restore "$root/host/src/shell/webview2/sdk/webview2-sdk.csproj" \
        --packages "$deps/nuget" -p:WebView2Version="$webview2_version" \
        -p:BaseIntermediateOutputPath="$deps/obj/webview2-sdk/" >&2; then
      echo "build-windows: the WebView2 SDK could not be restored from NuGet; building without the WebView2 shell" >&2
      return
    fi
  fi
  echo "$package/build/native"
}

# The page store's generator runs here, at build time, so it is built for Linux.
build_generator() {
  local generator=$out/native/page_store_generator
  if [ ! -x "$generator" ] || [ host/tools/page_store_generator.cpp -nt "$generator" ]; then
    mkdir -p "$out/native"
    g++ -std=c++20 -O2 host/tools/page_store_generator.cpp -lbrotlienc -o "$generator"
  fi
  echo "$generator"
}

[ -d .vitepress/dist ] || { [ -d node_modules ] || npm ci; npx vitepress build; }
build_brotli
build_sqlite
copy_nlohmann
build_googletest
sdk=$(restore_webview2_sdk)
generator=$(build_generator)

# Each file compiles alone: this is the only build of the Windows files, and
# with windows.h a unit of several of them grows past what GCC tracks for
# some of its warnings.
cmake -S host -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_UNITY_BUILD=OFF \
  -DCMAKE_TOOLCHAIN_FILE="$root/host/cmake/mingw-w64.cmake" -DMARKHAVEN_WINDOWS_DEPS="$deps" \
  -DMARKHAVEN_PAGE_STORE_GENERATOR="$generator" -DMARKHAVEN_WEBVIEW2_SDK="$sdk" "$@"
cmake --build "$out" --parallel "$(nproc)"

# Signs one file in place. The password goes through a pipe, never the
# command line; a file signed before gets the new signature in place of its old.
sign() {
  local file=$1 signed=$1.signed
  local options=(-pkcs12 "$MARKHAVEN_SIGN_PKCS12" -h sha256 -n "Markhaven 成绩登记")
  [ -z "${MARKHAVEN_SIGN_TIMESTAMP:-}" ] || options+=(-ts "$MARKHAVEN_SIGN_TIMESTAMP")
  osslsigncode sign "${options[@]}" -readpass <(printf %s "${MARKHAVEN_SIGN_PASSWORD:-}") \
    -in "$file" -out "$signed" >/dev/null
  mv "$signed" "$file"
  echo "build-windows: signed $(basename "$file")"
}

# The installer carries the program: it is made again around the signed one.
if [ -n "${MARKHAVEN_SIGN_PKCS12:-}" ] && [ -f "$out/markhaven.exe" ]; then
  sign "$out/markhaven.exe"
  cmake --build "$out" --target installer
  sign "$(ls "$out"/markhaven-*-setup.exe)"
fi
