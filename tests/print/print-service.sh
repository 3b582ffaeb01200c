#!/bin/sh
# Starts and stops the test run's own CUPS scheduler, never the machine's.
#
#   print-service.sh start <folder> [empty]
#   print-service.sh stop <folder>
#
# Everything lives in <folder>: configuration, spool, cache, state, logs, the
# socket <folder>/cups.sock and the PDF printer's output <folder>/pdf. The
# full configuration has two printers, "Velkori-PDF" (the default, an A4 PDF
# printer writing into <folder>/pdf) and "Velkori-Margins" (the same output,
# but margins of 5, 10, 12 and 15 mm on the left, bottom, right and top of the
# A4 sheet); "empty" starts one without any printer.
#
# It runs for any user. The scheduler runs as the user who starts it (as root
# it drops to lp, since it refuses to run jobs as root), with its programs
# found in <folder>/bin: links to the system's filters and helpers, and our
# own PDF backend (pdf-backend.sh beside this script), which needs neither
# root nor settings in /etc/cups.
set -eu
umask 022

usage() {
  echo "usage: $0 start <folder> [empty] | stop <folder>" >&2
  exit 2
}

[ $# -ge 2 ] || usage
action=$1
folder=$2
variant=${3:-full}
here=$(cd "$(dirname "$0")" && pwd)
# An A4 PostScript printer at 300 dpi: the filter chain ends in PostScript,
# which the backend turns into the PDF.
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_noopt.ppd
system_bin=/usr/lib/cups

# cupsd refuses to run jobs as root: as root they run as lp, else as the user.
if [ "$(id -u)" -eq 0 ]; then
  run_user=lp
  run_group=lp
else
  run_user=$(id -un)
  run_group=$(id -gn)
fi

export CUPS_SERVER="$folder/cups.sock"
# The administration commands live in /usr/sbin, which an ordinary user's
# PATH often leaves out.
PATH="$PATH:/usr/sbin"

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
  rm -rf "$folder"
}

write_config() {
  # Made afresh, never reused: mkdir fails on anything left at that name in
  # /tmp (a folder or link someone else put there).
  mkdir -m 0755 "$folder"
  mkdir -p "$folder/etc/ppd" "$folder/spool/tmp" "$folder/cache" "$folder/state" \
    "$folder/log" "$folder/pdf" "$folder/bin/backend"
  # The scheduler runs its filters as $run_user: they must reach the folder.
  chgrp "$run_group" "$folder/spool" "$folder/spool/tmp"
  chmod 0710 "$folder/spool"
  chmod 1770 "$folder/spool/tmp"
  # The backend writes the PDFs as $run_user.
  chmod 1777 "$folder/pdf"
  write_programs

  cat >"$folder/etc/cups-files.conf" <<CONF
ServerRoot $folder/etc
ServerBin $folder/bin
RequestRoot $folder/spool
TempDir $folder/spool/tmp
CacheDir $folder/cache
StateDir $folder/state
ServerKeychain $folder/state/ssl
AccessLog $folder/log/access_log
ErrorLog $folder/log/error_log
PageLog $folder/log/page_log
Printcap $folder/state/printcap
User $run_user
Group $run_group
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

# The scheduler's programs: the system's filters and helpers, and as backends
# only ours and "socket" (the scratch printers' URIs name it; they never print).
write_programs() {
  for part in filter daemon cgi-bin driver monitor notifier; do
    ln -s "$system_bin/$part" "$folder/bin/$part"
  done
  ln -s "$system_bin/backend/socket" "$folder/bin/backend/socket"
  # A copy owned by the scheduler's user: cupsd runs no program that another
  # ordinary user may change.
  cp "$here/pdf-backend.sh" "$folder/bin/backend/velkori-pdf"
  chmod 0755 "$folder/bin/backend/velkori-pdf"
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
  # Cairo keeps the text of the page searchable; Ghostscript's PostScript
  # turns it into Type 3 glyphs that pdftotext cannot read back.
  renderer="pdftops-renderer-default=pdftocairo"
  lpadmin -p Velkori-PDF -E -v "velkori-pdf:$folder/pdf" -P "$ppd" -o PageSize=A4 -o "$renderer"
  # Same output, but a printable area smaller than the page, with margins of
  # 5 mm (left), 10 mm (bottom), 12 mm (right) and 15 mm (top) on the A4 sheet.
  sed -e 's|^\*ImageableArea A4/A4: .*|*ImageableArea A4/A4: "14.17 28.35 560.98 799.48"|' \
    "$ppd" >"$folder/margins.ppd"
  lpadmin -p Velkori-Margins -E -v "velkori-pdf:$folder/pdf" -P "$folder/margins.ppd" \
    -o PageSize=A4 -o "$renderer"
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
    # Its messages go to a log, shown when a printer cannot be added.
    trap 'cat "$folder/log/lpadmin.log" >&2' EXIT
    add_printers 2>>"$folder/log/lpadmin.log"
    trap - EXIT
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
