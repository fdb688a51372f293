// The periods of the jockey results explorer's period list, which the
// trainers-for-jockey ranking shows too: which ride dates an item covers and
// the first race day to scan for it.
#pragma once

#include <string>

namespace tavrin {

struct KishuPeriod {
  std::string After;      // rides dated after this (yyyymmdd, "yyyy0000" for a whole year)
  std::string Last;       // and not after this ("99999999": no limit)
  std::string ScanStart;  // the first race day of the period
};

// The period of item index of the list on today (yyyymmdd). retiredYear is
// the retirement year of a retired home jockey, empty for any other. The
// relative periods of whole years back start on the same day of that year,
// or on the nearest day that exists (28 February for 29 February).
KishuPeriod KishuPeriodOf(int index, const std::string& retiredYear, const std::string& today);

}  // namespace tavrin
