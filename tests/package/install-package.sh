#!/usr/bin/env bash
# Installs the built package for real, and removes it again: only a package
# that this test installed, never a copy the machine had before.
#
#   install-package.sh install <package.deb> <marker>
#   install-package.sh remove <marker>
set -euo pipefail
export DEBIAN_FRONTEND=noninteractive
# Waits for another apt or dpkg run on the machine rather than failing at once.
apt_get() { apt-get -o DPkg::Lock::Timeout=600 "$@" </dev/null; }

installed() { dpkg-query -W -f='${Status}' velkori 2>/dev/null | grep -q 'install ok installed'; }
# Installed, half-installed or with its configuration left: anything to remove.
known() { dpkg-query -W -f='${Status}' velkori 2>/dev/null | grep -qv 'not-installed$'; }

case "${1:-}" in
  install)
    deb=$2 marker=$3
    if installed; then
      echo "velkori is installed on this machine already; the test leaves it alone" >&2
      exit 1
    fi
    touch "$marker" # before the install, so that a half-done one is removed too
    apt_get install -y -q "$(realpath "$deb")"
    installed
    ;;
  remove)
    marker=$2
    if [ ! -e "$marker" ]; then
      echo "no package installed by the test"
      exit 0
    fi
    if known; then
      # What an earlier version, run as root, left beside the program: the purge takes it.
      printf '[Velkori]\r\nt=300\r\n' >/usr/bin/velkori.Ini
      apt_get remove -y -q --purge velkori
    fi
    rm -f "$marker"
    if known || [ -e /usr/bin/velkori ] || [ -e /usr/bin/velkori.Ini ] ||
      [ -e /usr/share/applications/de.quelmar.Velkori.desktop ]; then
      echo "velkori is still on the machine after its removal" >&2
      exit 1
    fi
    echo "removed"
    ;;
  *)
    echo "usage: $0 install <package.deb> <marker> | remove <marker>" >&2
    exit 2
    ;;
esac
