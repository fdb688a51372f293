// The steps of a result's load that read and compute, one file each: the
// header from the race record, the runners and the grid's rows with the
// saved prediction's marks. They set the shown-race state
// (views/seiseki_state.h) and return the texts; the window shows them
// (views/windows/seiseki_loader.h).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "views/seiseki_format.h"
#include "views/seiseki_records.h"

namespace tavrin {

struct SeisekiHistEntry;

// The result grid's columns.
inline constexpr int kSeiGridCols = 18;

struct SeiLoad {
  std::string Key, Name1, Name2;
  std::uint8_t Mode = 0;
  SeiRecords Records;             // read whole before the window changes
  // The going of the open race card when it shows this race, else empty:
  // a result without a going takes it.
  std::string CardBaba;
  SeiLaps Laps;
  std::int32_t StandardTime = 0;  // tenths; 0 none
  std::string RecordTime;         // course record m ss t, empty none
};

// The header's texts.
struct SeiHeader {
  std::string RaceText;        // venue, race number, race name
  std::string JoukenText;      // grade and conditions
  std::string PostTime;        // "15:40", empty without a post time
  std::string CourseText;      // surface, distance, turn, weather, going
  std::string RecordTitle;     // the course record's heading
  std::string RecordText;      // the course record
  std::string FurlongHeading;  // " ３Ｆ" or " １Ｆ" (jumps)
  std::vector<std::string> HaitouLines;  // laps, corners line, payouts
};

// The header, the laps, corners and payouts from the race record, and the
// race's standard time (a damaged course-record file, and the damaged store
// files the standard time's search met, noted in faults).
// REQUIRES: load.Records holds a race record.
SeiHeader ReadSeisekiHeader(SeiLoad& load, StoreFaults& faults);
// The runner tables from the runner records, the positions from times and
// the row order. A damaged odds file met for a runner's popularity is noted
// in faults.
void ReadSeisekiRunners(SeiLoad& load, StoreFaults& faults);

// The grid's rows in row order, with the saved prediction's marks.
struct SeiGridRows {
  // Rows 1..SeiTousuu ([0] is row 1); none for a row without a runner,
  // which keeps what it shows.
  std::vector<std::optional<std::array<std::string, kSeiGridCols>>> Rows;
  // The saved prediction's setting name; none without a saved prediction.
  std::optional<std::string> YosouSetting;
};
// The rows of the loaded runners. entry (the history entry shown, or null)
// takes the runner indexes of its highlighted names.
SeiGridRows MakeSeisekiGrid(const SeiLoad& load, SeisekiHistEntry* entry);

}  // namespace tavrin
