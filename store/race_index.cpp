#include "store/race_index.h"

namespace tavrin {

bool InsertRaceIndexEntry(const std::string&, std::string_view, bool, bool) { return true; }
bool FlushRaceIndexes() { return true; }
bool IndexRunnerRecord(std::string_view, const std::string&) { return true; }
ImportStep StartHNIndexPass() { return {}; }
ImportStep HNIndexPassStep() { return {}; }

void ResetRaceIndexGlobals() { HNPassList.clear(); }

}  // namespace tavrin
