#!/usr/bin/env bash
# Installs what building and running Markhaven needs on Debian 12, then the
# site's npm packages; with --tests, what the tests need besides. Safe to run
# again: it only installs what is missing.
#   bash scripts/setup.sh           for scripts/run.sh
#   bash scripts/setup.sh --tests   for scripts/test.sh
set -euo pipefail
cd "$(dirname "$0")/.."

tests=false
case "${1:-}" in
  --tests) tests=true ;;
  "") ;;
  *) echo "usage: bash scripts/setup.sh [--tests]" >&2; exit 2 ;;
esac

# Building the site and the host, and making the .deb (`file` for cpack).
run_packages=(
  build-essential cmake pkg-config file
  libgtk-3-dev libwebkit2gtk-4.1-dev libbrotli-dev brotli nlohmann-json3-dev libsqlite3-dev
)
# The pages need a Chinese font: any of those the .deb accepts, else the smallest.
chinese_fonts=(fonts-wqy-microhei fonts-wqy-zenhei fonts-noto-cjk fonts-arphic-uming fonts-arphic-ukai)
# The host's format check; the unit tests, sanitizer and fuzz builds; the end-to-end tests' display,
# driver, input method and locale; the browser tests' Chromium and the fonts
# their figures are measured in; the report's and the package's checks.
test_packages=(
  clang clang-format-14 libclang-rt-14-dev libgtest-dev
  xvfb xauth xdotool x11-utils libxdamage-dev webkit2gtk-driver dbus-daemon
  locales fcitx5 fcitx5-chinese-addons fcitx5-frontend-gtk3
  chromium fonts-noto-cjk
  libreoffice-calc-nogui poppler-utils sqlite3
  desktop-file-utils appstream dpkg-dev lintian librsvg2-bin
  fonts-wqy-microhei python3-pyatspi libatk-adaptor
)

sudo=""
[ "$(id -u)" -eq 0 ] || sudo=sudo

installed() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'ok installed'
}

wanted=("${run_packages[@]}")
$tests && wanted+=("${test_packages[@]}")
missing=()
for package in "${wanted[@]}"; do
  installed "$package" || missing+=("$package")
done
# A Chinese font is there already, or comes with the packages wanted.
has_font=false
for package in "${chinese_fonts[@]}"; do
  if installed "$package" || [[ " ${wanted[*]} " == *" $package "* ]]; then has_font=true; fi
done
$has_font || missing+=("${chinese_fonts[0]}")
# Any Node.js with npm will do; Debian's is used only where there is none.
command -v node >/dev/null || missing+=(nodejs)
command -v npm >/dev/null || missing+=(npm)
if ((${#missing[@]})); then
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

# The end-to-end tests type into the program in a Chinese locale.
if $tests && ! locale -a | grep -qix 'zh_CN\.utf-\?8'; then
  $sudo sed -i 's/^# *\(zh_CN\.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  $sudo locale-gen
fi

if [ ! -d node_modules ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
  npm ci --no-audit --no-fund
fi
