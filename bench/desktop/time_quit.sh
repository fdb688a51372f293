#!/usr/bin/env bash
# Times the desktop program's quit as a user meets it: starts the program
# itself (the build's tavrin, not the driver) under xvfb-run on a copy of
# the demo home on Sunday 13 December 2026 at 10:00, opens the windows of a
# race weekend with the mouse and keys through xdotool (this week's race
# card, the live panel, the card's prediction and index pages, the WIN5
# window, the balance and results tabs), then presses Esc and Q (the
# command palette's "タヴリンを終了") and prints, in ms from the Q key:
# when the main window is gone, when a second program could start (the
# single-instance locks are free) and when the process has ended (this
# script is its parent and collects it at once).
#   bench/desktop/time_quit.sh [RUNS]
# WM=openbox (the default, when installed) or WM=none for a bare X;
# LOAD=N keeps N busy loops running meanwhile. BUILD names the build folder
# (default: build/ of the source tree); its demo world and demo home are
# brought up to date first, as the tests do.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$(cd "${BUILD:-$root/build}" && pwd)

if [ -z "${TIME_QUIT_DISPLAY:-}" ]; then
  source "$here/demo_display.sh"
  run_on_demo_display TIME_QUIT_DISPLAY 1366x768 "$0" "$@"
fi

for tool in xdotool xev flock; do
  command -v $tool >/dev/null || { echo "time_quit.sh needs $tool" >&2; exit 1; }
done
wm=${WM:-openbox}
command -v openbox >/dev/null || wm=none
if [ "$wm" = openbox ]; then
  openbox --sm-disable >/dev/null 2>&1 &
  manager=$!
  sleep 1
fi
busy=()
for _ in $(seq 1 "${LOAD:-0}"); do
  (while :; do :; done) &
  busy+=($!)
done
trap 'kill ${manager:-} "${busy[@]}" 2>/dev/null || true' EXIT

now_ms() { echo $((${EPOCHREALTIME/./} / 1000)); }

# One start, walk and quit; prints "GONE<tab>FREE<tab>ENDED" in ms.
quit_once() {
  local work pid win q
  work=$(mktemp -d)
  export TAVRIN_HOME=$work/home TAVRIN_LOCK_DIR=$work/lock XDG_RUNTIME_DIR=$work/run
  export TAVRIN_FEED=$build/demo-world TAVRIN_NOW=202612131000
  mkdir -p "$TAVRIN_LOCK_DIR"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  cp -a "$build/demo-home" "$TAVRIN_HOME"
  "$build/tavrin" >"$work/log" 2>&1 &
  pid=$!
  win=
  for _ in $(seq 1 300); do
    win=$(xdotool search --onlyvisible --name 'Tavrin of Nalve' 2>/dev/null | head -n 1) && [ -n "$win" ] && break
    sleep 0.1
  done
  [ -n "$win" ] || { echo "the main window did not come up" >&2; cat "$work/log" >&2; return 1; }
  sleep 2
  # Points of the main window (its menu bar and client area) clicked, then
  # how long the program is given to answer.
  local -a steps=(
    "753 57 5"    # ホーム: 今週の出馬表を開く
    "597 76 3"    # 出馬表: 実況 (the live panel stays open)
    "82 114 2"    # 予想
    "130 114 2"   # 指数
    "274 8 1"     # menu WIN5
    "344 29 5"    # WIN5ウィンドウを開く
  )
  local step x y wait
  for step in "${steps[@]}"; do
    read -r x y wait <<<"$step"
    xdotool mousemove --window "$win" "$x" "$y" click 1
    sleep "$wait"
  done
  xdotool key Escape   # closes the WIN5 window
  sleep 1.5
  for step in "316 32 3" "386 32 3" "106 32 2"; do   # 収支, 成績, 出馬表
    read -r x y wait <<<"$step"
    xdotool mousemove --window "$win" "$x" "$y" click 1
    sleep "$wait"
  done
  xdotool mousemove --window "$win" 500 300
  xdotool key Escape   # the command palette
  sleep 1.5
  # Watchers that wake at once: the window system's report of the main
  # window's unmapping (xev), and a taker of the user's lock (flock), which
  # the program gives back after the folder's.
  local events xevPid
  exec {events}< <(exec xev -id "$win" -event structure 2>/dev/null)
  xevPid=$!
  (
    while read -r -u "$events" line; do
      case $line in UnmapNotify* | DestroyNotify*) now_ms >"$work/gone"; break ;; esac
    done
  ) &
  local windowWatch=$!
  (
    exec {lock}>>"$TAVRIN_LOCK_DIR/TavrinOfNalve.lock"
    flock -w 60 "$lock"
    now_ms >"$work/userFree"
  ) &
  local userWatch=$!
  sleep 0.5
  q=$(now_ms)
  xdotool key q
  wait "$pid" || true
  local ended
  ended=$(now_ms)
  wait "$windowWatch" "$userWatch"
  kill "$xevPid" 2>/dev/null || true
  exec {events}<&-
  printf '%s\t%s\t%s\n' $(($(cat "$work/gone") - q)) $(($(cat "$work/userFree") - q)) $((ended - q))
  rm -rf "$work"
}

echo "# window manager: $wm, busy loops: ${LOAD:-0}; ms from the Q key"
printf 'window gone\tlocks free\tprocess ended\n'
for _ in $(seq 1 "${1:-3}"); do quit_once; done
