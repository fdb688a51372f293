#include "store/race_index.h"

namespace tavrin {

void IndexRunnerRecord(std::string_view, const std::string&) {}
void StartHNIndexPass() {}
void HNIndexPassStep() {}

void ResetRaceIndexGlobals() { HNPassList.clear(); }

}  // namespace tavrin
