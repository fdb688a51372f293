#!/usr/bin/env bash
# Runs COMMAND... on an X display of its own (Xvfb, 1366 x 768) on Qt's X
# platform; with --window-manager, under openbox (with_window_manager.sh).
# It tells the tests what they were promised (TAVRIN_TEST_WINDOW_SYSTEM: x
# or window-manager), so that a run without them fails and does not skip.
# Listing the tests (--gtest_list_tests) needs no display.
#   tests/qt/on_xvfb.sh [--window-manager] COMMAND...
set -euo pipefail
here=$(dirname "$0")
manager=()
export QT_QPA_PLATFORM=xcb TAVRIN_TEST_WINDOW_SYSTEM=x
if [[ ${1-} == --window-manager ]]; then
  shift
  TAVRIN_TEST_WINDOW_SYSTEM=window-manager
  manager=("$here/with_window_manager.sh")
fi
for arg in "$@"; do
  [[ $arg == --gtest_list_tests ]] && exec "$@"
done
exec xvfb-run -a -s "-screen 0 1366x768x24" "${manager[@]}" "$@"
