#!/usr/bin/env bash
# The installed package as the desktop sees it: the command line answers
# without a display, and the MIME type of .koo files is registered and opens
# in Velkori.
set -euo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }
as_user() { runuser -u nobody -- env -i PATH=/usr/bin:/bin HOME=/nonexistent "$@" </dev/null; }

# No DISPLAY: these must answer on standard output, exit 0 and need no window.
version="$(as_user velkori --version)" || fail "--version failed"
[ "$version" = "Velkori $VELKORI_VERSION" ] || fail "--version: $version"
usage="$(as_user velkori --help)" || fail "--help failed"
head -n1 <<<"$usage" | grep -qx 'Aufruf: velkori \[--menu\] \[ORDNER | PROFILDATEI\]' || fail "--help: $usage"

grep -qx 'text/x-airfoil-koo:\*\.koo' /usr/share/mime/globs ||
  fail "the .koo type is not in the MIME database"
[ -f /usr/share/mime/text/x-airfoil-koo.xml ] || fail "the MIME database lacks the .koo type"
grep -q '^text/x-airfoil-koo=.*de\.quelmar\.Velkori\.desktop' /usr/share/applications/mimeinfo.cache ||
  fail "no desktop entry opens .koo files"
echo "--help and --version without a display; .koo files open in Velkori"
