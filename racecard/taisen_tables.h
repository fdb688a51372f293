// The head-to-head tables of the open race card: for every pair of runners
// the meetings found among their last five runs and who finished ahead.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "racecard/race_card_state.h"
#include "store/store_faults.h"

namespace tavrin {

// One meeting of a runner with an opponent, found in one of its past races.
struct TaisenMeeting {
  std::string Key;       // [16] race key
  std::string RaceName;  // [20] abbreviated race name
  std::string Class;     // [6] long class label
  std::int32_t Own = 0;  // the runner's position (arrival order first)
  std::int32_t Opp = 0;  // the opponent's position (arrival order first)
};

template <typename T>
using PairTable = std::array<std::array<T, kMaxCardRows + 1>, kMaxCardRows + 1>;

// [j][a] over the card's runner numbers. A pair's meetings are kept under the
// runner from whose past races they were found first.
inline PairTable<std::vector<TaisenMeeting>> TaisenMeetings;
inline PairTable<std::uint8_t> TaisenWin{};   // meetings where j finished ahead of a or level
inline PairTable<std::uint8_t> TaisenLose{};  // meetings where a finished ahead of j or level

// Rebuilds the tables from the past-run tables of the card; pump is called
// once per past race examined. A past race that a damaged store file
// touches gives no meeting; what was met comes back, for the window to tell.
StoreFaults BuildTaisenTables(void (*pump)() = nullptr);

// The mark and balance of a pair's cell: " " without a decided meeting,
// else "◎", "○", "□", "△" or "×" followed by wins-losses.
std::string TaisenCellText(std::int32_t wins, std::int32_t losses);

}  // namespace tavrin
