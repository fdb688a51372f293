// The small store the readers' fuzz driver damages: two race days of 中山
// (two final races each, the same four horses and a jockey who rides in all
// four), the horses', a breeding horse's and the jockey's records, the win
// odds of the last day, written through the program's own writer and
// settled, so that the store's catalogue knows every file; and a watch file
// of one of the horses.
#pragma once

#include <string>

namespace tavrin::fuzz {

inline constexpr char kFirstDay[] = "20241201";
inline constexpr char kLastDay[] = "20241208";
inline constexpr char kToday[] = "20241210";
inline constexpr char kJockey[] = "01234";
inline constexpr char kOtherJockey[] = "05678";
inline constexpr char kSire[] = "1100000223";
// Horses 1 and 2 carry the jockey; 3 and 4 run beside them.
inline constexpr const char* const kHorse[5] = {"", "2021100011", "2021100012", "2021100013", "2021100014"};
// The name every horse of the store bears.
inline constexpr char kHorseName[] = "テスト";

// 中山 race n (1 or 2) of date.
std::string RaceKeyOf(const std::string& date, int n);

// The horse record of horse n (1..4).
std::string HorseRecordOf(int n);

// The record of the breeding horse kSire.
std::string SireRecord();

// Makes the store under JraDataDir (an empty folder) and the watch file
// under YosouDir, and sets the day (TodayStr) and the first day of the
// person indexes. False, saying why on stderr, when the writer failed.
bool MakeFuzzStore();

}  // namespace tavrin::fuzz
