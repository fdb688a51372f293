#!/usr/bin/env bash
# The check of the store's readers on a small tree: a race-day file's path
# made outside store/, or a race index's path read there, is named by file
# and line; another kind of day file, a kind a variable holds, a look whether
# a day's file exists, a race index's path used as a key, a comment and the
# store itself pass.
#   check_store_reads_test.sh PATH/TO/check_store_reads.sh
set -uo pipefail
check=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/tree/store" "$work/tree/home" "$work/tree/games"
cat >"$work/tree/store/finders.cpp" <<'CPP'
  path = RaceDayFilePath(JraDataDir, "SE", RaceKey(key));
CPP
cat >"$work/tree/home/rank.cpp" <<'CPP'
  const std::string odds = ReadFile(DayFilePath(JraDataDir, "O1", day, ""));
  if (sys::FileExists(DayFilePath(JraDataDir, "RA", day, "01"))) asOf = day;
  // Reads RaceIndexPath(kind, code) through the store.
  return sys::ReadWholeFile(DayFilePath(JraDataDir, "RA", day, "01"));
CPP
cat >"$work/tree/games/roster.cpp" <<'CPP'
  const std::string path = DayFilePath(JraDataDir, type, date, "01");
  const auto entries = ReadRaceIndexFile(RaceIndexPath(JraDataDir, RaceIndexKind::kHorse, id));
  if (damaged.contains(RaceIndexPath(JraDataDir, RaceIndexKind::kHorse, id))) return;
  const std::string index = RaceIndexPath(JraDataDir, RaceIndexKind::kJockey, code);
  const auto bytes = sys::ReadWholeFile(index);
  const std::string payouts = RaceDayFilePath(JraDataDir, "HR", RaceKey(key));
CPP
bash "$check" "$work/tree" >"$work/out"
status=$?
expected="games/roster.cpp:2: a race index is read through store/race_index_read.h
games/roster.cpp:5: index (a race index) is read through store/race_index_read.h
games/roster.cpp:6: a race-day file (RA, SE, HR) is read through store/day_files.h
home/rank.cpp:4: a race-day file (RA, SE, HR) is read through store/day_files.h"
if [ $status -ne 1 ] || [ "$(grep -v 'place(s)' "$work/out" | sort)" != "$expected" ]; then
  echo "FAIL: the check printed (status $status):"
  cat "$work/out"
  exit 1
fi
rm "$work/tree/games/roster.cpp"
sed -i '4d' "$work/tree/home/rank.cpp"
if ! bash "$check" "$work/tree" >"$work/out"; then
  echo "FAIL: a tree that reads through the store failed:"
  cat "$work/out"
  exit 1
fi
echo "the check names the reads past the store and passes the others"
