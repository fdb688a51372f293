/*
 * Shows import stamps as dates, fills the lists of a date picker, checks the chosen date and
 * stores a changed stamp. The day list and the check both take the length of a month from
 * StampMonthDays, so they agree on which days exist.
 */
#include "store/import_stamps.h"

#include "core/settings_file.h"
#include "sys/text.h"

namespace tavrin {
namespace {

constexpr int kFirstStampYear = 1986;

// "nn" followed by unit, n below 10 with a leading "0".
std::string TwoDigitItem(int n, const char* unit) {
  return std::string(n < 10 ? "0" : "") + std::to_string(n) + unit;
}

// The number of the digits date[pos, pos + n); -1 when they are not all digits.
int DigitsAt(const std::string& date, size_t pos, size_t n) {
  if (date.size() < pos + n) return -1;
  const std::string part = date.substr(pos, n);
  return sys::IsAllDigits(part) ? std::stoi(part) : -1;
}

}  // namespace

std::string FormatStampDate(const std::string& stamp) {
  // A position past the end gives an empty part where substr would throw: "2004" becomes "2004//".
  auto part = [&stamp](size_t pos, size_t n) { return pos < stamp.size() ? stamp.substr(pos, n) : ""; };
  return part(0, 4) + "/" + part(4, 2) + "/" + part(6, 2);
}

int StampMonthDays(int year, int month) {
  switch (month) {
    case 1: case 3: case 5: case 7: case 8: case 10: case 12:
      return 31;
    case 4: case 6: case 9: case 11:
      return 30;
    case 2:
      // 2000 and 2004 give 29, 1900 and 2003 give 28.
      return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0 ? 29 : 28;
    default:
      return 0;
  }
}

std::vector<std::string> StampYearItems(int thisYear) {
  std::vector<std::string> items{"0000年"};
  for (int y = kFirstStampYear; y <= thisYear; ++y) items.push_back(std::to_string(y) + "年");
  return items;
}

std::vector<std::string> StampMonthItems() {
  std::vector<std::string> items;
  for (int m = 0; m <= 12; ++m) items.push_back(TwoDigitItem(m, "月"));
  return items;
}

std::vector<std::string> StampDayItems(int year, int month) {
  std::vector<std::string> items;
  for (int d = 0; d <= StampMonthDays(year, month); ++d) items.push_back(TwoDigitItem(d, "日"));
  return items;
}

bool IsStampChoice(const std::string& date) {
  if (date.size() != 8) return false;
  if (date == "00000000") return true;
  const int year = DigitsAt(date, 0, 4), month = DigitsAt(date, 4, 2), day = DigitsAt(date, 6, 2);
  // No separate test of the month is needed: one outside 1..12, or the -1 of a part that is not
  // digits, has 0 days, so no day fits. 20230229 fails because 29 is more than 28.
  return year >= 1 && day >= 1 && day <= StampMonthDays(year, month);
}

bool ChangeImportStamp(ImportSpec spec, const std::string& stamp) {
  // Set before the save, so that the settings written include the new stamp.
  ImportStamp[spec] = stamp;
  if (SaveIniFile()) return true;
  ReportIniWriteFailure();
  return false;
}

void ResetImportStampsGlobals() {
  HidukeInStamp.clear();
  ShuuseiChanged = false;
}

}  // namespace tavrin
