#!/usr/bin/env bash
# Runs a driver script that must fail: exit code 1 and a message holding the
# text of the script's "# error: TEXT" line.
#   expect_failure.sh PATH/TO/tavrin-drive SCRIPT
set -uo pipefail
here=$(dirname "$0")
want=$(sed -n 's/^# error: *//p' "$2" | head -n 1)
out=$(bash "$here/run_script.sh" "$1" "$2" 2>&1)
rc=$?
if [ "$rc" -ne 1 ]; then
  echo "expected exit code 1, got $rc: $out"
  exit 1
fi
if ! grep -qF -- "$want" <<<"$out"; then
  echo "expected a message with \"$want\", got: $out"
  exit 1
fi
echo "failed as expected: $out"
