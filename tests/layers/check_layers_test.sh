#!/usr/bin/env bash
# The layer check on small trees: each include against the order is named by
# file and line, and a tree in order passes.
#   check_layers_test.sh PATH/TO/check_layers.sh
set -uo pipefail
check=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

# make FILE LINE... : writes FILE under the tree with the given lines.
make_file() {
  local file=$work/tree/$1
  shift
  mkdir -p "$(dirname "$file")"
  printf '%s\n' "$@" >"$file"
}

# expect_fault FILE:LINE REASON-PART : the last run's output names it.
expect_fault() {
  if ! grep -q "^$1: .*$2" "$work/out"; then
    echo "FAIL: expected a fault at $1 ($2); the check printed:"
    cat "$work/out"
    failed=1
  fi
}

# A tree in order: lower folders, own folder, an entry header of a peer, the
# headers of core that the engine may include, a system header under sys/.
make_file tools/engine_includes.txt '# what the engine may include' 'core/dates.h' 'ui/graphics.h'
make_file sys/text.h '#pragma once'
make_file core/dates.h '#pragma once' '#include "sys/text.h"' '#include <string>' '#include <sys/stat.h>'
make_file store/record.h '#pragma once' '#include "core/dates.h"' '#include "ui/graphics.h"'
make_file racecard/windows/picker.cpp '#include "racecard/windows/picker.h"' '#include "store/record.h"' \
  '#include "views/windows/entry.h"'
make_file views/windows/entry.h '#pragma once' '#include "core/links.h"' '#include "ui/form.h"'
make_file views/windows/uma_form.cpp '#include "views/windows/entry.h"' '#include "racecard_view/entry.h"' \
  '#include "racecard/windows/picker.h"' '#include "prediction/marks.h"' '#include "store/windows/store_faults_run.h"'
make_file store/windows/store_faults_run.cpp '#include "store/windows/store_faults_tell.h"'
make_file store/day_files.cpp '#include "store/day_files.h"' '#include "store/race_day_paths.h"'
make_file app/main.cpp '#include "ui/qt/qt_host.h"' '#include "views/windows/uma_form.h"'
if ! "$check" "$work/tree" >"$work/out"; then
  echo "FAIL: a tree in order was refused:"
  cat "$work/out"
  failed=1
fi

# Each kind of fault.
make_file store/update.cpp '#include "store/record.h"' '' '#include "racecard/race_day.h"'
make_file racecard/card.cpp '#include "core/main_form.h"'
make_file prediction/marks.cpp '#include "ui/controls.h"' '#include "racecard/windows/picker.h"'
make_file views/windows/seiseki.cpp '#include "explorers/windows/kishu_form.h"'
make_file betting/balance.cpp '#include "views/career.h"' '#include "home/ranking.h"' '#include "core/main_form.h"'
make_file home/windows/entry.h '#pragma once' '#include "racecard/race_day.h"'
make_file core/settings.cpp '#include "ui/qt/qt_host.h"'
make_file racecard_view/tab.cpp '#include "app/links.h"'
make_file store/stamps.cpp '#include "core/settings_form.h"' '#include <core/dates.h>' '#include <sys/text.h>'
make_file store/windows/download.h '#pragma once'
make_file store/update2.cpp '#include "windows/download.h"' '#include "../core/main_form.h"'
make_file home/windows/ranking.cpp '#include "store/windows/store_faults_tell.h"'
make_file racecard/day_cache.cpp '#include "store/day_files.h"' '#include "store/race_day_paths.h"'
make_file store/windows/download.cpp '#include "store/race_day_paths.h"'
if "$check" "$work/tree" >"$work/out"; then
  echo "FAIL: a tree with faults passed"
  failed=1
fi
expect_fault store/update.cpp:3 "store includes the higher racecard"
expect_fault racecard/card.cpp:1 "engine code includes from ui and core only what"
expect_fault prediction/marks.cpp:1 "engine code includes from ui and core only what"
expect_fault prediction/marks.cpp:2 "prediction includes the higher racecard/windows"
expect_fault views/windows/seiseki.cpp:1 "views/windows reaches explorers/windows through explorers/windows/entry.h only"
expect_fault betting/balance.cpp:1 "betting includes the higher views"
expect_fault betting/balance.cpp:2 "betting includes the higher home"
expect_fault betting/balance.cpp:3 "engine code includes from ui and core only what"
expect_fault home/windows/entry.h:2 "an entry header includes nothing above core"
expect_fault core/settings.cpp:1 "only app includes the desktop host"
expect_fault racecard_view/tab.cpp:1 "racecard_view includes the higher app"
expect_fault store/stamps.cpp:1 "engine code includes from ui and core only what"
expect_fault store/stamps.cpp:2 "a program include is written in quotes"
expect_fault store/stamps.cpp:3 "a program include is written in quotes"
expect_fault store/update2.cpp:1 "names its file from the top, not from its own folder"
expect_fault store/update2.cpp:2 "names its file from the top, without ../"
expect_fault home/windows/ranking.cpp:1 "a window tells store faults through store/windows/store_faults_run.h"
expect_fault racecard/day_cache.cpp:2 "only the store makes the paths of the race-day files"
expect_fault store/windows/download.cpp:1 "only the store makes the paths of the race-day files"
if [ "$(grep -c '^[a-z_/0-9]*\.\(h\|cpp\):[0-9]*: ' "$work/out")" -ne 19 ]; then
  echo "FAIL: the check named other faults too:"
  cat "$work/out"
  failed=1
fi
exit $failed
