#include "views/nr_kenkyu_watch.h"

#include <algorithm>
#include <utility>

#include "core/text_routines.h"
#include "core/watch_lists.h"
#include "sys/whole_file.h"

namespace tavrin {
namespace {

// Record fields: race key 0 (16), stop date 16 (8), horse id 24 (10),
// horse name 34 (18), rank 54 (2).
constexpr std::size_t kKeyAt = 0, kStopAt = 16, kIdAt = 24, kNameAt = 34, kNameSize = 18, kRankAt = 54;

std::string TrimName(std::string n) {
  n = TrimRightZen(n);
  while (!n.empty() && n.back() == ' ') n.pop_back();
  return n;
}

}  // namespace

std::string NeraiumaFilePath(const std::string& yosouDir, std::int32_t year) {
  return yosouDir + "/Neraiuma/Nerai" + std::to_string(year) + ".dat";
}

NRWatchRow NeraiumaRow(const std::string& rec) {
  NRWatchRow row;
  const std::string key = rec.substr(kKeyAt, 16);
  row.date = key.substr(0, 8);
  if (row.date.find_first_not_of("0123456789") != std::string::npos) row.date = "00000000";
  row.stopDate = rec.substr(kStopAt, 8);
  row.horseId = rec.substr(kIdAt, 10);
  row.rank = rec.substr(kRankAt, 2);
  row.name = TrimName(rec.substr(kNameAt, kNameSize));
  if (row.stopDate != "00000000") row.name = "(" + row.name + ")";
  return row;
}

std::vector<NRWatchRow> ReadNeraiumaRows(const std::string& yosouDir, std::int32_t year) {
  std::vector<std::pair<std::string, NRWatchRow>> keyed;
  for (std::int32_t y = year; y > year - kNeraiumaYears; --y) {
    const auto bytes = sys::ReadWholeFile(NeraiumaFilePath(yosouDir, y));
    if (!bytes) continue;
    for (std::size_t at = kNeraiumaHeaderSize; at + kNeraiumaRecordSize <= bytes->size(); at += kNeraiumaRecordSize) {
      const std::string rec = bytes->substr(at, kNeraiumaRecordSize);
      keyed.emplace_back(rec.substr(kKeyAt, 16), NeraiumaRow(rec));
    }
  }
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<NRWatchRow> rows;
  for (auto& k : keyed) rows.push_back(std::move(k.second));
  return rows;
}

}  // namespace tavrin
