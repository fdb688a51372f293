// The jockey results explorer's data: the rides of a period, newest first,
// the trainers who engaged the jockey, the selection and view state, the
// periods it offers and the collection from the jockey's race index.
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

inline constexpr std::int32_t kKishu2MaxRides = 3000;
// The last bottom position of a full page.
inline constexpr std::int32_t kKishu2LastPos = kKishu2MaxRides - 9;

struct Kishu2TallyEntry {
  std::string ChouCode;  // [5]; entry 0 empty: all trainers
  std::string ChouName;  // [8]
  std::int32_t Kijou = 0;
};

// Rides 1..Kishu2RideCount (index 0 unused).
inline std::vector<Kishu2Ride> Kishu2Rides(kKishu2MaxRides + 1);
inline std::int32_t Kishu2RideCount = 0;
// Entries 1..Kishu2TallyCount, most rides first after a collection.
inline std::vector<Kishu2TallyEntry> Kishu2Tally(kKishu2MaxRides + 1);
inline std::int32_t Kishu2TallyCount = 0;

// Selection: item indexes of the boxes, course mode 1 総 2 平 3 障,
// breakdown 1 普 2 場 3 距.
inline std::uint8_t Kishu2Kikan = 0;
inline std::int32_t Kishu2ChouIndex = 0;
inline std::uint8_t Kishu2Jyo = 0;
inline std::uint8_t Kishu2Course = 1;
inline std::uint8_t Kishu2CourseIndex = 0;
inline std::uint8_t Kishu2Kyori = 0;
inline std::uint8_t Kishu2Chakudo = 1;

// View: the ride in the bottom row (from 1), the lit row (0..9, -1 none).
inline std::int32_t Kishu2Pos = 1;
inline std::int32_t Kishu2Hover = -1;
inline std::array<ui::TColor, 10> Kishu2RowColor{};
inline std::array<ui::TColor, 10> Kishu2HeadColor{};
inline std::int32_t Kishu2MouseX = 0, Kishu2MouseY = 0;

// The items of the period box; hatsuText is the first-ride label
// ("初騎乗　2015..."), thisYear the current year.
std::vector<std::string> Kishu2KikanItems(bool retired, std::int32_t retireYear, const std::string& hatsuText,
                                          std::int32_t thisYear);

// Ride i from race raceKey of jockey code; false (ride i left absent) when
// the race, the runner day file or the jockey's runner record is missing or
// not usable.
bool LoadKishu2Ride(std::int32_t i, const std::string& raceKey, const std::string& code);

// The rides of code in period, newest first, at most 3000, and the trainer
// tally ordered by rides; pump runs before every index entry and every
// ride. newest and oldest are the period's dates found in the index
// (empty when none), dropped rides included. An index file that cannot be
// read or is damaged gives no rides; the result says which.
IndexCollection CollectKishu2Rides(const std::string& code, const KishuPeriod& period,
                                   const std::function<void()>& pump, std::string& newest, std::string& oldest);

// Every ride absent, counts 0, view state back to the newest page.
void ClearKishu2Rides();

// The ride shown in row r (0 the bottom row) under the selected trainer;
// 0 when the row has none.
std::int32_t Kishu2RowRide(int r);
// The selected trainer's code; empty for all trainers.
std::string Kishu2SelectedChou();

}  // namespace tavrin
