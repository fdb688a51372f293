/*
 * Turns the lines of Seireki.dat into a list of usable years plus a fault for each line passed
 * over, and words both for the screen. ReadYearList does the reading and checking;
 * ReadStoreYearList calls it with the store's folder and a bound taken from TodayYear.
 * YearBoxItems and TellYearListFaults work from the finished list alone and read no file.
 */
#include "store/year_list.h"

#include <algorithm>
#include <optional>
#include <map>
#include <string_view>

#include "core/dates.h"
#include "core/folders.h"
#include "core/message_windows.h"
#include "store/store_file_read.h"
#include "sys/text.h"
#include "sys/whole_file.h"

namespace tavrin {

bool YearList::FirstLineSound() const { return !years.empty() && (faults.empty() || faults.front().line != 1); }

std::optional<int> YearList::Oldest() const {
  // min_element returns end() for an empty list, which must not be dereferenced.
  if (years.empty()) return std::nullopt;
  return *std::min_element(years.begin(), years.end());
}

YearList ReadYearList(const std::string& jraDataDir, int lastYear) {
  YearList list;
  const std::string path = jraDataDir + "/Seireki.dat";
  const StoreFileRead read = ReadStoreFile(path);
  if (read.state != StoreFileRead::State::kRead) {
    // A file that was not read but carries no fault leaves the list empty without a failure, so
    // Sound() still holds.
    if (read.fault.Failed()) list.failure = read.fault;
    return list;
  }
  const std::vector<std::string> lines = sys::SplitLines(read.bytes);
  std::map<int, std::size_t> lineOfYear;  // each year listed, from its first line
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    const auto fault = [&](std::string reason) {
      list.faults.push_back({path, static_cast<std::int32_t>(i + 1), std::move(reason)});
    };
    // Characters 2 to 5 are the year.
    if (line.size() < 5 || !sys::IsAllDigits(line.substr(1, 4))) {
      fault("年が書かれていません");
      continue;
    }
    const int year = (line[1] - '0') * 1000 + (line[2] - '0') * 100 + (line[3] - '0') * 10 + (line[4] - '0');
    if (year < kFirstStoreYear || year > lastYear) {
      // Short enough for the message window's width, the year as written.
      fault(std::string(line.substr(1, 4)) + "年は" + std::to_string(kFirstStoreYear) + "～" + std::to_string(lastYear) +
            "年の範囲外です");
      continue;
    }
    // A year listed again would stand twice in the year boxes.
    if (const auto [first, added] = lineOfYear.emplace(year, i + 1); !added) {
      // emplace keeps the entry already there, so a third line with the same year also names the
      // first one.
      fault(std::string(line.substr(1, 4)) + "年は" + std::to_string(first->second) + "行目にもあります");
      continue;
    }
    list.years.push_back(year);
  }
  return list;
}

YearList ReadStoreYearList() { return ReadYearList(JraDataDir, TodayYear + 1); }

std::vector<std::string> YearBoxItems(const YearList& list) {
  std::vector<std::string> items;
  for (const int year : list.years) items.push_back(" " + std::to_string(year) + "年 ");
  return items;
}

void TellYearListFaults(const YearList& list, const std::string& use) {
  if (list.failure) ShowFileFault(*list.failure);
  if (!list.faults.empty())
    ShowMessage(LineFaultMessage({"年度の一覧に、年として使えない行があります。", use}, list.faults));
}

}  // namespace tavrin
