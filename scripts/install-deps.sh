#!/usr/bin/env bash
# Installs the Debian packages Vantrix needs to build, run and test; only what is missing.
# clang compiles the generated projects beside the ARM cross compiler; with --fuzz also its
# libFuzzer runtime, for the fuzz build (tests/README.md).
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libfmt-dev libelf-dev libcurl4-openssl-dev libssl-dev libunicorn-dev
  libwxgtk3.2-dev libgtk-3-dev libx11-dev
  # What GTK needs to draw dialogs as on a desktop: the icon themes and the SVG loader for
  # their icons, and fonts (Liberation Mono stands in for the package view's Courier New).
  adwaita-icon-theme hicolor-icon-theme librsvg2-common libgtk-3-bin
  fonts-dejavu-core fonts-liberation
  gcc-arm-none-eabi binutils-arm-none-eabi libnewlib-arm-none-eabi clang
  xvfb xauth xdotool
)
if [ "${1:-}" = "--fuzz" ]; then
  packages+=(libclang-rt-dev)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed$' || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi
