// The 競馬道OnLine predicted-odds files: J31 (with J32 beside it) of the
// newer archives, version 3, and the older J file named by its date alone,
// version 2; the version is the second character of the file name. One
// record per race; positions are 1-based, as record.h reads.
#pragma once

#include <string>
#include <string_view>

#include "store/kol_layouts.h"
#include "store/record_layout.h"

namespace tavrin {

namespace KolJ31 {
using enum FieldKind;
inline constexpr int kLength = 1504;
// The race key every KOL record starts with; J32 records start alike.
inline constexpr Field Place = KOL::JouCD;  // KOL place code
inline constexpr Field RaceNum = KOL::RaceNum;
inline constexpr Field Date = KOL::Date;  // yyyymmdd
// Day-before flag ("1": the odds of the day before at the following hhmm).
inline constexpr Field ZenjitsuFlag3{106, 1, kDigits};  // version 3
inline constexpr Field ZenjitsuTime3{107, 4, kDigits};
inline constexpr Field ZenjitsuFlag2{105, 1, kDigits};  // older files
inline constexpr Field ZenjitsuTime2{106, 4, kDigits};
inline constexpr Field Tosu3{111, 2, kDigits};  // runners of the race, version 3
inline constexpr Field Tosu2{110, 2, kDigits};  // older files
// Values in tenths; a first "/" not sold, "*" a capped value, "-" or
// blanks no odds.
inline constexpr RepeatedField TanOdds{162, 5, 18, 5, kDigits};       // by horse number
inline constexpr RepeatedField WakurenOdds{252, 5, 36, 5, kDigits};   // by WakurenIndex
inline constexpr RepeatedField UmarenOdds{432, 7, 153, 7, kDigits};   // by UmarenIndex
}  // namespace KolJ31

namespace KolJ32 {
using enum FieldKind;
inline constexpr int kLength = 9043;
inline constexpr RepeatedField UmatanOdds{1800, 5, 306, 5, kDigits};      // by UmatanIndex
inline constexpr RepeatedField SanrenpukuOdds{3330, 7, 816, 7, kDigits};  // by SanrenpukuIndex
}  // namespace KolJ32

// A horse's five-character win value as raw odds (four digits in tenths;
// "----" without odds; "9999" from 1000.0 on, which does not fit) and as
// shown (" 5.3", " 123", "50～" for a capped value, "----"). Five blanks
// read as "00000".
struct KolWinOdds {
  std::string raw;
  std::string shown;
};
KolWinOdds ReadKolWinOdds(std::string_view field);

// True when the J31 or J32 record (its key at least) is of the race on date
// (yyyymmdd) at racecourse jyoCD with race number raceNum ("01".."12"): its
// place code is read as a racecourse code.
bool IsKolOddsRecordOf(std::string_view rec, std::string_view date, std::string_view jyoCD,
                       std::string_view raceNum);

}  // namespace tavrin
