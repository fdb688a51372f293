#!/usr/bin/env bash
# Checks that the race-day files (RA races, SE runners, HR payouts) and the
# race index files are read through the store's checked readers
# (store/day_files.h, store/race_index_read.h) only: outside store/ no
# program file makes the path of a race-day file (but to look whether it
# exists), none hands the path of a race index to a routine that reads a
# file (on the line that makes the path, or through a variable that holds
# it), and none reads a race index through the store's unchecked base
# (ReadCheckedRaceIndex). A race index's path used as a key is let be, as
# is a path of another kind of day file (odds, WIN5, training ...) or one
# whose kind a variable holds (the store's own readers give those).
#   check_store_reads.sh [ROOT]     (ROOT: the source tree, default: this checkout)
# Prints each place as FILE:LINE: reason, and exits 1 when there is any.
set -uo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root" || exit 2

folders="core racecard prediction betting views explorers analysis games home exchange racecard_view
         settings_editor app"
existing=()
for f in $folders; do [ -d "$f" ] && existing+=("$f"); done
[ ${#existing[@]} -gt 0 ] || exit 0

reads='(sys::)?(ReadWholeFile|ReadWholeFileInto|ReadLines|ReadSharedStoreFile|ReadStoreFile|StoreFileBytes|ReadFileInto|ReadLinesOf|ReadDayRecords|ReadFile|OpenFileF)\('
paths='(Race)?DayFilePath\([^;]*"(RA|SE|HR)"|RaceIndexPath\('
faults=$(for file in $(grep -rlE --include='*.cpp' --include='*.h' "$paths|ReadRaceIndexFile|ReadCheckedRaceIndex" "${existing[@]}"); do
  awk -v file="$file" -v reads="$reads" -v paths="$paths" '
    # Comments name the routines without calling them.
    { text = $0; sub(/\/\/.*/, "", text) }
    text ~ /ReadRaceIndexFile\(|ReadCheckedRaceIndex\(/ {
      print file ":" FNR ": a race index is read through store/race_index_read.h"; next
    }
    # A variable that holds such a path.
    text ~ paths && match(text, /[A-Za-z_][A-Za-z0-9_]* = (Race)?(DayFilePath|RaceIndexPath)\(/) {
      name = substr(text, RSTART, RLENGTH); sub(/ = .*/, "", name); held[name] = 1
    }
    text ~ /(Race)?DayFilePath\([^;]*"(RA|SE|HR)"/ && text !~ /FileExists\(/ {
      print file ":" FNR ": a race-day file (RA, SE, HR) is read through store/day_files.h"; next
    }
    text ~ paths && text ~ reads { print file ":" FNR ": the race index is read through store/race_index_read.h"; next }
    text ~ reads {
      for (name in held)
        if (text ~ ("[(, ]" name "[),]")) { print file ":" FNR ": " name " (a race index) is read through store/race_index_read.h"; next }
    }' "$file"
done)
if [ -n "$faults" ]; then
  echo "$faults"
  echo "$(echo "$faults" | wc -l) place(s) read a race-day or race index file past the store's checked readers"
  exit 1
fi
echo "the race-day and race index files are read through the store's checked readers"
