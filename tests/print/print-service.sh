#!/bin/sh
# Starts and stops the test run's own CUPS scheduler, never the machine's.
#
#   print-service.sh start <folder> [empty]
#   print-service.sh stop <folder>
#
# Everything lives in <folder>: configuration, spool, cache, state, logs, the
# socket <folder>/cups.sock and the PDF printer's output <folder>/pdf. The
# full configuration has two printers, "Velkori-PDF" (the default, a cups-pdf
# queue writing into <folder>/pdf) and "Velkori-Margins" (the same output, but
# margins of 5, 10, 12 and 15 mm on the left, bottom, right and top of the A4
# sheet); "empty" starts one without any printer. cups-pdf only reads its settings from /etc/cups, so a
# queue's settings go to /etc/cups/cups-pdf-<tag>.conf, removed on stop.
set -eu

usage() {
  echo "usage: $0 start <folder> [empty] | stop <folder>" >&2
  exit 2
}

[ $# -ge 2 ] || usage
if [ "$(id -u)" -ne 0 ]; then
  # cupsd drops to lp itself, and cups-pdf reads its settings only from /etc/cups.
  echo "the test print service needs root" >&2
  exit 1
fi
action=$1
folder=$2
variant=${3:-full}

# The cups-pdf device tag: unique per folder, so parallel builds never share it.
tag="velkori-$(printf '%s' "$folder" | md5sum | cut -c1-12)"
pdf_conf="/etc/cups/cups-pdf-$tag.conf"
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_noopt.ppd

export CUPS_SERVER="$folder/cups.sock"

# A folder this script made (or an empty one): the only kind it removes.
is_service_folder() {
  [ ! -e "$folder" ] || [ -f "$folder/etc/cups-files.conf" ] || [ -z "$(ls -A "$folder")" ]
}

stop_service() {
  if ! is_service_folder; then
    echo "$folder is not a test print service folder; left alone" >&2
    exit 1
  fi
  if [ -f "$folder/cupsd.pid" ]; then
    pid=$(cat "$folder/cupsd.pid")
    if kill "$pid" 2>/dev/null; then
      i=0
      while kill -0 "$pid" 2>/dev/null && [ $i -lt 100 ]; do
        sleep 0.1
        i=$((i + 1))
      done
      kill -KILL "$pid" 2>/dev/null || true
    fi
  fi
  rm -f "$pdf_conf"
  rm -rf "$folder"
}

write_config() {
  mkdir -p "$folder/etc/ppd" "$folder/spool/tmp" "$folder/cache" "$folder/state" \
    "$folder/log" "$folder/pdf" "$folder/tmp"
  # The scheduler runs its filters as lp: they must reach the folder.
  chmod 0755 "$folder"
  chgrp lp "$folder/spool" "$folder/spool/tmp"
  chmod 0710 "$folder/spool"
  chmod 1770 "$folder/spool/tmp"
  chmod 1777 "$folder/tmp"
  # cups-pdf writes as the job's user: the installed-package test prints as nobody.
  chmod 1777 "$folder/pdf"

  cat >"$folder/etc/cups-files.conf" <<CONF
ServerRoot $folder/etc
RequestRoot $folder/spool
TempDir $folder/spool/tmp
CacheDir $folder/cache
StateDir $folder/state
ServerKeychain $folder/state/ssl
AccessLog $folder/log/access_log
ErrorLog $folder/log/error_log
PageLog $folder/log/page_log
Printcap $folder/state/printcap
User lp
Group lp
SystemGroup root
CONF

  cat >"$folder/etc/cupsd.conf" <<CONF
LogLevel info
Listen $folder/cups.sock
Browsing No
BrowseLocalProtocols none
WebInterface No
DefaultShared No
PreserveJobHistory Yes
PreserveJobFiles No
<Location />
  Order allow,deny
  Allow all
</Location>
# Tests read the job names back from the scheduler's records.
<Policy default>
  JobPrivateAccess all
  JobPrivateValues none
  SubscriptionPrivateAccess all
  SubscriptionPrivateValues none
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
}

write_pdf_backend_config() {
  cat >"$pdf_conf" <<CONF
Out $folder/pdf
AnonDirName $folder/pdf
Spool $folder/pdf-spool
Log $folder/log
GSTmp $folder/tmp
Grp lp
Label 1
TitlePref 1
LowerCase 0
UserUMask 0022
CONF
}

wait_until_running() {
  i=0
  until lpstat -r 2>/dev/null | grep -q 'is running'; do
    i=$((i + 1))
    if [ $i -gt 200 ]; then
      echo "the test print service did not start; its log:" >&2
      cat "$folder/log/error_log" "$folder/cupsd.out" >&2 2>/dev/null || true
      return 1
    fi
    sleep 0.1
  done
}

add_printers() {
  write_pdf_backend_config
  # Cairo keeps the text of the page searchable; Ghostscript's PostScript
  # turns it into Type 3 glyphs that pdftotext cannot read back.
  renderer="pdftops-renderer-default=pdftocairo"
  lpadmin -p Velkori-PDF -E -v "cups-pdf:/$tag" -P "$ppd" -o PageSize=A4 -o "$renderer"
  # Same output, but a printable area smaller than the page, with margins of
  # 5 mm (left), 10 mm (bottom), 12 mm (right) and 15 mm (top) on the A4 sheet.
  sed -e 's|^\*ImageableArea A4/A4: .*|*ImageableArea A4/A4: "14.17 28.35 560.98 799.48"|' \
    "$ppd" >"$folder/margins.ppd"
  lpadmin -p Velkori-Margins -E -v "cups-pdf:/$tag" -P "$folder/margins.ppd" -o PageSize=A4 \
    -o "$renderer"
  lpadmin -d Velkori-PDF
}

case $action in
start)
  stop_service
  write_config
  # Detached, with every descriptor redirected, so that CTest does not wait for it.
  setsid /usr/sbin/cupsd -f -c "$folder/etc/cupsd.conf" -s "$folder/etc/cups-files.conf" \
    </dev/null >"$folder/cupsd.out" 2>&1 &
  echo $! >"$folder/cupsd.pid"
  wait_until_running
  if [ "$variant" != empty ]; then
    add_printers 2>>"$folder/log/lpadmin.log"
  fi
  lpstat -p -d || true
  ;;
stop)
  stop_service
  ;;
*)
  usage
  ;;
esac
