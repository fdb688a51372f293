// The progeny explorer's data: the runs of one sire's or broodmare's
// offspring over a chosen period, newest first, the periods it offers and
// the selection and view state.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "explorers/windows/index_collection.h"
#include "explorers/kishu_ranking_periods.h"
#include "explorers/results_ride.h"
#include "ui/graphics.h"

namespace tavrin {

inline constexpr std::int32_t kShubobaMaxRows = 3000;
// The last bottom row of a full page.
inline constexpr std::int32_t kShubobaLastTop = kShubobaMaxRows - 9;

// The breeding horse shown: kind "1" sire, "2" broodmare; name (36 bytes),
// breeding number (10) and its own horse id ("0000000000" when unknown).
inline std::string ShubobaKind = "1";
inline std::string ShubobaName;
inline std::string ShubobaCode;
inline std::string ShubobaKettou = "0000000000";

// Selection: item indexes of the period and filter boxes; breakdown of the
// middle lines 1 distance, 2 other.
inline std::uint8_t ShubobaKikan = 0;
inline std::uint8_t ShubobaKeibajou = 0;
inline std::uint8_t ShubobaCourse = 0;
inline std::uint8_t ShubobaKyori = 0;
inline std::uint8_t ShubobaStatMode = 1;

// Rows 1..ShubobaRowCount (index 0 unused); the row in the bottom slot
// (from 1); the slot under the mouse (0..9, -1 none).
inline std::vector<Kishu2Ride> ShubobaRows(kShubobaMaxRows + 1);
inline std::int32_t ShubobaRowCount = 0;
inline std::int32_t ShubobaTop = 1;
inline std::int32_t ShubobaHover = -1;
inline std::array<ui::TColor, 10> ShubobaRowColor{};
inline std::array<ui::TColor, 10> ShubobaBoxColor{};
inline std::int32_t ShubobaMouseX = 0, ShubobaMouseY = 0;

// The items of the period box: the six fixed periods, then this year - 2
// down to oldestYear (none when oldestYear is 0).
std::vector<std::string> ShubobaKikanItems(std::int32_t thisYear, std::int32_t oldestYear);

// The oldest year of the store: characters 2-5 of the last line of
// Seireki.dat in the data folder; 0 when the file is missing.
std::int32_t ShubobaOldestYear();

// Row n from the index entry (race key, horse number, the occurrence-th
// offspring of a numberless entry); false (row n left absent) when the run
// cannot be shown.
bool LoadShubobaRow(std::int32_t n, const std::string& raceKey, const std::string& umaban, std::int32_t occurrence);

// The rows of the shown horse's offspring in period, newest first, at most
// 3000; pump runs before every index entry and every row. newest and
// oldest are the dates of the entries inside the period (empty when none).
// An index file that cannot be read or is damaged gives no rows; the result
// says which.
IndexCollection CollectShubobaRows(const KishuPeriod& period, const std::function<void()>& pump,
                                   std::string& newest, std::string& oldest);

// Every row absent, count 0, view back to the newest page.
void ClearShubobaRows();

// What the breeding record (HN) of a breeding horse gives the explorer.
struct ShubobaBreedingRecord {
  bool found = false;
  std::string kettou = "0000000000";  // its own horse id
  std::string birthYear, keiro;       // [4], coat-colour code [2]
  std::string sireCode, damCode;      // its parents' breeding numbers
};
// The record of the breeding horse of kind ("1" sire, "2" broodmare) and
// breeding number code; not found when the store has none.
ShubobaBreedingRecord ReadShubobaBreeding(const std::string& kind, const std::string& code);
// The record of the shown horse, read by ShowShuboba.
inline ShubobaBreedingRecord ShubobaBreeding;

}  // namespace tavrin
