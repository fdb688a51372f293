#!/usr/bin/env bash
# Runs driver scripts, one after the other, on one fresh program folder:
#   run_script.sh PATH/TO/tavrin-drive SCRIPT [SCRIPT...]
# Each script is one run of the program. In a script,
#   "# host: NAME"       picks the host (default offscreen);
#   "# env: NAME=VALUE"  sets the environment the driver starts with;
#   "# world: demo"      serves the demo world ($DEMO_WORLD) as the feed;
#   "# home: demo"       (first script) starts the program folder as a copy
#                        of the demo world's set-up store ($DEMO_HOME);
#   "# ends: killed"     says the run ends killed (exit status 137);
#   "# timeout: SECONDS" ends the run after SECONDS as a failure, so that a
#                        program that hangs fails the script;
#   "# memory: MB"       caps the driver's memory (address space) at MB, so
#                        that a program that reads without end fails alone.
set -euo pipefail
drive=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export TAVRIN_HOME="$work/home"
export TAVRIN_LOCK_DIR="$work/lock"
export XDG_RUNTIME_DIR="$work/run"
export DRIVE_OUT="${DRIVE_OUT:-$work/out}"
mkdir -p "$TAVRIN_LOCK_DIR" "$DRIVE_OUT"
mkdir -m 700 "$XDG_RUNTIME_DIR"
if grep -q '^# home: demo' "$1"; then
  cp -a "${DEMO_HOME:?the demo home is not set}" "$TAVRIN_HOME"
fi
for script in "$@"; do
  DRIVE_SCRIPTS=$(cd "$(dirname "$script")" && pwd)
  export DRIVE_SCRIPTS
  host=$(sed -n 's/^# host: *//p' "$script" | head -n 1)
  if grep -q '^# world: demo' "$script"; then
    export TAVRIN_FEED="${DEMO_WORLD:?the demo world is not set}"
  fi
  want=0
  grep -q '^# ends: killed' "$script" && want=137
  limit=$(sed -n 's/^# timeout: *//p' "$script" | head -n 1)
  memory=$(sed -n 's/^# memory: *//p' "$script" | head -n 1)
  rc=0
  (
    while IFS= read -r setting; do
      export "$setting"
    done < <(sed -n 's/^# env: *//p' "$script")
    if [ -n "$memory" ]; then ulimit -v $((memory * 1024)); fi
    if [ -n "$limit" ]; then
      timeout --kill-after=10 "$limit" "$drive" --host "${host:-offscreen}" "$script"
    else
      "$drive" --host "${host:-offscreen}" "$script"
    fi
  ) || rc=$?
  if [ -n "$limit" ] && [ "$rc" -eq 124 ]; then
    echo "$script: no end after $limit seconds"
    exit 1
  fi
  if [ "$rc" -ne "$want" ]; then
    echo "$script: exit status $rc, expected $want"
    exit 1
  fi
done
