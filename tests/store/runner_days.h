// Runner records for the tests of the race indexes: one runner's codes, its
// SE record, and the day files (SE or SEb by course) of a store that hold
// them, built from the store's own layouts.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/race_key.h"
#include "store/race_day_paths.h"
#include "store/record_builder.h"
#include "store/record_layouts.h"
#include "store/store_layout.h"
#include "sys/fs.h"
#include "sys/whole_file.h"

namespace tavrin::test {

struct Runner {
  std::string race;  // race key; its date is the day file's
  int umaban = 1;
  std::string horse = "2020100001";
  std::string jockey = "01001";
  std::string trainer = "02001";
  std::string owner = "300001";
  std::string name = "アイ";
  char kind = '1';
};

inline std::string SERecord(const Runner& r) {
  return RecordBuilder("SE", r.kind)
      .Set(SE::RaceKey, r.race)
      .Set(SE::Umaban, r.umaban)
      .Set(SE::KettoNum, r.horse)
      .Set(SE::KisyuCode, r.jockey)
      .Set(SE::ChokyosiCode, r.trainer)
      .Set(SE::BanusiCode, r.owner)
      .SetZen(SE::Bamei, r.name)
      .Build();
}

// A race key of date at course (a central one "05", or "30" outside), race number.
inline std::string Race(const std::string& date, const char* course = "05", const char* number = "11") {
  return date + course + "0208" + number;
}

// An index entry: the race and the horse number.
inline std::string E(const std::string& race, const char* number) { return race + number; }

// Appends bytes to the file at path, made with its folder when missing.
// False when that fails.
inline bool AppendBytes(const std::string& path, const std::string& bytes) {
  return sys::ForceDirectories(path.substr(0, path.rfind('/'))) &&
         sys::WriteWholeFile(path, sys::ReadWholeFile(path).value_or("") + bytes);
}

// Appends the runners' records to their day files under jraDataDir. False
// when a file could not be written.
inline bool AddRunnerRecords(const std::string& jraDataDir, const std::vector<Runner>& runners) {
  std::map<std::string, std::string> files;
  for (const Runner& r : runners) files[RaceDayFilePath(jraDataDir, "SE", RaceKey(r.race))] += SERecord(r);
  for (const auto& [path, bytes] : files)
    if (!AppendBytes(path, bytes)) return false;
  return true;
}

}  // namespace tavrin::test
