#!/usr/bin/env bash
# Writes the demo world the driver scripts run on, unless a world written by
# this tavrin-feed is there already:
#   demo_world.sh PATH/TO/tavrin-feed FOLDER
# The world is made for Thursday 10 December 2026; scripts set the clock.
set -euo pipefail
feed=$1
out=$2
if [ -d "$out" ] && [ "$out" -nt "$feed" ]; then
  echo "demo world is up to date: $out"
  exit 0
fi
rm -rf "$out" "$out.partial"
"$feed" --out "$out" --today 20261210
