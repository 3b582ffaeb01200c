#!/usr/bin/env bash
# Checks the built Debian package without installing it.
#
#   check-package.sh contents|lintian|desktop <package.deb> [expected-contents]
set -euo pipefail
check=$1
deb=$2
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

field() { dpkg-deb --field "$deb" "$1"; }
fail() { echo "FAIL: $*" >&2; exit 1; }

check_contents() {
  local expected=$1
  # Regular files only, with their modes; folders are implied by them.
  dpkg-deb --contents "$deb" | awk '$1 ~ /^-/ { sub(/^\./, "", $6); print $1, $6 }' |
    sort -k2 >"$work/listed"
  awk '{ print $2 }' "$work/listed" >"$work/files"
  diff -u "$expected" "$work/files" || fail "the package holds other files than expected"
  awk '$2 == "/usr/bin/velkori" && $1 != "-rwxr-xr-x" { exit 1 }
       $2 != "/usr/bin/velkori" && $1 != "-rw-r--r--" { exit 1 }' "$work/listed" ||
    fail "file modes: $(cat "$work/listed")"
  [ "$(field Package)" = velkori ] || fail "Package: $(field Package)"
  [ "$(field Version)" = "$VELKORI_VERSION" ] || fail "Version: $(field Version)"
  [ "$(field Section)" = graphics ] || fail "Section: $(field Section)"
  [ "$(field Recommends)" = cups ] || fail "Recommends: $(field Recommends)"
  local depends
  depends="$(field Depends)"
  for needed in qt6-translations-l10n libqt6widgets6 libqt6printsupport6 libcups2 libc6; do
    grep -Eq "(^|, )$needed( |,|$)" <<<"$depends" || fail "Depends lacks $needed: $depends"
  done
  dpkg-deb --fsys-tarfile "$deb" | tar -xOf - ./usr/bin/velkori >"$work/velkori"
  file "$work/velkori" | grep -q ', stripped' || fail "the program is not stripped"
  echo "contents, modes and control fields as expected"
}

check_lintian() {
  # Every tag of warning level or above fails; the informational ones are shown.
  lintian --fail-on error,warning --display-info "$deb"
  echo "lintian: no errors, no warnings"
}

check_desktop() {
  dpkg-deb --extract "$deb" "$work/root"
  local share="$work/root/usr/share"
  desktop-file-validate "$share/applications/de.quelmar.Velkori.desktop"
  appstreamcli validate --no-net "$share/metainfo/de.quelmar.Velkori.metainfo.xml"
  # The MIME types compile, claim *.koo and *.vrs in any case and leave *.dat alone.
  mkdir -p "$work/mime/packages"
  cp "$share/mime/packages/de.quelmar.Velkori.xml" "$work/mime/packages/"
  update-mime-database "$work/mime" 2>/dev/null
  grep -qx '50:text/x-airfoil-koo:\*\.koo' "$work/mime/globs2" || fail "no *.koo glob: $(cat "$work/mime/globs2")"
  ! grep -qi ':\*\.dat$' "$work/mime/globs2" || fail "the package claims *.dat"
  grep -qx '50:application/x-velkori-ribset:\*\.vrs' "$work/mime/globs2" || fail "no *.vrs glob"
  grep -q '^MimeType=text/x-airfoil-koo;application/x-velkori-ribset;$' \
    "$share/applications/de.quelmar.Velkori.desktop" ||
    fail "the desktop entry does not open the .koo and .vrs types"
  echo "desktop entry, metainfo and MIME type valid"
}

case "$check" in
  contents) check_contents "$3" ;;
  lintian) check_lintian ;;
  desktop) check_desktop ;;
  *) echo "usage: $0 contents|lintian|desktop <package.deb> [expected-contents]" >&2; exit 2 ;;
esac
