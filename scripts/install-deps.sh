#!/usr/bin/env bash
# Installs every Debian package the build, the program and the tests need,
# or, given package names, those instead (install-fuzz-deps.sh).
# Idempotent: asks dpkg-query first and only calls apt-get for what is missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache mold pkg-config
  qt6-base-dev qt6-base-dev-tools
  libgtest-dev libgmock-dev libbenchmark-dev
  libboost-dev libmd-dev libzip-dev libpolyclipping-dev libgsf-1-dev libglu1-mesa-dev
  xdg-utils xvfb xdotool xclip imagemagick unzip
  libfontconfig-dev libfreetype-dev
  qt6-image-formats-plugins
  libgif-dev liblcms2-dev libjpeg-dev libtiff-dev libexiv2-dev zlib1g-dev
  libpoppler-private-dev qpdf poppler-utils libcairo2-dev
  libpodofo-dev libssl-dev
  cups-daemon cups-client
  libuemf-dev libwmf-bin fonts-urw-base35
  fonts-dejavu-core fonts-dejavu-extra
  libharfbuzz-dev libicu-dev libhyphen-dev hyphen-en-us
  opensp w3c-sgml-lib libxml2-utils fonts-liberation2 chromium
  python3 locales python3-feedparser
  zip
  libmimalloc-dev
  breeze-icon-theme libqt6svg6
  shared-mime-info desktop-file-utils
  libcurl4-openssl-dev python3-pyftpdlib python3-asyncssh python3-openssl openssl
  qtkeychain-qt6-dev gnome-keyring dbus libcpp-httplib-dev
  libgumbo-dev
  libjs-jquery
  libx11-dev
  libhunspell-dev hunspell-en-us libmythes-dev mythes-en-us
  default-jdk-headless
  qt6-webengine-dev qt6-webchannel-dev qt6-declarative-dev
  libsane-dev libsane1
  libqt6sql6-sqlite unixodbc-dev odbcinst libsqliteodbc odbc-mdbtools mdbtools
  libglib2.0-bin libglib2.0-dev
  icc-profiles-free
)
if [ $# -gt 0 ]; then
  packages=("$@")
fi

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
  [ "$status" = "installed" ] || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi

echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive \
  apt-get install -y -q --no-install-recommends "${missing[@]}" </dev/null
