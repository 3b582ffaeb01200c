#!/usr/bin/env bash
# Installs from Debian's archive whatever of the named package set is missing.
# Usage: install-deps.sh run|test
# A second run finds everything installed and does nothing.
set -euo pipefail

run_packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-translations-l10n libgl-dev
  fonts-liberation2
)
test_packages=(
  "${run_packages[@]}"
  clang libclang-rt-14-dev
  libgtest-dev googletest
  xvfb xauth
  cups cups-client printer-driver-cups-pdf poppler-utils
  python3 python3-ezdxf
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
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
as_root=()
if [ "$(id -u)" -ne 0 ]; then
  as_root=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
