/*
 * Builds the year and day lists, turns a typed bound into whole tenths and looks up a person's
 * short name. The functions share no state and may be called in any order. BHidukeDayItems takes
 * its length from DaysOfMonth, and only the name lookup goes to the store, passing the caller's
 * faults along.
 */
#include "analysis/bunseki_inputs.h"

#include <algorithm>

#include "core/text_routines.h"
#include "store/finders.h"
#include "store/layouts_master.h"
#include "store/record.h"

namespace tavrin {
namespace {

int DaysOfMonth(int year, int month) {
  // 1900 gives 28 and 2000 gives 29; a month outside 1 to 12 falls through to 31.
  if (month == 2) return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0 ? 29 : 28;
  if (month == 4 || month == 6 || month == 9 || month == 11) return 30;
  return 31;
}

}  // namespace

std::vector<std::string> BHidukeYearItems(const YearList& years, int thisYear) {
  // Starting from this year keeps later years in the list out. Gaps are filled: 2020 and 2023 with
  // this year 2024 give all five years.
  int oldest = thisYear;
  for (const int year : years.years) oldest = std::min(oldest, year);
  std::vector<std::string> items;
  for (int y = thisYear; y >= oldest; --y) items.push_back(std::to_string(y) + "年");
  return items;
}

std::vector<std::string> BHidukeDayItems(int year, int month) {
  std::vector<std::string> items;
  for (int d = 1; d <= DaysOfMonth(year, month); ++d) items.push_back(ZenkakuBelow10(d) + "日");
  return items;
}

std::int32_t BunsekiBoundTenths(const std::string& text) {
  // Read in decimal, so that 2.95 gives 30 as written, not the 29 of a
  // binary fraction just below it. Digits past the thousandths cannot move
  // the result.
  size_t i = 0;
  const bool negative = i < text.size() && text[i] == '-';
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  auto digit = [&text](size_t at) { return at < text.size() && text[at] >= '0' && text[at] <= '9'; };
  std::int64_t thousandths = 0;
  bool digits = false;
  for (; digit(i); ++i, digits = true) {
    thousandths = thousandths * 10 + (text[i] - '0');
    // The cap keeps the result within 32 bits: 100000000 becomes 1000000000 tenths, and a larger
    // whole part gives 0.
    if (thousandths > 100000000) return 0;
  }
  thousandths *= 1000;
  if (i < text.size() && text[i] == '.') {
    ++i;
    for (std::int64_t scale = 100; scale > 0 && digit(i); ++i, scale /= 10, digits = true)
      thousandths += (text[i] - '0') * scale;
  }
  if (!digits) return 0;
  // Ten times the number, plus 0.5, truncated toward zero.
  return static_cast<std::int32_t>(((negative ? -thousandths : thousandths) + 50) / 100);
}

std::string BunsekiPersonShortName(const std::string& code, bool kishu, const std::string& today,
                                   StoreFaults& faults) {
  std::string path, rec;
  const std::int32_t at = kishu ? FindKSRecord(today, code, path, faults) : FindCHRecord(today, code, path, faults);
  if (ReadStoredRecord(path, at, kishu ? KS::kLength : CH::kLength, rec, faults) != ReadResult::kFound)
    return "（不明）";
  return std::string(FieldText(rec, kishu ? KS::KisyuRyakusyo : CH::ChokyosiRyakusyo));
}

}  // namespace tavrin
