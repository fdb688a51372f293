#include "store/race_index.h"

namespace tavrin {

void IndexRunnerRecord(std::string_view, const std::string&) {}
ImportStep StartHNIndexPass() { return {}; }
ImportStep HNIndexPassStep() { return {}; }

void ResetRaceIndexGlobals() { HNPassList.clear(); }

}  // namespace tavrin
