// The record writer: files each record an import reads into the store
// (record_store.h) and runs its kind's follow-up: the race-day and year
// lists of a race (derived_files.h), the race indexes of a runner
// (race_index.h), the passes queued for races and odds
// (realtime_passes.h), the retired flag of a horse. Change records patch
// the stored records instead (change_records.h); time-series odds and
// special registrations go to files of their own.
#pragma once

#include <string>
#include <string_view>

#include "store/record_store.h"

namespace tavrin {

// Files one record of spec (the current data spec) under JraDataDir and runs
// its kind's follow-up. Writes the batch out first when rec's kind or file
// differs from the batch's.
// REQUIRES: JraDataDir is set.
FileResult FileRecord(std::string_view rec, const std::string& spec);

// Writes what the follow-ups hold back: the race index entries and the
// race-day lists. The import calls it at the end of a spec's records and of
// a pass. False on a file error (LastStoreError).
bool FlushHeldFiles();

// Empties the batch without writing it, writes what the store files and the
// follow-ups hold back and closes them (start and end of an import).
// False on a file error (LastStoreError); the files are closed all the same.
bool ResetRecordWriter();

}  // namespace tavrin
