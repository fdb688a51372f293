// The race index files and the import engine's sire/dam/breeder pass
// (state 4). They come with the race index files; until then they do
// nothing.
#pragma once

#include <string>
#include <string_view>

#include "store/import_step.h"

namespace tavrin {

// Runners waiting for the sire/dam/breeder pass: entries of 30 characters
// (race key, horse number, horse code, the first 2 bytes of the name).
inline std::string HNPassList;

// The runner indexes of one filed SE record of spec.
void IndexRunnerRecord(std::string_view rec, const std::string& spec);
// Starts the pass over HNPassList (state 4 of the import engine).
ImportStep StartHNIndexPass();
// One entry of the pass; at its end the list is cleared and NextJVStep runs
// (its step is the pass's). Both show their progress in JVRun.progress.
ImportStep HNIndexPassStep();

void ResetRaceIndexGlobals();

}  // namespace tavrin
