// The one way a window does an action that reads the store and tells what
// it met of damaged store files: told once, after the action's busy window
// is gone; after a mend the action is done once more and what that met is
// told, and there it ends. No window tells store faults, or does its action
// again over them, any other way.
//
//   DoAndTellStoreFaults([&] { return FillTheList(); });   // FillTheList: StoreFaults
#pragma once

#include <functional>

#include "store/store_faults.h"

namespace tavrin {

// Does action, which returns what it met of damaged store files, and tells
// that once, with its mends offered (the race data fetched again, damaged
// indexes built again). When a mend was made, action is done once more on
// the mended store and what that met is told: a file the mend was for that
// is still damaged is named in 「取り込み直しましたが、次のファイルはまだ
// 壊れています。」 without that mend offered again; a fault of another
// file is told with its mend, and action is not done a third time.
// REQUIRES: action closes its busy window before it returns.
void DoAndTellStoreFaults(const std::function<StoreFaults()>& action);

}  // namespace tavrin
