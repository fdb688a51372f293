// The steps of LoadSeiseki, one file each: the header from the race record,
// the runners, the grid and the push of race-day changes into the open card.
#pragma once

#include <cstdint>
#include <string>

#include "views/seiseki_format.h"
#include "views/seiseki_records.h"

namespace tavrin {

class TSeisekiForm;

struct SeiLoad {
  std::string Key, Name1, Name2;
  std::uint8_t Mode = 0;
  SeiRecords Records;             // read whole before the window changes
  SeiLaps Laps;
  std::int32_t StandardTime = 0;  // tenths; 0 none
  std::string RecordTime;         // course record m ss t, empty none
};

// The header labels, the laps, corners and payouts from the race record.
// REQUIRES: load.Records holds a race record.
void FillSeisekiHeader(TSeisekiForm& f, SeiLoad& load);
// The runner tables from the runner records, the positions from times and
// the row order.
void ReadSeisekiRunners(SeiLoad& load);
// The saved prediction's marks and the grid.
void RenderSeisekiGrid(TSeisekiForm& f, SeiLoad& load);
// Scratches, jockey changes and the going of the result into the open race
// card; true when a scratch was written (the result is loaded once more).
bool PushSeisekiIntoCard(const std::string& key);

}  // namespace tavrin
