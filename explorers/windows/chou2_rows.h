// The trainer results explorer's data: the runs of the trainer's horses in a
// period, newest first, the jockeys who rode them, the selection and view
// state, and the collection from the trainer's race index.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "explorers/windows/index_collection.h"
#include "explorers/windows/kishu2_paging.h"
#include "explorers/kishu_ranking_periods.h"
#include "explorers/results_ride.h"
#include "ui/graphics.h"

namespace tavrin {

inline constexpr std::int32_t kChou2MaxRows = 3000;
// The jockeys a tally holds; more riders than rows cannot occur.
inline constexpr std::int32_t kChou2MaxJockeys = kChou2MaxRows;

struct Chou2TallyEntry {
  std::string KishuCode;  // [5]; entry 0 empty: all jockeys
  std::string KishuName;  // [8]
  std::int32_t Count = 0;
};

// Rows 1..Chou2RowCount (index 0 unused).
inline std::vector<Kishu2Ride> Chou2Rows(kChou2MaxRows + 1);
inline std::int32_t Chou2RowCount = 0;
// Entries 1..Chou2KishuCount, most rides first after a collection.
inline std::vector<Chou2TallyEntry> Chou2Tally(kChou2MaxJockeys + 1);
inline std::int32_t Chou2KishuCount = 0;

// Selection: item indexes of the boxes, course kind 1 総 2 平 3 障,
// breakdown 1 普 2 場 3 距 4 間.
inline std::uint8_t Chou2Kikan = 0;
inline std::int32_t Chou2KishuSel = 0;
inline std::uint8_t Chou2Keibajou = 0;
inline std::uint8_t Chou2CourseKind = 1;
inline std::uint8_t Chou2Course = 0;
inline std::uint8_t Chou2Kyori = 0;
inline std::uint8_t Chou2ChakudoMode = 4;

// View: the row in the bottom slot (from 1), the lit slot (0..9, -1 none).
inline std::int32_t Chou2TopRow = 1;
inline std::int32_t Chou2HoverRow = -1;
inline std::array<ui::TColor, 10> Chou2RowColour{};
inline std::array<ui::TColor, 10> Chou2HeadColour{};
inline std::int32_t Chou2MouseX = 0, Chou2MouseY = 0;

// Row r from index entry raceKey with horse number umaban of trainer code;
// for "00" (a race entered but not drawn) the attempt-th runner of the
// trainer in the race. False (row left absent) when the race is cancelled,
// deleted or missing, the runner day file or runner is missing, or a "00"
// entry is for a past race without final data.
bool LoadChouSeisekiRow(std::int32_t r, const std::string& raceKey, const std::string& umaban, int attempt,
                        const std::string& code);

// The weeks since the horse's previous run for the run of raceKey, from
// the horse's race index entries (oldest first): 901 for its first run, -1
// when raceKey is not among them.
std::int32_t RotationFromEntries(const std::string& entries, const std::string& raceKey);

// What a collection found of its period: the newest and oldest dates in the
// index (empty when none), entries without a row included, and whether the
// period held more runs than the list keeps.
struct Chou2Span {
  std::string newest, oldest;
  bool cut = false;
};
// The runs of code in period, newest first, at most 3000, and the jockey
// tally ordered by rides; pump runs before every index entry.
IndexCollection CollectChou2Rows(const std::string& code, const KishuPeriod& period,
                                 const std::function<void()>& pump, Chou2Span& span);

// Every row absent, counts 0, view state back to the newest page.
void ClearChou2Rows();

// The row shown in slot s (0 the bottom slot) under the chosen jockey; 0
// when the slot has none.
std::int32_t Chou2SlotRow(int s);
// The chosen jockey's code; empty for all jockeys.
std::string Chou2SelectedKishu();
// One paging step over every row, or over the chosen jockey's rows.
bool StepChou2(Kishu2Step step);

}  // namespace tavrin
