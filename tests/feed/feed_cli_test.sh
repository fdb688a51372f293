#!/usr/bin/env bash
# tavrin-feed's command line: --help, and a target folder that is not empty
# refused before any work, leaving nothing behind.
#   feed_cli_test.sh PATH/TO/tavrin-feed
set -uo pipefail
feed=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }

"$feed" --help >"$work/help" 2>&1 || fail "--help exits $?"
for option in --out --today --years --seed --all-trifecta --ensure-default --help; do
  grep -q -- "^  $option" "$work/help" || fail "--help does not explain $option"
done

mkdir "$work/full"
touch "$work/full/kept"
start=$(date +%s)
if "$feed" --out "$work/full" >"$work/out" 2>&1; then fail "a non-empty folder was taken"; fi
[ $(( $(date +%s) - start )) -le 1 ] || fail "the refusal took more than a second"
grep -q "not empty" "$work/out" || fail "the refusal says: $(cat "$work/out")"
[ -e "$work/full.partial" ] && fail "a partial folder was left"
[ -e "$work/full/kept" ] || fail "the folder's file is gone"

touch "$work/file"
if "$feed" --out "$work/file" >"$work/out" 2>&1; then fail "a file was taken for the folder"; fi
grep -q "not a folder" "$work/out" || fail "the refusal says: $(cat "$work/out")"

if "$feed" --bogus >/dev/null 2>&1; then fail "an unknown option was taken"; fi
exit $failed
