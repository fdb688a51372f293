/*
 * Turns an item of the period list into date bounds compared as yyyymmdd text, After being
 * exclusive and Last inclusive.
 */
#include "explorers/kishu_ranking_periods.h"

#include "core/dates.h"
#include "core/text_routines.h"

namespace tavrin {
namespace {

// The whole year y: up to today in this year.
KishuPeriod Year(int y, const std::string& today) {
  const std::string year = std::to_string(y);
  // "20240000" sorts just before "20240101", so New Year's Day is included.
  return {year + "0000", year == today.substr(0, 4) ? today : year + "1231", year + "0101"};
}

KishuPeriod Recent(const std::string& today, int days) {
  const std::string after = DateMinusDays(today, days);
  return {after, "99999999", DatePlusDays(after, 1)};
}

}  // namespace

KishuPeriod KishuPeriodOf(int index, const std::string& retiredYear, const std::string& today) {
  const int thisYear = ValInt(today.substr(0, 4));
  if (!retiredYear.empty()) {
    // Item 1 is the retirement year itself: for 2015, item 3 is 2013.
    if (index >= 1 && index <= 99) return Year(ValInt(retiredYear) - (index - 1), today);
    return Recent(today, 8);
  }
  if (index == 0) return Recent(today, 28);
  if (index >= 1 && index <= 3) {
    const std::string after = SameDayYearsBefore(today, index);
    return {after, "99999999", DatePlusDays(after, 1)};
  }
  if (index == 4) return {std::to_string(thisYear) + "0000", today, std::to_string(thisYear) + "0101"};
  // Item 5 is last year: in 2024, item 6 gives 2022.
  if (index >= 5 && index <= 99) return Year(thisYear - (index - 4), today);
  return Recent(today, 8);
}

}  // namespace tavrin
