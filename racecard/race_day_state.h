// The loaded race day's kind and its per-venue and per-race tables, as the
// main window clears them when it is created. Venues are 1..4 in display
// order, races 1..36 by index; element 0 of each dimension is unused. A
// special-registration week of three race days can bring every race of its
// days: 36 races hold three days of twelve at one racecourse.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tavrin {

inline constexpr int kMaxVenues = 4;
inline constexpr int kMaxVenueRaces = 36;
inline constexpr int kMaxRunners = 18;

template <class T>
using VenueTable = std::array<T, kMaxVenues + 1>;
template <class T>
using VenueRaceTable = std::array<std::array<T, kMaxVenueRaces + 1>, kMaxVenues + 1>;

template <class T>
using VenueRaceHorseTable =
    std::array<std::array<std::array<T, kMaxRunners + 1>, kMaxVenueRaces + 1>, kMaxVenues + 1>;

// True when venue and race index lie inside the per-race tables (the day's
// own counts are not checked).
inline bool InDayTables(std::int32_t venue, std::int32_t race) {
  return venue >= 1 && venue <= kMaxVenues && race >= 1 && race <= kMaxVenueRaces;
}

// The record of length bytes at offset of a day's text; empty when it does
// not lie wholly inside text (offset -1 included).
inline std::string_view DayRecord(const std::string& text, std::int32_t offset, std::size_t length) {
  if (offset < 0 || static_cast<std::size_t>(offset) + length > text.size()) return {};
  return std::string_view(text).substr(static_cast<std::size_t>(offset), length);
}

// The day, yyyymmdd, set by the caller before LoadWeekRaces.
inline std::string CardHiduke;
// The kind of the loaded day (CardKind).
enum : std::uint8_t {
  kCardNone = 0,      // none loaded, or the card cleared
  kCardRegular = 1,   // a regular race day
  kCardExpected = 3,  // a special-registration week with its expected runners
};
inline std::uint8_t CardKind = kCardNone;
// 1 when the chosen list line carried the mark 前 (kept in the history only).
inline std::uint8_t CardZenjitsu = 0;

// The kept race records of the day (RA), or the kept special-registration
// records (TK), appended whole in file order.
inline std::string DayRAText;
inline std::uint8_t KaisaiCount = 0;             // venues, 0..4
inline VenueTable<std::string> KaisaiJyoCD;      // racecourse code of each venue
inline VenueTable<std::uint8_t> KaisaiRaceCount{};  // races of each venue
inline VenueTable<std::uint8_t> KaisaiDefRace{};    // default race of each venue
inline VenueTable<std::uint8_t> KaisaiBaba{};       // going per venue, 1 良 .. 4 不良

inline VenueRaceTable<std::int32_t> RAOffsetTbl{};       // race record offset in the day's text
inline VenueRaceTable<std::int32_t> HassouHourTbl{};     // post time
inline VenueRaceTable<std::int32_t> HassouMinTbl{};
inline VenueRaceTable<std::int32_t> MaeHassouHourTbl{};  // post time before a change
inline VenueRaceTable<std::int32_t> MaeHassouMinTbl{};
inline VenueRaceTable<std::uint8_t> UMFetchedTbl{};      // 1: the runners' horse records are read
inline VenueRaceTable<std::string> RaceLabelTbl;         // "11R" + short name, for the one-day prediction

// The kept runner records (SE) of a regular day, appended whole in file order.
inline std::string DaySEText;
// Offset of each runner's record in DaySEText by venue, race and horse number
// (or name order while numbers are not drawn); -1 for every runner of a race
// whose runners were not all found.
inline VenueRaceHorseTable<std::int32_t> SEOffsetTbl{};
// Special-registration week: the expected runners, 18 names of 36 bytes per
// race, as TKSoutei.dat holds them.
inline std::string TKSouteiText;
// Horse records of the day's runners read so far, appended whole.
inline std::string CardUMText;
inline std::int32_t CardUMLen = 0;

// Venue (1..KaisaiCount) and race (index 1..count) chosen; 0 = not chosen.
inline std::int32_t SelKeibajou = 0;
inline std::int32_t SelRace = 0;

void ResetRaceDayState();

}  // namespace tavrin
