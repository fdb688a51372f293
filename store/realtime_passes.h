// The follow-up passes of the import engine over the races an import
// touched: corner positions (state 7), time-series odds (states 5 and 6) and
// the odds of a race day (state 8), with the queue steps of the record
// writer, and the time-series odds files.
#pragma once

#include <string>
#include <string_view>

#include "store/import_step.h"
#include "store/record_writer.h"

namespace tavrin {

// Pass lists: race keys (16 characters) back to back; the corner list holds
// longer entries of its own.
inline std::string CornerPassList;
inline std::string OddsPassList;
inline std::string JO1PassList;
inline std::string JO2PassList;

// RA filed: queues the race for the corner pass. storedKindBefore is the
// data kind of the record it replaced ('\0' when it was new).
void QueueCornerEntry(std::string_view rec, char storedKindBefore);
// HR filed during "0B12": queues the race for the odds pass.
void QueueOddsPass(std::string_view rec);
// O1 or O2 filed outside the time-series specs: queues time-series odds.
void QueueTimeSeriesOdds(std::string_view rec);
// O1 of "0B41" and O2 of "0B42": filed in the time-series odds files.
FileResult FileTimeSeriesOdds(std::string_view rec, const std::string& spec);
// "0B30" for the whole loaded race day: fills OddsPassList.
void GatherDayOdds();

// The steps of the passes return what became of the run (import_step.h)
// and show their progress in JVRun.progress.
ImportStep StartCornerPass();
// One race of each pass per tick; at its end the list is cleared and
// NextJVStep runs (its step is the pass's).
ImportStep CornerPassStep();
ImportStep JO1PassStep();
ImportStep JO2PassStep();
ImportStep OddsPassStep();

void ResetRealtimePassGlobals();

}  // namespace tavrin
