// The dates the game's dialogs offer: the month and day items of the period
// dialog and the date they make.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tavrin {

// "１月" .. "９月", "10月", "11月", "12月".
std::vector<std::string> KikanMonthItems();
// The days the period dialog offers for the month at 0-based position
// monthIndex: 29 for February, 30 for April, June, September and November,
// 31 otherwise (the year is not looked at; the date is checked on "決定").
std::int32_t KikanMonthDays(std::int32_t monthIndex);
// "１日" .. "９日", "10日" .. up to days.
std::vector<std::string> KikanDayItems(std::int32_t days);
// What the page shows of a game without a scoring period.
inline constexpr const char* kKikanHint = "（右の設定ボタンで設定できます）";
// The period start..end (yyyymmdd) as the page shows it
// ("2002年05月05日～2002年06月30日"); the hint without a start.
std::string GameKikanText(const std::string& start, const std::string& end);

// yyyymmdd from the chosen items: the year item's first four characters,
// the month's and the day's first two characters as two digits.
std::string KikanDate(const std::string& yearItem, const std::string& monthItem, const std::string& dayItem);

}  // namespace tavrin
