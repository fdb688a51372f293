// The follow-up passes of the import engine over the races an import
// touched: corner positions (kJVCornerPass), time-series odds (kJVJO1Pass
// and kJVJO2Pass) and the odds of a race day (kJVOddsPass), with the queue
// steps of the record writer, and the time-series odds files.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "store/download_request.h"
#include "store/import_run.h"
#include "store/import_step.h"
#include "store/record_store.h"

namespace tavrin {

// Pass lists: race keys (16 characters) back to back; the corner list holds
// longer entries of its own: race key, registered runners (2), then for
// horse numbers 1 to 18 the positions at corners 1 to 4, two digits each.
inline constexpr size_t kCornerEntrySize = 162;
inline std::string CornerPassList;
inline std::string OddsPassList;
inline std::string JO1PassList;
inline std::string JO2PassList;

// RA filed: queues the race for the corner pass, each passing order of the
// record at the corner its block names. storedKindBefore is the
// data kind of the record it replaced ('\0' when it was new). A race whose
// passing order cannot be read (corner_position.h) is not queued: its
// runners keep the positions they were delivered with.
void QueueCornerEntry(std::string_view rec, char storedKindBefore);
// HR filed during "0B12": queues the race for the odds pass.
void QueueOddsPass(std::string_view rec);
// O1 or O2 filed outside the time-series specs: queues time-series odds.
void QueueTimeSeriesOdds(std::string_view rec);
// O1 of "0B41" and O2 of "0B42": filed in the time-series odds files
// (<yyyy>/JO1/JO1<yyyymmdd>.dat, JO2 likewise) under the race key and the
// announcement time; an O1 sets JVOddsArrived. kOtherKind for a record of
// another type or spec; kBadRecord when it is not its kind's length or its
// date is not digits; kFileError as StoreKeyedRecord.
// REQUIRES: JraDataDir is set.
FileResult FileTimeSeriesOdds(std::string_view rec, const std::string& spec);
// "0B30" for a whole race day: fills OddsPassList with the keys of the
// day's races (RA records) of kind "2".."6" whose stored win odds (O1 of
// the day's date) are not final.
void GatherDayOdds(const DayOddsRaces& day);

// The steps of the passes return what became of the run (import_step.h)
// and show their progress in JVRun.progress.
ImportStep StartCornerPass();
// One race of each pass per tick; after the last the list is cleared and
// the pass ends.
// The corner pass writes the runners' positions into their SE day file;
// kHalted when it cannot (LastStoreError).
PassStep CornerPassStep();
// The fetch passes open the race's realtime data ("0B41", "0B42", "0B30")
// and store what they read: O1 in JO1, O2 in JO2, O1..O6 in their day files
// (StoreRecordNow); other records, and records that name no file, are
// passed over, and so is a race without data. An open that fails ends the
// run (OpenFailureMessage); a store file that cannot be written halts it.
// A failed open or read is tried again after kJVRetryWaitMs, at most
// kJVRetries times more; a file that still cannot be read is handled by
// UnreadableFile (the race opened again once, then the run ends).
PassStep JO1PassStep();
PassStep JO2PassStep();
PassStep OddsPassStep();

void ResetRealtimePassGlobals();

}  // namespace tavrin
