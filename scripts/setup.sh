#!/usr/bin/env bash
# Installs what building and testing Markhaven needs on Debian 12, then the
# site's npm packages. Safe to run again: it only installs what is missing.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  build-essential cmake pkg-config clang libclang-rt-14-dev
  libgtk-3-dev libwebkit2gtk-4.1-dev libbrotli-dev brotli nlohmann-json3-dev libsqlite3-dev
  libgtest-dev
  xvfb xauth xdotool x11-utils libxdamage-dev webkit2gtk-driver chromium fonts-noto-cjk
  libreoffice-calc-nogui poppler-utils sqlite3
  desktop-file-utils appstream dpkg-dev file lintian librsvg2-bin dbus-daemon
  locales fcitx5 fcitx5-chinese-addons fcitx5-frontend-gtk3
)
sudo=""
[ "$(id -u)" -eq 0 ] || sudo=sudo

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
done
# Any Node.js with npm will do; Debian's is used only where there is none.
command -v node >/dev/null || missing+=(nodejs)
command -v npm >/dev/null || missing+=(npm)
if ((${#missing[@]})); then
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

# The end-to-end tests type into the program in a Chinese locale.
if ! locale -a | grep -qix 'zh_CN\.utf-\?8'; then
  $sudo sed -i 's/^# *\(zh_CN\.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  $sudo locale-gen
fi

if [ ! -d node_modules ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
  npm ci --no-audit --no-fund
fi
