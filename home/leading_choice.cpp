/*
 * Turns the selection in a year box into the arguments of the leading computation, and supplies
 * the texts that go with it. A choice is an index into the items LeadingYearItems built: 0 or less
 * means the career, anything above it a year read back out of the item's text. The item format and
 * the two functions that cut the year from it must therefore change together.
 */
#include "home/leading_choice.h"

#include <algorithm>
#include <cstdlib>

#include "core/dates.h"
#include "sys/fs.h"

namespace tavrin {
namespace {

const std::string kCareer = " 生涯成績 ";

// The year a career leading reads: this year's file, or last year's when
// this year's is missing.
std::int32_t CareerYear(LeadingKind kind) {
  // Only this year's file is looked for; last year is returned without a check that its file
  // exists.
  return sys::FileExists(LeadingFilePath(kind, TodayYear)) ? TodayYear : TodayYear - 1;
}

}  // namespace

std::vector<std::string> LeadingYearItems(LeadingKind kind) {
  std::vector<std::string> items = {kCareer};
  for (std::int32_t y : LeadingYears(kind, TodayYear)) items.push_back(" " + std::to_string(y) + "年度 ");
  return items;
}

LeadingTable ComputeLeadingChoice(LeadingKind kind, int choice, const std::vector<std::string>& items) {
  const bool career = choice <= 0;
  // The year sits behind one leading blank: " 2024年度 " gives "2024". A choice above 0 must be a
  // valid index of items, as it is not checked here.
  const std::int32_t year = career ? CareerYear(kind) : std::atoi(items[static_cast<std::size_t>(choice)].substr(1, 4).c_str());
  return ComputeLeading(kind, career, year, TodayStr);
}

std::string LeadingChoiceAsOf(int choice, const std::vector<std::string>& items) {
  return choice <= 0 ? TodayStr : items[static_cast<std::size_t>(choice)].substr(1, 4) + "0101";
}

std::string LeadingTitle(LeadingKind kind, std::int32_t region) {
  static const char* const kJockey[] = {"中央競馬･全国リーディングジョッキー", "中央競馬･関西リーディングジョッキー",
                                        "中央競馬･関東リーディングジョッキー"};
  static const char* const kTrainer[] = {"中央競馬･全国リーディングトレーナー", "中央競馬･関西リーディングトレーナー",
                                         "中央競馬･関東リーディングトレーナー"};
  // Clamping keeps the index inside the three titles: region 0 gives the first, 7 the third.
  const std::int32_t r = std::clamp(region, 1, 3);
  return (kind == LeadingKind::kKishu ? kJockey : kTrainer)[r - 1];
}

std::vector<std::string> LeadingCutMessage(LeadingKind kind) {
  const std::string person = kind == LeadingKind::kKishu ? "騎手" : "調教師";
  return {person + "が" + std::to_string(kLeadingLimit) + "人を超えるため、",
          "最初の" + std::to_string(kLeadingLimit) + "人でランキングしています。"};
}

}  // namespace tavrin
