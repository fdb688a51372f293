#!/usr/bin/env bash
# Times, on an X display, the clicks a user waits for during the demo world's
# race weekend: runs the driver scripts of this folder (setup.drive,
# weekend.drive, horse_update.drive; or those named) with the desktop host
# (--host screen) under xvfb-run, each on a fresh program folder (a copy of
# the demo home for a script marked "# home: demo"), and prints one line per
# timed span of a script: what it is, a tab, its milliseconds, as the
# driver's step times (TAVRIN_DRIVE_TIMES) give them. The markers are
# described at the top of weekend.drive. A span opened by "# time-exit:"
# runs from its step's first try to the driver's process ending, which this
# script reads on its own clock (the monotonic clock through
# /proc/timer_list, the wall clock right after the exit): the driver runs
# the program in its own process and notes no step after the program ends.
#   bench/desktop/time_clicks.sh [SCRIPT...]
# BUILD names the build folder (default: build/ of the source tree); its
# demo world and demo home are brought up to date first, as the tests do.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$(cd "${BUILD:-$root/build}" && pwd)
drive=$build/tavrin-drive
world=$build/demo-world
home=$build/demo-home

if [ -z "${TIME_CLICKS_DISPLAY:-}" ]; then
  source "$here/demo_display.sh"
  run_on_demo_display TIME_CLICKS_DISPLAY 1920x1080 "$0" "$@"
fi

[ $# -gt 0 ] || set -- "$here/setup.drive" "$here/weekend.drive" "$here/horse_update.drive"

# The monotonic clock in ms, as the driver notes its steps.
monotonic_ms() {
  if [ -r /proc/timer_list ]; then
    sed -n '/^now at /{s/^now at \([0-9]*\) nsecs$/\1/p;q}' /proc/timer_list | awk '{printf "%.3f", $1 / 1e6}'
  else
    awk '{printf "%.3f", $1 * 1000}' /proc/uptime
  fi
}

# Wall-clock ms minus monotonic ms, read between two wall-clock readings.
clock_offset_ms() {
  local before=$EPOCHREALTIME mono after
  mono=$(monotonic_ms)
  after=$EPOCHREALTIME
  awk -v a="$before" -v b="$after" -v m="$mono" 'BEGIN { printf "%.3f", (a + b) / 2 * 1000 - m }'
}

# The spans of a script from its times file, one "LABEL<tab>MS" a line.
report_spans() {
  local script=$1 times=$2 exited=$3
  awk -v exited="$exited" -F '\t' '
    FNR == NR { start[$1] = $3; end[$1] = $4; next }
    { line = FNR; text = $0 }
    text ~ /^# time(-after)?: / {
      pending = text; sub(/^# time(-after)?: /, "", pending)
      pendingAfter = text ~ /^# time-after: /
      next
    }
    text ~ /^# time-exit: / { exitLabel = text; sub(/^# time-exit: /, "", exitLabel); next }
    text ~ /^# time-end/ {
      for (i = 1; i <= open; ++i) {
        stop = text ~ /: all$/ ? latest[i] : last
        if (from[i] == "" || stop == "") printf "%s\tnot timed\n", label[i]
        else printf "%s\t%.0f\n", label[i], stop - from[i]
      }
      open = 0
      next
    }
    text ~ /^#/ || text ~ /^[ \t]*$/ { next }
    {
      if (pending != "") {
        ++open; label[open] = pending; latest[open] = ""
        from[open] = pendingAfter ? end[line] : start[line]
        pending = ""
      }
      if (exitLabel != "") {
        if (start[line] == "") printf "%s\tnot timed\n", exitLabel
        else printf "%s\t%.0f\n", exitLabel, exited - start[line]
        exitLabel = ""
      }
      last = end[line]
      for (i = 1; i <= open; ++i)
        if (end[line] != "" && (latest[i] == "" || end[line] + 0 > latest[i] + 0)) latest[i] = end[line]
    }
  ' "$times" "$script"
}

for script in "$@"; do
  work=$(mktemp -d)
  export TAVRIN_HOME="$work/home" TAVRIN_LOCK_DIR="$work/lock" XDG_RUNTIME_DIR="$work/run"
  export DRIVE_OUT="$work/out" DRIVE_SCRIPTS="$here" TAVRIN_FEED="$world"
  export TAVRIN_DRIVE_TIMES="$work/times.tsv"
  mkdir -p "$TAVRIN_LOCK_DIR" "$DRIVE_OUT"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  if grep -q '^# home: demo' "$script"; then
    cp -a "$home" "$TAVRIN_HOME"
  else
    mkdir -p "$TAVRIN_HOME"
  fi
  offset=$(clock_offset_ms)
  rc=0
  "$drive" --host screen "$script" >"$work/drive.log" 2>&1 || rc=$?
  ended=$EPOCHREALTIME
  if [ "$rc" -ne 0 ]; then
    echo "$script: exit status $rc" >&2
    cat "$work/drive.log" >&2
    rm -rf "$work"
    exit 1
  fi
  exited=$(awk -v e="$ended" -v o="$offset" 'BEGIN { printf "%.3f", e * 1000 - o }')
  report_spans "$script" "$TAVRIN_DRIVE_TIMES" "$exited"
  rm -rf "$work"
done
