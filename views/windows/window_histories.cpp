/*
 * Copies one pane's fields out of and into a history entry, and shortens or empties the histories
 * of the horse and result windows. Positions run from 1 to kHistoryDepth, and 0 means no current
 * entry.
 */
#include "views/windows/window_histories.h"

#include "views/windows/seiseki_form.h"
#include "views/windows/uma_form.h"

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

namespace {

template <class Entry>
void CutToCurrentEntry(std::array<Entry, kHistoryDepth + 1>& history, std::uint8_t& pos) {
  // Position 0 has no entry to keep, so the history stays untouched.
  if (pos < 1 || pos > kHistoryDepth) return;
  // At position 3, entry 3 is copied to slot 1 before the position becomes 1; later slots keep
  // their old contents.
  history[1] = history[pos];
  pos = 1;
}

}  // namespace

void ResetUmaHistory() { CutToCurrentEntry(UmaHistory, UmaHistPos); }

void ResetSeisekiHistory() { CutToCurrentEntry(SeisekiHistory, SeisekiHistPos); }

void ResetWindowHistories() {
  UmaHistory = {};
  SeisekiHistory = {};
  UmaHistPos = 0;
  SeisekiHistPos = 0;
  SeisekiBaba.clear();
}

}  // namespace tavrin
