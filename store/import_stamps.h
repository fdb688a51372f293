// The import stamps as the user sees and changes them: the date shown for a
// stamp, the lists of the date picker and the dates it accepts, and the
// write of a changed stamp. The windows are in
// store/windows/import_stamps_form.h and store/windows/stamp_date_form.h.
#pragma once

#include <string>
#include <vector>

#include "core/settings.h"

namespace tavrin {

// The stamp handed to the date picker and back: yyyymmddhhnnss, the stamp
// to start from, then the one chosen.
inline std::string HidukeInStamp;
// A stamp was changed while the stamps window is up.
inline bool ShuuseiChanged = false;

// "yyyy/mm/dd" from the first 8 characters of a stamp (as far as it reaches).
std::string FormatStampDate(const std::string& stamp);

// The number of days of month in year (February 29 in Gregorian leap
// years); 0 for a month outside 1..12.
int StampMonthDays(int year, int month);

// The picker's lists: "0000年", then "1986年" .. "<thisYear>年"; "00月" ..
// "12月"; "00日", then "01日" .. the last day of month in year (none for a
// month outside 1..12).
std::vector<std::string> StampYearItems(int thisYear);
std::vector<std::string> StampMonthItems();
std::vector<std::string> StampDayItems(int year, int month);

// True for a date yyyymmdd the picker accepts: "00000000" (fetch from the
// beginning) or a real date of a year from 1 on.
bool IsStampChoice(const std::string& date);

// Sets spec's stamp and writes the settings file at once; a failed write is
// reported to the user (the stamp stays changed in memory). False then.
bool ChangeImportStamp(ImportSpec spec, const std::string& stamp);

void ResetImportStampsGlobals();

}  // namespace tavrin
