/*
 * Runs an action, tells its store faults and repeats it once after a mend.
 */
#include "store/windows/store_faults_run.h"

#include <string>
#include <vector>

#include "store/windows/store_faults_tell.h"

namespace tavrin {

void DoAndTellStoreFaults(const std::function<StoreFaults()>& action) {
  const std::vector<std::string> mended = TellStoreFaults(action());
  if (mended.empty()) return;
  StoreFaults again = action();
  // The mended paths leave again here, so the next call offers them no second mend.
  TellStillDamaged(again.TakeOut(mended));
  (void)TellStoreFaults(again);
}

}  // namespace tavrin
