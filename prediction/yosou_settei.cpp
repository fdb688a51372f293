/*
 * Puts the working setting back to standard and empties the user table.
 */
#include "prediction/yosou_settei.h"

#include "prediction/standard_setting.h"

namespace tavrin {

void ResetYosouSettei() {
  YosouSetteiCur = StandardYosouSettei();
  // Must follow the line above, so both compare equal.
  YosouSetteiSnap = YosouSetteiCur;
  YosouSetteiCount = 0;
  YosouSetteiName.fill({});
  YosouSetteiStamp.fill({});
  YosouShinkiName.clear();
}

}  // namespace tavrin
