/*
 * Returns to the standard setting with no saved settings listed.
 */
#include "settings_editor/yosou_settei.h"

#include "settings_editor/standard_setting.h"

namespace tavrin {

void ResetYosouSettei() {
  YosouSetteiCur = StandardYosouSettei();
  // Copied after the load above, so both start equal.
  YosouSetteiSnap = YosouSetteiCur;
  YosouSetteiCount = 0;
  YosouSetteiName.fill({});
  YosouSetteiStamp.fill({});
  YosouShinkiName.clear();
}

}  // namespace tavrin
