// A check of a whole store's horse indexes against its runner records: every
// horse's UMSE file lists exactly the races of its live runner records (SE
// and SEb day files), sorted and whole. For the tests of the import, and for
// a look at a big store from a scratch program or the benchmark.
#pragma once

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "store/race_index_entries.h"
#include "store/record.h"
#include "store/record_layouts.h"
#include "sys/fs.h"
#include "sys/text.h"
#include "sys/whole_file.h"

namespace tavrin {

struct HorseIndexCheck {
  size_t runs = 0;        // live runner records with a horse code
  size_t horses = 0;      // horses with runs
  size_t indexFiles = 0;  // UMSE files found
  std::vector<std::string> problems;  // the first few; empty when the indexes agree
  size_t problemCount = 0;
};

inline HorseIndexCheck CheckHorseIndexes(const std::string& jraDataDir) {
  HorseIndexCheck check;
  auto problem = [&](const std::string& text) {
    if (++check.problemCount <= 20) check.problems.push_back(text);
  };
  std::map<std::string, std::set<std::string>> runs;  // horse code -> entries
  std::map<std::string, std::string> indexFiles;      // horse code -> path
  for (const std::string& year : sys::ListDirs(jraDataDir)) {
    if (year.size() != 4 || !sys::IsAllDigits(year)) continue;
    const std::string yearDir = jraDataDir + "/" + year;
    for (const char* folder : {"SE", "SEb"}) {
      const std::string dir = yearDir + "/" + folder;
      for (const std::string& name : sys::ListFiles(dir, std::string(folder) + "*.dat")) {
        const std::string bytes = sys::ReadWholeFile(dir + "/" + name).value_or("");
        if (bytes.size() % SE::kLength != 0) problem(dir + "/" + name + ": not whole runner records");
        for (size_t at = 0; at + SE::kLength <= bytes.size(); at += SE::kLength) {
          const std::string_view rec = std::string_view(bytes).substr(at, SE::kLength);
          const std::string horse(FieldText(rec, SE::KettoNum));
          if (DataKind(rec) == '0' || horse == "0000000000") continue;
          ++check.runs;
          runs[horse].insert(std::string(FieldText(rec, SE::RaceKey)) + std::string(FieldText(rec, SE::Umaban)));
        }
      }
    }
    for (const std::string& name : sys::ListFiles(yearDir + "/UMSE", "UMSE*.dat"))
      indexFiles[name.substr(4, name.size() - 8)] = yearDir + "/UMSE/" + name;
  }
  check.horses = runs.size();
  check.indexFiles = indexFiles.size();
  for (const auto& [horse, path] : indexFiles) {
    if (!runs.count(horse)) problem(path + ": a horse without runs");
    if (RaceIndexPath(jraDataDir, RaceIndexKind::kHorse, horse) != path) problem(path + ": not the horse's path");
  }
  for (const auto& [horse, entries] : runs) {
    const std::string path = RaceIndexPath(jraDataDir, RaceIndexKind::kHorse, horse);
    const std::string bytes = sys::ReadWholeFile(path).value_or("");
    if (bytes.size() % kRaceIndexEntrySize != 0) problem(path + ": not whole entries");
    std::string expected;
    for (const std::string& entry : entries) expected += entry;
    if (bytes != expected) problem(path + ": lists [" + bytes + "], the runs are [" + expected + "]");
  }
  return check;
}

}  // namespace tavrin
