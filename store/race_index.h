// The race index files and the download window's sire/dam/breeder pass
// (state 4). They come with the race index files; until then they do
// nothing.
#pragma once

#include <string>
#include <string_view>

namespace tavrin {

// Runners waiting for the sire/dam/breeder pass: entries of 30 characters
// (race key, horse number, horse code, the first 2 bytes of the name).
inline std::string HNPassList;

// The runner indexes of one filed SE record of spec.
void IndexRunnerRecord(std::string_view rec, const std::string& spec);
// Starts the pass over HNPassList (state 4 of the download window).
void StartHNIndexPass();
// One entry of the pass; at its end the list is cleared and NextJVStep runs.
void HNIndexPassStep();

void ResetRaceIndexGlobals();

}  // namespace tavrin
