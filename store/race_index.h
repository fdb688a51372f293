// The race index files: per horse, jockey, trainer, owner, sire, dam and
// breeder a sorted file of the races it ran in (18-byte entries: race key
// and horse number), kept up to date while runner records are filed, and
// the import's sire/dam/breeder pass (kJVHNIndexPass).
#pragma once

#include <string>
#include <string_view>

#include "store/import_run.h"
#include "store/import_step.h"

namespace tavrin {

// Runners waiting for the sire/dam/breeder pass: entries of 30 characters
// (race key, horse number, horse code, the first 2 bytes of the name).
inline std::string HNPassList;

// Inserts entry (race key 16 + horse number 2) into the index file at path,
// keeping it sorted and free of duplicates; force replaces the race's entry
// of another horse number (horse and jockey indexes). downloadPump: during
// an import the entry is held and written by FlushRaceIndexes; otherwise it
// is written at once. An insert lands whole or not at all. False on a file
// error (LastStoreError).
bool InsertRaceIndexEntry(const std::string& path, std::string_view entry, bool force, bool downloadPump);

// Writes the entries an import holds back. False on a file error
// (LastStoreError); what could not be written is dropped.
bool FlushRaceIndexes();

// The runner indexes of one filed SE record of spec. False on a file error
// (LastStoreError).
bool IndexRunnerRecord(std::string_view rec, const std::string& spec);
// Starts the pass over HNPassList (kJVHNIndexPass).
ImportStep StartHNIndexPass();
// One entry of the pass; after the last the list is cleared and the pass
// ends.
PassStep HNIndexPassStep();

void ResetRaceIndexGlobals();

}  // namespace tavrin
