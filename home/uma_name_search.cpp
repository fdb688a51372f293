/*
 * Finds horses by the start of their name by scanning one horse file per birth year.
 * UmaSearchYears turns the range item into years, and SearchUmaNames reads each year's file in
 * turn, collecting hits until the years run out, a file cannot be had or the limit is passed.
 * Whatever was collected by then is sorted through SortKey and returned.
 */
#include "home/uma_name_search.h"

#include <algorithm>
#include <memory>

#include "core/dates.h"
#include "core/folders.h"
#include "core/keibajou_codes.h"
#include "core/text_routines.h"
#include "core/wait.h"
#include "store/layouts_master.h"
#include "store/record.h"
#include "store/store_bytes.h"
#include "store/store_layout.h"
#include "sys/fs.h"
#include "sys/text.h"

namespace tavrin {
namespace {

// The text compared when sorting: every ヴ preceded by ウ.
std::string SortKey(const std::string& hit) {
  static const std::string kVu = "ヴ";
  static const std::string kU = "ウ";
  std::string key;
  for (std::size_t at = 0; at < hit.size();) {
    // At least one byte is taken each time, so the loop moves on whatever length is reported.
    const int length = std::max(1, sys::SjisCharLength(hit, at));
    const std::string c = hit.substr(at, static_cast<std::size_t>(length));
    // ヴ has a higher Shift-JIS code than the other full-width kana; with ウ before it, such a name
    // sorts among the ウ names instead of at the end.
    if (c == kVu) key += kU;
    key += c;
    at += static_cast<std::size_t>(length);
  }
  return key;
}

}  // namespace

// With TodayYear 2020, range 0 gives 2018, range 1 gives 2017, range 2 gives 2016 to 2004 and
// range 3 gives 2018 to 2004. Range 4 starts at 2018 and goes down to the oldest year that has a
// folder.
std::vector<std::int32_t> UmaSearchYears(std::int32_t range) {
  const std::int32_t t = TodayYear;
  std::int32_t newest = t - 2;
  std::int32_t oldest = t - 16;
  if (range == 0) oldest = t - 2;
  if (range == 1) newest = oldest = t - 3;
  if (range == 2) newest = t - 4;
  if (range == 4) {
    oldest = newest;
    for (const std::string& name : sys::ListDirs(JraDataDir)) {
      // Nine digits at most fit an int32, so std::stoi cannot overflow here.
      const std::int32_t y = sys::IsAllDigits(name) && name.size() <= 9 ? std::stoi(name) : 0;
      if (y > 0 && y < oldest) oldest = y;
    }
  }
  std::vector<std::int32_t> years;
  for (std::int32_t y = newest; y >= oldest; --y) years.push_back(y);
  return years;
}

UmaSearchResult SearchUmaNames(const std::string& rawKey, std::int32_t range) {
  UmaSearchResult result;
  const std::string key = sys::SjisSafeLeft(rawKey, 36);
  if (key.empty()) return result;
  const std::string code = KanaFileCode(key);
  for (const std::int32_t y : UmaSearchYears(range)) {
    WaitPump();
    const std::string path = UMFilePath(JraDataDir, std::to_string(y), code);
    if (!sys::FileExists(path)) continue;
    const std::shared_ptr<const std::string> bytes = StoreBytesAt(path, result.faults);
    // Ends the whole search, not just this year; the hits of the newer years are still sorted and
    // returned.
    if (!bytes) break;
    const std::size_t records = bytes->size() / UM::kLength;
    // Runs from the file's last record to its first; bytes after the last whole record are not
    // looked at.
    for (std::size_t i = records; i-- > 0;) {
      const std::string_view um = std::string_view(*bytes).substr(i * UM::kLength, UM::kLength);
      if (DataKind(um) == '0') continue;
      const std::string_view name = FieldText(um, UM::Bamei);
      if (name.substr(0, key.size()) != key) continue;
      // Tested before adding, so exactly 5000 matches do not set tooMany; only a further match
      // does.
      if (result.hits.size() == kMaxUmaSearchHits) {
        result.tooMany = true;
        break;
      }
      result.hits.push_back(std::string(name) + std::string(FieldText(um, UM::KettoNum)));
    }
    if (result.tooMany) break;
  }
  std::vector<std::pair<std::string, std::string>> keyed;
  keyed.reserve(result.hits.size());
  // std::move is only a cast here, so SortKey still reads the full text. The key covers the id as
  // well, which puts horses of equal name in order of id.
  for (std::string& hit : result.hits) keyed.emplace_back(SortKey(hit), std::move(hit));
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  result.hits.clear();
  for (auto& [k, hit] : keyed) result.hits.push_back(std::move(hit));
  return result;
}

}  // namespace tavrin
