// The periods of a results explorer's period list, which its rankings show
// too: the items of the list, which run dates an item covers and the first
// race day to scan for it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tavrin {

struct KishuPeriod {
  std::string After;      // runs dated after this (yyyymmdd, "yyyy0000" for a whole year)
  std::string Last;       // and not after this ("99999999": no limit)
  std::string ScanStart;  // the first race day of the period
};

// The period of item index of the list on today (yyyymmdd). retiredYear is
// the retirement year of a retired home jockey or trainer, empty for any
// other. The relative periods of whole years back start on the same day of
// that year, or on the nearest day that exists (28 February for 29
// February).
KishuPeriod KishuPeriodOf(int index, const std::string& retiredYear, const std::string& today);

// The items of a person explorer's list: "最近４週", then, for one still
// licensed, the recent periods and this year and last year ("最近１年" ..
// "昨年度"), then the whole years ("2022年度") from the year before last
// (a retired person: the retirement year) down to firstYear (none when 0).
std::vector<std::string> PersonKikanItems(bool retired, std::int32_t retireYear, std::int32_t firstYear,
                                          std::int32_t thisYear);

// The items of the progeny explorer's list: the six fixed periods, then
// this year - 2 down to oldestYear (none when oldestYear is 0).
std::vector<std::string> ShubobaKikanItems(std::int32_t thisYear, std::int32_t oldestYear);

}  // namespace tavrin
