#!/usr/bin/env bash
# Installs from Debian's archive whatever of the named package set is missing.
# Usage: install-deps.sh run|test
# A second run finds everything installed and does nothing.
set -euo pipefail

run_packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-translations-l10n libgl-dev libcups2-dev
  fonts-liberation2
)
test_packages=(
  "${run_packages[@]}"
  clang libclang-rt-14-dev
  libgtest-dev googletest
  xvfb xauth xdotool fonts-dejavu-core
  cups cups-client printer-driver-cups-pdf poppler-utils
  python3 python3-ezdxf python3-pdfminer
  locales
)

case "${1:-}" in
  run) wanted=("${run_packages[@]}") ;;
  test) wanted=("${test_packages[@]}") ;;
  *) echo "usage: $0 run|test" >&2; exit 2 ;;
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

# The number tests also run under a German locale, whose decimal separator is a comma.
if [ "$1" = test ] && ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  "${as_root[@]}" sed -i 's/^# *\(de_DE.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  "${as_root[@]}" locale-gen >/dev/null
fi
