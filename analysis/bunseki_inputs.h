// What the analysis dialogs offer and take, apart from their windows: the
// date dialog's year and day items, a bound of the range dialog as its edit
// holds it, and the name a picked jockey or trainer is shown by.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "store/year_list.h"
#include "store/store_faults.h"

namespace tavrin {

// The items of the date dialog's year box: this year down to the oldest
// year of the store's year list, each written "2026年"; this year alone
// without a year before it.
std::vector<std::string> BHidukeYearItems(const YearList& years, int thisYear);
// The items of its day box for a year and month: "１日" .. as many as the
// month has (29 February only in leap years).
std::vector<std::string> BHidukeDayItems(int year, int month);

// A bound as the range dialog's edit holds it, in tenths: the decimal
// number at the start of text (point as decimal sign) times ten, rounded
// half up and truncated toward zero; 0 for an empty or non-numeric text.
std::int32_t BunsekiBoundTenths(const std::string& text);

// The short name of the jockey (kishu, KS) or trainer (CH) code as of the
// day today (yyyymmdd): "（不明）" without a readable record (a damaged
// file noted in faults).
std::string BunsekiPersonShortName(const std::string& code, bool kishu, const std::string& today,
                                   StoreFaults& faults);

}  // namespace tavrin
