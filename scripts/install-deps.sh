#!/usr/bin/env bash
# Installs from Debian's archive whatever of the named package set is missing.
# Usage: install-deps.sh run|package|test
# A second run finds everything installed and does nothing.
set -euo pipefail

run_packages=(
  cmake ninja-build g++ pkg-config
  libpolyclipping-dev
  qt6-base-dev qt6-translations-l10n libgl-dev libcups2-dev libxcb1-dev
  fonts-liberation2 locales
  # The label font, made into a table in the program when it is built.
  hershey-fonts-data
)
# Making the Debian package: icons drawn from the SVG, library dependencies.
package_packages=(
  "${run_packages[@]}"
  librsvg2-bin dpkg-dev file
)
test_packages=(
  "${package_packages[@]}"
  clang libclang-rt-14-dev
  libgtest-dev googletest
  xvfb xauth xdotool x11-utils openbox fonts-dejavu-core fonts-urw-base35
  cups cups-client printer-driver-cups-pdf ghostscript poppler-utils
  python3 python3-ezdxf python3-pdfminer python3-shapely
  lintian desktop-file-utils appstream shared-mime-info
)

case "${1:-}" in
  run) wanted=("${run_packages[@]}") ;;
  package) wanted=("${package_packages[@]}") ;;
  test) wanted=("${test_packages[@]}") ;;
  *) echo "usage: $0 run|package|test" >&2; exit 2 ;;
esac

missing=()
for package in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
as_root=()
if [ "$(id -u)" -ne 0 ]; then
  as_root=(sudo)
fi
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" apt-get install -y -qq "${missing[@]}" </dev/null
fi

# Velkori starts, and the number tests also run, under a German locale, whose
# decimal separator is a comma; the window tests also start it under a British
# one, whose separator is a point.
wanted_locales=(de_DE)
if [ "$1" = test ]; then
  wanted_locales+=(en_GB)
fi
if [ "$1" != package ]; then
  generate=false
  for name in "${wanted_locales[@]}"; do
    if ! locale -a 2>/dev/null | grep -qi "^${name}\.utf-\?8$"; then
      "${as_root[@]}" sed -i "s/^# *\(${name}.UTF-8 UTF-8\)/\1/" /etc/locale.gen
      if ! grep -q "^${name}.UTF-8 UTF-8" /etc/locale.gen; then
        echo "${name}.UTF-8 UTF-8" | "${as_root[@]}" tee -a /etc/locale.gen >/dev/null
      fi
      generate=true
    fi
  done
  if [ "$generate" = true ]; then
    "${as_root[@]}" locale-gen >/dev/null
  fi
fi
