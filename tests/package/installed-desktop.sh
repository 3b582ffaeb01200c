#!/usr/bin/env bash
# The installed package as the desktop sees it: the command line answers
# without a display, the MIME types of .koo and .vrs files are registered and
# open in Velkori, and the example rib set exports without a display (SVG and PDF).
set -euo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }
as_user() { runuser -u nobody -- env -i PATH=/usr/bin:/bin HOME=/nonexistent "$@" </dev/null; }

# No DISPLAY: these must answer on standard output, exit 0 and need no window.
version="$(as_user velkori --version)" || fail "--version failed"
[ "$version" = "Velkori $VELKORI_VERSION" ] || fail "--version: $version"
usage="$(as_user velkori --help)" || fail "--help failed"
head -n1 <<<"$usage" | grep -qx 'Aufruf: velkori \[--menu\] \[ORDNER | PROFILDATEI | RIPPENSATZ\]' || fail "--help: $usage"

grep -qx 'text/x-airfoil-koo:\*\.koo' /usr/share/mime/globs ||
  fail "the .koo type is not in the MIME database"
[ -f /usr/share/mime/text/x-airfoil-koo.xml ] || fail "the MIME database lacks the .koo type"
grep -q '^text/x-airfoil-koo=.*de\.quelmar\.Velkori\.desktop' /usr/share/applications/mimeinfo.cache ||
  fail "no desktop entry opens .koo files"
grep -qx 'application/x-velkori-ribset:\*\.vrs' /usr/share/mime/globs ||
  fail "the .vrs type is not in the MIME database"
grep -q '^application/x-velkori-ribset=.*de\.quelmar\.Velkori\.desktop' \
  /usr/share/applications/mimeinfo.cache || fail "no desktop entry opens .vrs files"

# The example rib set exported without a display, beside its profiles.
out="$(runuser -u nobody -- mktemp -d)"
as_user velkori --export "$out/rippen.svg" /usr/share/doc/velkori/examples/Fluegel.vrs ||
  fail "the example rib set did not export"
grep -q 'inkscape:label="Schnitt"' "$out/rippen.svg" || fail "the export has no cut layer"
as_user velkori --export "$out/rippen.pdf" /usr/share/doc/velkori/examples/Fluegel.vrs ||
  fail "the example rib set did not export as PDF"
pdftotext "$out/rippen.pdf" - | grep -q '^Seite 1 von ' || fail "the PDF's first page has no number"
pdftotext "$out/rippen.pdf" - | grep -q '^Rippe 1 · ' || fail "the PDF lacks the first rib's label"
rm -rf "$out"
echo "--help and --version without a display; .koo and .vrs files open in Velkori"
