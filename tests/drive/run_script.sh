#!/usr/bin/env bash
# Runs one driver script on a fresh program folder:
#   run_script.sh PATH/TO/tavrin-drive SCRIPT
# A "# host: NAME" line in the script picks the host (default offscreen);
# "# env: NAME=VALUE" lines set the environment the driver starts with.
set -euo pipefail
drive=$1
script=$2
host=$(sed -n 's/^# host: *//p' "$script" | head -n 1)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export TAVRIN_HOME="$work/home"
export TAVRIN_LOCK_DIR="$work/lock"
export XDG_RUNTIME_DIR="$work/run"
export DRIVE_OUT="$work/out"
mkdir -p "$TAVRIN_LOCK_DIR" "$DRIVE_OUT"
mkdir -m 700 "$XDG_RUNTIME_DIR"
while IFS= read -r setting; do
  export "$setting"
done < <(sed -n 's/^# env: *//p' "$script")
"$drive" --host "${host:-offscreen}" "$script"
