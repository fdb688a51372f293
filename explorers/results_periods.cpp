/*
 * Translates a position in the period list into date bounds, and builds the lists those positions
 * refer to. The two sides are tied only by order: an item inserted in a list without the same
 * shift in KishuPeriodOf would select the wrong dates. Bounds are yyyymmdd texts, made to be
 * compared as strings.
 */
#include "explorers/results_periods.h"

#include "core/dates.h"
#include "core/text_routines.h"

namespace tavrin {
namespace {

// The whole year y: up to today in this year.
KishuPeriod Year(int y, const std::string& today) {
  // "20220000" sorts just before "20220101", so the exclusive lower bound still lets in 1 January.
  const std::string year = std::to_string(y);
  return {year + "0000", year == today.substr(0, 4) ? today : year + "1231", year + "0101"};
}

KishuPeriod Recent(const std::string& today, int days) {
  // The bound itself is excluded, hence the scan starts a day later: 28 days before 20240331 is
  // 20240303, and the scan starts at 20240304.
  const std::string after = DateMinusDays(today, days);
  return {after, "99999999", DatePlusDays(after, 1)};
}

}  // namespace

KishuPeriod KishuPeriodOf(int index, const std::string& retiredYear, const std::string& today) {
  const int thisYear = ValInt(today.substr(0, 4));
  if (!retiredYear.empty()) {
    // For a retired person item 1 is the retirement year, item 2 the year before it, and so on.
    if (index >= 1 && index <= 99) return Year(ValInt(retiredYear) - (index - 1), today);
    return Recent(today, 8);
  }
  if (index == 0) return Recent(today, 28);
  if (index >= 1 && index <= 3) {
    const std::string after = SameDayYearsBefore(today, index);
    return {after, "99999999", DatePlusDays(after, 1)};
  }
  if (index == 4) return {std::to_string(thisYear) + "0000", today, std::to_string(thisYear) + "0101"};
  // Item 5 is last year; in 2024 item 6 is 2022, the first of the numbered years in the list.
  if (index >= 5 && index <= 99) return Year(thisYear - (index - 4), today);
  return Recent(today, 8);
}

std::vector<std::string> PersonKikanItems(bool retired, std::int32_t retireYear, std::int32_t firstYear,
                                          std::int32_t thisYear) {
  std::vector<std::string> items{"最近４週"};
  std::int32_t from = retireYear;
  if (!retired) {
    items.insert(items.end(), {"最近１年", "最近２年", "最近３年", "今年度", "昨年度"});
    from = thisYear - 2;
  }
  // A firstYear of 0 means unknown and adds no years; without that test the loop would run on down
  // to year 0.
  for (std::int32_t y = from; firstYear > 0 && y >= firstYear; --y) items.push_back(std::to_string(y) + "年度");
  return items;
}

std::vector<std::string> ShubobaKikanItems(std::int32_t thisYear, std::int32_t oldestYear) {
  std::vector<std::string> items{"最近４週", "最近１年", "最近２年", "最近３年", "今年度", "昨年度"};
  // Six fixed items come first, so this year - 2 lands on index 6, as KishuPeriodOf expects when
  // retiredYear is empty.
  for (std::int32_t y = thisYear - 2; oldestYear > 0 && y >= oldestYear; --y) {
    items.push_back(std::to_string(y) + "年度");
  }
  return items;
}

}  // namespace tavrin
