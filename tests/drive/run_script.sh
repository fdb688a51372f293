#!/usr/bin/env bash
# Runs driver scripts, one after the other, on one fresh program folder:
#   run_script.sh PATH/TO/tavrin-drive SCRIPT [SCRIPT...]
# Each script is one run of the program. In a script,
#   "# host: NAME"       picks the host (default offscreen);
#   "# env: NAME=VALUE"  sets the environment the driver starts with;
#   "# world: demo"      serves the demo world ($DEMO_WORLD) as the feed;
#   "# home: demo"       (first script) starts the program folder as a copy
#                        of the demo world's set-up store ($DEMO_HOME);
#   "# ends: killed"     says the run ends killed (exit status 137).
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
  rc=0
  (
    while IFS= read -r setting; do
      export "$setting"
    done < <(sed -n 's/^# env: *//p' "$script")
    "$drive" --host "${host:-offscreen}" "$script"
  ) || rc=$?
  if [ "$rc" -ne "$want" ]; then
    echo "$script: exit status $rc, expected $want"
    exit 1
  fi
done
