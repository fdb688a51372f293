// A check of a whole store's horse records: every horse code has at most
// one live UM record (data kind other than "0") over all UM files. For the
// tests of the import, and for a look at a big store.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "store/record.h"
#include "store/record_layouts.h"
#include "sys/fs.h"
#include "sys/text.h"
#include "sys/whole_file.h"

namespace tavrin {

struct HorseRecordCheck {
  size_t horses = 0;                  // horse codes with a live record
  std::vector<std::string> problems;  // the first few; empty when every horse has one
  size_t problemCount = 0;
};

inline HorseRecordCheck CheckHorseRecords(const std::string& jraDataDir) {
  HorseRecordCheck check;
  std::map<std::string, std::vector<std::string>> live;  // horse code -> files
  for (const std::string& year : sys::ListDirs(jraDataDir)) {
    if (year.size() != 4 || !sys::IsAllDigits(year)) continue;
    const std::string folder = jraDataDir + "/" + year + "/UM";
    for (const std::string& name : sys::ListFiles(folder, "*.dat")) {
      const std::string bytes = sys::ReadWholeFile(folder + "/" + name).value_or("");
      for (size_t at = 0; at + UM::kLength <= bytes.size(); at += UM::kLength) {
        const std::string_view rec = std::string_view(bytes).substr(at, UM::kLength);
        if (DataKind(rec) != '0') live[std::string(FieldText(rec, UM::KettoNum))].push_back(name);
      }
    }
  }
  check.horses = live.size();
  for (const auto& [horse, files] : live) {
    if (files.size() == 1) continue;
    if (++check.problemCount > 20) continue;
    std::string where;
    for (const std::string& file : files) where += " " + file;
    check.problems.push_back(horse + " is live " + std::to_string(files.size()) + " times:" + where);
  }
  return check;
}

}  // namespace tavrin
