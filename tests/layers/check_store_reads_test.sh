#!/usr/bin/env bash
# The check of the store's readers on a small tree whose build compiles
# core/, the engine folders store/, home/, games/ and their windows/, and
# app/. Each form of a read past the store's checked readers is named by
# file and line with its reason: a race-day path built by hand (on one line
# or over several, with "/" or "\\"), a race index path or the store's name
# of a race-day file handed to a read (in the call, over two lines, or
# through a variable, also a ByteFile's Open) and the store's unchecked
# index base. A look whether a day's file exists (on one line or over two),
# another kind of day file, a kind a variable holds, a race index's path or
# a race-day file's name used as a key (or stamped, or told), a pattern of
# names to list, comments and literals, a variable of the same name in
# another block, the store itself and a folder the build does not compile
# pass. (The layout routines' race-day paths are fenced by the build:
# store/race_day_paths.h.)
#   check_store_reads_test.sh PATH/TO/check_store_reads.sh
set -uo pipefail
check=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tree=$work/tree

fail() {
  echo "FAIL: $1 (status $status):"
  cat "$work/out"
  exit 1
}

mkdir -p "$tree/core" "$tree/store" "$tree/home" "$tree/games/windows" "$tree/app" "$tree/extra"
cat >"$tree/CMakeLists.txt" <<'CMAKE'
file(GLOB CORE_SOURCES CONFIGURE_DEPENDS core/*.cpp)
add_library(tavrin_core STATIC ${CORE_SOURCES})
set(ENGINE_FOLDERS store home
    games)
set(ENGINE_SOURCE_GLOBS)
foreach(folder ${ENGINE_FOLDERS})
  list(APPEND ENGINE_SOURCE_GLOBS ${folder}/*.cpp)
endforeach()
file(GLOB ENGINE_SOURCES CONFIGURE_DEPENDS ${ENGINE_SOURCE_GLOBS})
add_library(tavrin_engine STATIC ${ENGINE_SOURCES})
set(WINDOW_GLOBS)
foreach(folder ${ENGINE_FOLDERS})
  list(APPEND WINDOW_GLOBS ${folder}/windows/*.cpp)  # (a comment's parenthesis
endforeach()
file(GLOB WINDOW_SOURCES CONFIGURE_DEPENDS ${WINDOW_GLOBS})
add_library(tavrin_windows STATIC ${WINDOW_SOURCES})
file(STRINGS ${script} worldLine REGEX "^# world: (demo")
file(GLOB APP_SOURCES CONFIGURE_DEPENDS app/*.cpp)
add_library(tavrin_app STATIC ${APP_SOURCES})
file(GLOB EXTRA_SOURCES extra/*.cpp)
add_library(tavrin_extra STATIC ${EXTRA_SOURCES})
CMAKE
# Every form in the store itself, and in a folder the program does not hold.
cat >"$tree/store/finders.cpp" <<'CPP'
  path = JraDataDir + "/" + year + "/SE/SE" + date + ".dat";
  const auto bytes = sys::ReadWholeFile(RaceIndexPath(JraDataDir, RaceIndexKind::kHorse, id));
CPP
cp "$tree/store/finders.cpp" "$tree/extra/feed.cpp"
cat >"$tree/home/rank.cpp" <<'CPP'
const std::string path = JraDataDir + "/" + year + "/SE/SE" + date + ".dat";
const std::string index = RaceIndexPath(JraDataDir, RaceIndexKind::kJockey, code);
const auto lines = ReadLines(index);
file.Open(RaceIndexPath(JraDataDir, RaceIndexKind::kHorse, id), sys::ByteFile::Mode::kReadOnly);
const std::int32_t at = 0;
const CheckedRaceIndex checked = ReadRaceIndexFileAlone(path, kind);
const auto bytes = sys::ReadWholeFile(
    RaceIndexPath(JraDataDir, RaceIndexKind::kHorse, id));
const std::string races =
    JraDataDir + "/" + year +
    "/RA/RA" + date + ".dat";
const std::int32_t found = Find(
    key, id, path);
const std::string name = JraDataDir + "\\" + y + "\\" + "RA" + date + ".dat";
const std::string payouts = JraDataDir + "/" + y + "/HR/HR" + date + ".dat";
const auto hr = sys::ReadWholeFile(RaceDayFileNamesOf(key)[2]);
const std::array<std::string, 3> names = RaceDayFileNamesOf(key);
const auto runners = sys::ReadLines(names[1]);
Note(sys::ReadWholeFile(day.se.path));
CPP
cat >"$tree/games/windows/roster.cpp" <<'CPP'
void Read(const std::string& id) {
  const std::string held{RaceIndexPath(JraDataDir, RaceIndexKind::kHorse, id)};
  sys::ByteFile file;
  if (!file.Open(held, sys::ByteFile::Mode::kReadOnly)) {
    return;
  } else { Note(sys::ReadWholeFile(held)); }
}
void ReadAnother(const std::string& held) { sys::ReadWholeFile(held); }
CPP
cat >"$tree/app/sound.cpp" <<'CPP'
if (sys::FileExists(JraDataDir + "/" + y + "/RA/RA" + day + ".dat")) asOf = day;
if (sys::FileExists(
        JraDataDir + "/" + y + "/SE/SE" + day + ".dat")) seen = true;
const std::string odds = ReadFile(JraDataDir + "/" + y + "/O1/O1" + day + ".dat");
const std::string path = JraDataDir + "/" + y + "/" + type + "/" + type + date + ".dat";
if (damaged.contains(RaceIndexPath(JraDataDir, RaceIndexKind::kHorse, id))) return;
// Reads RaceIndexPath(kind, code) and FindRARecord(key, path) through the store.
/* sys::ReadWholeFile(JraDataDir + "/" + y + "/SE/SE" + day + ".dat");
   FindHRRecord(key, path); */
ShowMessage({"FindRARecord(key); ReadWholeFile(RaceIndexPath(\"x\")) {"});
if (type == "SE" && c == ';' && d == '{') Note(RecordBuilder("RA", '7').Build());
const std::string pattern = "RA" + y + mm + "??.dat";
const std::string folder = JraDataDir + "\\" + y + "\\RA";
const std::string key = "SE" + date;
notes.StampBeforeRead(RaceDayFileNamesOf(raceKey)[0]);
it->second.paths = RaceDayFileNamesOf(race.Text());
ShowFileError(day.ra.path, error);
CPP
cp "$tree/app/sound.cpp" "$tree/core/sound.cpp"

bash "$check" "$tree" >"$work/out"
status=$?
expected="games/windows/roster.cpp:4: held (a race index) is read past store/race_index_read.h
games/windows/roster.cpp:6: held (a race index) is read past store/race_index_read.h
home/rank.cpp:1: the path of a race-day file (RA, SE, HR) is built by hand: it is read through store/day_files.h
home/rank.cpp:3: index (a race index) is read past store/race_index_read.h
home/rank.cpp:4: a race index is read past store/race_index_read.h
home/rank.cpp:6: ReadRaceIndexFileAlone reads an index checked on its own alone: a race index is read through store/race_index_read.h
home/rank.cpp:7: a race index is read past store/race_index_read.h
home/rank.cpp:11: the path of a race-day file (RA, SE, HR) is built by hand: it is read through store/day_files.h
home/rank.cpp:14: the path of a race-day file (RA, SE, HR) is built by hand: it is read through store/day_files.h
home/rank.cpp:15: the path of a race-day file (RA, SE, HR) is built by hand: it is read through store/day_files.h
home/rank.cpp:16: a race-day file is read past store/day_files.h
home/rank.cpp:18: names (race-day file names) is read past store/day_files.h
home/rank.cpp:19: a race-day file is read past store/day_files.h"
[ $status -eq 1 ] && [ "$(grep -v 'place(s)' "$work/out" | LC_ALL=C sort)" = "$(echo "$expected" | LC_ALL=C sort)" ] ||
  fail "the check printed"

# A folder the build gains is checked too.
sed -i 's/^    games)$/    games extra)/' "$tree/CMakeLists.txt"
bash "$check" "$tree" >"$work/out"
status=$?
grep -q '^extra/feed.cpp:1: the path of a race-day file' "$work/out" || fail "a folder added to the engine's was not checked"
rm "$tree/extra/feed.cpp"

rm "$tree/home/rank.cpp" "$tree/games/windows/roster.cpp"
bash "$check" "$tree" >"$work/out"
status=$?
[ $status -eq 0 ] || fail "a tree that reads through the store failed"

rm "$tree/CMakeLists.txt"
bash "$check" "$tree" >"$work/out" 2>&1
status=$?
[ $status -eq 2 ] || fail "a tree without the build's folders passed"
echo "the check names the reads past the store and passes the others"
