#!/bin/sh
# The test print service's PDF printer: a CUPS backend that turns the
# PostScript of the queue's filter chain into a PDF with Ghostscript, as a
# cups-pdf queue does (the same Ghostscript call), and writes it into the
# folder its device URI names, "velkori-pdf:<folder>", as
# "job_<id>-<title>.pdf". Unlike cups-pdf it needs no root and no settings in
# /etc/cups, so an ordinary user's scheduler can run it.
#
#   pdf-backend.sh                                  (lists the device kind)
#   pdf-backend.sh job user title copies options [file]
set -eu

if [ $# -eq 0 ]; then
  echo 'file velkori-pdf "Unknown" "Velkori test PDF printer"'
  exit 0
fi
if [ $# -lt 5 ]; then
  echo "ERROR: usage: $0 job user title copies options [file]" >&2
  exit 1
fi
job=$1
title=$3
uri=${DEVICE_URI:-}
folder=${uri#velkori-pdf:}
if [ -z "$folder" ] || [ ! -d "$folder" ]; then
  echo "ERROR: no output folder in the device URI \"$uri\"" >&2
  exit 1
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/velkori-pdf.XXXXXX")
trap 'rm -rf "$work"' EXIT
if [ $# -ge 6 ]; then
  cp "$6" "$work/job.ps"
else
  cat >"$work/job.ps"
fi

# Only plain characters in the file name, as cups-pdf keeps them.
name=$(printf '%s' "$title" | tr -c 'A-Za-z0-9._-' '_' | cut -c1-64)
gs -q -dCompatibilityLevel=1.4 -dNOPAUSE -dBATCH -dSAFER -sDEVICE=pdfwrite \
  -sOutputFile="$work/job.pdf" -dAutoRotatePages=/PageByPage -dAutoFilterColorImages=false \
  -dColorImageFilter=/FlateEncode -dPDFSETTINGS=/prepress -c -f "$work/job.ps" >&2
chmod 0644 "$work/job.pdf"
# Whole or not at all: a reader never sees a half-written file.
mv "$work/job.pdf" "$folder/.job_$job.pdf.part"
mv "$folder/.job_$job.pdf.part" "$folder/job_$job-$name.pdf"
