#!/usr/bin/env bash
# Runs as the unprivileged user inside the X display of run-installed.sh.
#
#   installed-session.sh <work-folder>
set -euo pipefail
work=$1
fresh_settings=$'[Velkori]\r\nSchrift=-1\r\nTitel=1\r\nt=200\r\nbo=2\r\nbu=1,5\r\n'
fail() { echo "FAIL: $*" >&2; exit 1; }

# The command of the desktop entry, with %f standing for the path opened.
exec_line="$(sed -n 's/^Exec=//p' /usr/share/applications/de.quelmar.Velkori.desktop)"
[ "$exec_line" = "velkori --menu %f" ] || fail "Exec=$exec_line"

window=""
pid=""
launch_from_entry() {
  local command=${exec_line/\%f/$1}
  $command 2>>"$work/stderr" &
  pid=$!
}

wait_for_main_window() {
  window="$(timeout 60 xdotool search --sync --onlyvisible --name "^Quelmar's Velkori Version ${VELKORI_VERSION//./\\.}$" |
    head -n1)" || fail "no main window; error output: $(cat "$work/stderr")"
  xdotool windowfocus --sync "$window"
  sleep 1
}

# An error box has the application title as its caption.
no_error_box() {
  if xdotool search --onlyvisible --name "^Velkori ${VELKORI_VERSION//./\\.}$" >/dev/null 2>&1; then
    fail "an error box is open"
  fi
}

print_and_close() {
  no_error_box
  xdotool key --clearmodifiers alt+d # "&Drucken"
  sleep 3
  no_error_box
  xdotool windowfocus --sync "$window"
  xdotool key --clearmodifiers alt+b # "&Beenden"
  timeout 30 tail --pid="$pid" -f /dev/null || fail "velkori did not end after Beenden"
  wait "$pid" || fail "velkori ended with an error"
}

check_home() {
  cmp -s "$HOME/.config/velkori/velkori.Ini" <(printf '%s' "$fresh_settings") ||
    fail "settings: $(od -c "$HOME/.config/velkori/velkori.Ini" | head)"
  local written
  written="$(cd "$HOME" && find . -mindepth 1 | sort | tr '\n' ' ')"
  [ "$written" = "./.config ./.config/velkori ./.config/velkori/velkori.Ini " ] ||
    fail "other things in the home folder: $written"
}

launch_from_entry "$work/Profile"
wait_for_main_window
print_and_close
check_home
launch_from_entry "$work/Profile/NACA2412.KOO"
wait_for_main_window
print_and_close
check_home
# A missing file: the error box first, then the current folder is listed.
cd "$work/Profile"
launch_from_entry "$work/Profile/fehlt.KOO"
box="$(timeout 60 xdotool search --sync --onlyvisible --name "^Velkori ${VELKORI_VERSION//./\\.}$" | head -n1)" ||
  fail "no error box for a missing file"
xdotool windowfocus --sync "$box"
xdotool key Return
wait_for_main_window
print_and_close
check_home
if [ -s "$work/stderr" ]; then
  echo "error output of velkori:" >&2
  cat "$work/stderr" >&2
fi
echo "started from the desktop entry three times; settings in ~/.config/velkori; nothing else written"
