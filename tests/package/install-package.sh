#!/usr/bin/env bash
# Installs the built package for real, and removes it again: only a package
# that this test installed, never a copy the machine had before.
#
#   install-package.sh install <package.deb> <marker>
#   install-package.sh remove <marker>
set -euo pipefail
export DEBIAN_FRONTEND=noninteractive

installed() { dpkg-query -W -f='${Status}' velkori 2>/dev/null | grep -q 'install ok installed'; }

case "${1:-}" in
  install)
    deb=$2 marker=$3
    if installed; then
      echo "velkori is installed on this machine already; the test leaves it alone" >&2
      exit 1
    fi
    touch "$marker" # before the install, so that a half-done one is removed too
    apt-get install -y -q "$(realpath "$deb")" </dev/null
    installed
    ;;
  remove)
    marker=$2
    if [ ! -e "$marker" ]; then
      echo "no package installed by the test"
      exit 0
    fi
    apt-get remove -y -q --purge velkori </dev/null
    rm -f "$marker"
    ! installed
    [ ! -e /usr/bin/velkori ] && [ ! -e /usr/share/applications/de.quelmar.Velkori.desktop ]
    echo "removed"
    ;;
  *)
    echo "usage: $0 install <package.deb> <marker> | remove <marker>" >&2
    exit 2
    ;;
esac
