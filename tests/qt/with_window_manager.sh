#!/usr/bin/env bash
# Runs COMMAND... on the X display ($DISPLAY) under the openbox window
# manager, started for it: the command starts once openbox manages the
# screen (it has put up its check window on the root), and openbox ends
# with it. Exits with the command's status; fails without running it when
# openbox does not manage the screen within half a minute.
#   tests/qt/with_window_manager.sh COMMAND...
set -euo pipefail
openbox --sm-disable >/dev/null 2>&1 &
manager=$!
trap 'kill "$manager" 2>/dev/null || true' EXIT
deadline=$((SECONDS + 30))
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
  kill -0 "$manager" 2>/dev/null || { echo "openbox did not start" >&2; exit 1; }
  ((SECONDS < deadline)) || { echo "openbox did not manage the screen of $DISPLAY" >&2; exit 1; }
  sleep 0.1
done
"$@"
