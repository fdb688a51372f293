#!/usr/bin/env bash
# Writes the program folder that scripts marked "# home: demo" start from:
# the store the set-up script imports from the demo world, unless a folder
# newer than the world, the driver and the script is there already:
#   demo_home.sh PATH/TO/tavrin-drive WORLD FOLDER SCRIPT
set -euo pipefail
drive=$1
world=$2
out=$3
script=$4
if [ -d "$out" ] && [ "$out" -nt "$world" ] && [ "$out" -nt "$drive" ] && [ "$out" -nt "$script" ]; then
  echo "demo home is up to date: $out"
  exit 0
fi
rm -rf "$out" "$out.partial"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export TAVRIN_HOME="$out.partial"
export TAVRIN_FEED="$world"
export TAVRIN_LOCK_DIR="$work/lock"
export XDG_RUNTIME_DIR="$work/run"
export DRIVE_OUT="$work/out"
mkdir -p "$TAVRIN_HOME" "$TAVRIN_LOCK_DIR" "$DRIVE_OUT"
mkdir -m 700 "$XDG_RUNTIME_DIR"
"$drive" --host offscreen "$script"
mv "$out.partial" "$out"
touch "$out"
