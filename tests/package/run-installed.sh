#!/usr/bin/env bash
# The installed program as a user meets it: /usr/bin/velkori started from its
# desktop entry as an unprivileged user (nobody, with a fresh home folder),
# under an X display of its own, printing to the test run's print service.
# Checks the printed sheets, the settings file it leaves and that it writes
# nothing else into the home folder.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
pdf_folder="$VELKORI_PRINT_SERVICE/pdf"
work="$(mktemp -d /tmp/velkori-installed.XXXXXX)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

mkdir -p "$work/home" "$work/runtime" "$work/Profile"
cp /usr/share/doc/velkori/examples/* "$work/Profile/"
chown -R nobody:nogroup "$work"
chmod 0700 "$work/runtime"
ls "$pdf_folder" >"$work/pdfs-before"

# A clean environment, as a desktop session gives it: no XDG_CONFIG_HOME, so
# the settings go to ~/.config.
runuser -u nobody -- env -i PATH=/usr/bin:/bin HOME="$work/home" USER=nobody \
  XDG_RUNTIME_DIR="$work/runtime" LANG=de_DE.UTF-8 CUPS_SERVER="$CUPS_SERVER" \
  VELKORI_VERSION="$VELKORI_VERSION" \
  xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96" \
  bash "$here/installed-session.sh" "$work" </dev/null

# The sheets, in the order printed: the folder's first entry, the file given,
# and the current folder's first entry after the missing file.
mapfile -t new_pdfs < <(ls "$pdf_folder" | sort | comm -13 <(sort "$work/pdfs-before") - |
  sed -n 's/^job_\([0-9]*\)-.*/\1 &/p' | sort -n | cut -d' ' -f2-)
[ "${#new_pdfs[@]}" -eq 3 ] || fail "expected three printed sheets, found: ${new_pdfs[*]:-none}"
first="$(pdftotext "$pdf_folder/${new_pdfs[0]}" -)"
second="$(pdftotext "$pdf_folder/${new_pdfs[1]}" -)"
third="$(pdftotext "$pdf_folder/${new_pdfs[2]}" -)"
grep -q 'NACA 0009' <<<"$first" || fail "the folder's first entry was not printed: $first"
grep -q 'NACA 2412' <<<"$second" || fail "the file given was not the selected entry: $second"
grep -q 'NACA 0009' <<<"$third" || fail "the current folder was not listed: $third"
echo "printed: the folder's first profile, the profile file given, the current folder's first"
