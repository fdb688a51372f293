/*
 * Trims or empties the two navigation histories, with one template serving both.
 */
#include "views/window_histories.h"

namespace tavrin {
namespace {

template <class Entry>
void CutToCurrentEntry(std::array<Entry, kHistoryDepth + 1>& history, std::uint8_t& pos) {
  if (pos < 1 || pos > kHistoryDepth) return;
  // Later entries keep their old contents; the position alone puts them out of use.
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
}

}  // namespace tavrin
