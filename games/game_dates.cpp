/*
 * Builds the month and day items of the period dialog and joins chosen items back into a date. One
 * full-width digit and two half-width digits both take two bytes in Shift-JIS, which is why
 * KikanDate can cut the number from the same place in each item.
 */
#include "games/game_dates.h"

#include "core/text_routines.h"

namespace tavrin {

std::vector<std::string> KikanMonthItems() {
  std::vector<std::string> items;
  for (int m = 1; m <= 12; ++m) items.push_back((m < 10 ? ToZenkaku(std::to_string(m)) : std::to_string(m)) + "月");
  return items;
}

std::int32_t KikanMonthDays(std::int32_t monthIndex) {
  switch (monthIndex + 1) {
    case 2: return 29;
    case 4: case 6: case 9: case 11: return 30;
    default: return 31;
  }
}

std::vector<std::string> KikanDayItems(std::int32_t days) {
  std::vector<std::string> items;
  for (int d = 1; d <= days; ++d) items.push_back((d < 10 ? ToZenkaku(std::to_string(d)) : std::to_string(d)) + "日");
  return items;
}

std::string KikanDate(const std::string& yearItem, const std::string& monthItem, const std::string& dayItem) {
  // For example "2002年", "５月" and "12日" make "20020512".
  return yearItem.substr(0, 4) + ZenDigitToCode(monthItem.substr(0, 2)) + ZenDigitToCode(dayItem.substr(0, 2));
}

std::string GameKikanText(const std::string& start, const std::string& end) {
  if (start == "00000000") return kKikanHint;
  const auto date = [](const std::string& d) {
    return d.substr(0, 4) + "年" + d.substr(4, 2) + "月" + d.substr(6, 2) + "日";
  };
  return date(start) + "～" + date(end);
}

}  // namespace tavrin
