// The texts of the trainer window's two panels, made from one trainer record
// (CH) of the store: profile, recent graded wins, career counts and rates,
// and the counts of this year and last year in total and per racecourse.
// Every text comes from its own field: a field that is missing (a short
// record) or not what its layout says (a count or date that is no number)
// leaves its text blank.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "store/store_faults.h"

namespace tavrin {

// Variants of the counts: 0 all races, 1 flat, 2 jump.
struct ChouPaneTexts {
  std::string Name, Reading, Age, Birth;
  std::string IntaiNen;  // year of the licence revocation; empty while licensed
  std::string Shozoku, Menkyo;
  std::array<std::string, 3> JushouHiduke, JushouText;
  std::array<std::string, 3> ZenText;
  std::array<std::array<std::string, 3>, 3> ZenRate;  // [variant][win, top two, top three]
  std::string KonHeader, SakuHeader;
  std::array<std::string, 3> KonTotal, SakuTotal;
  std::array<std::array<std::string, 10>, 3> KonVenue, SakuVenue;  // display order
};

// The reference date of a record (yyyymmdd): its creation date, or 31
// December of its this-year block when the record was made in a later year;
// empty when the creation date is not a real date.
std::string ChouReferenceDate(std::string_view rec);

// The texts of a trainer record (3862 bytes, or fewer when cut short).
ChouPaneTexts MakeChouPaneTexts(std::string_view rec);

// Loads texts from the trainer record of code as of asOf (yyyymmdd).
// Nothing for an empty code. Without a record shows
// "この調教師のデータは、登録されていません。", empties code and keeps the
// texts; a damaged trainer file or one that cannot be read is noted in
// faults instead of the message, and does the same. UIReady is clear while
// it reads.
void ReadChou(std::string& code, const std::string& asOf, ChouPaneTexts& texts, StoreFaults& faults);

}  // namespace tavrin
