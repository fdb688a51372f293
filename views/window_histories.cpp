#include "views/window_histories.h"

#include "views/seiseki_form.h"
#include "views/uma_form.h"

namespace tavrin {

UmaPaneData UmaHistEntry::Pane(int pane) const {
  return UmaPaneData{UmaPaneKettou[pane],      UmaPaneName[pane],        UmaPaneChouCode[pane],
                     UmaPaneChouName[pane],    UmaPaneBanushiCode[pane], UmaPaneBanushiName[pane],
                     UmaPaneKigou[pane]};
}

void UmaHistEntry::SetPane(int pane, const UmaPaneData& data) {
  UmaPaneKettou[pane] = data.Kettou;
  UmaPaneName[pane] = data.Name;
  UmaPaneChouCode[pane] = data.ChouCode;
  UmaPaneChouName[pane] = data.ChouName;
  UmaPaneBanushiCode[pane] = data.BanushiCode;
  UmaPaneBanushiName[pane] = data.BanushiName;
  UmaPaneKigou[pane] = data.Kigou;
}

void ResetUmaHistory() {
  if (UmaHistPos < 1 || UmaHistPos > kHistoryDepth) return;
  UmaHistory[1] = UmaHistory[UmaHistPos];
  UmaHistPos = 1;
}

void ResetSeisekiHistory() {
  if (SeisekiHistPos < 1 || SeisekiHistPos > kHistoryDepth) return;
  SeisekiHistory[1] = SeisekiHistory[SeisekiHistPos];
  SeisekiHistPos = 1;
}

void ResetWindowHistories() {
  UmaHistory = {};
  SeisekiHistory = {};
  UmaHistPos = 0;
  SeisekiHistPos = 0;
  SeisekiBaba.clear();
}

}  // namespace tavrin
