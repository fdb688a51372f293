/*
 * Records a request in the result window's history, then shows the window if it exists; without a
 * window the entry still stays.
 */
#include "views/seiseki_form.h"

#include "views/window_histories.h"

namespace tavrin {

void ShowSeisekiForm(const std::string& raceKey, const std::string& name1, const std::string& name2,
                     std::uint8_t highlightMode, std::uint8_t memoFocus) {
  SeisekiHistEntry& entry = PushHistoryEntry(SeisekiHistory, SeisekiHistPos);
  // Clears what the slot may still hold.
  entry = SeisekiHistEntry{};
  entry.RaceKey = raceKey;
  entry.Name1 = name1;
  entry.Name2 = name2;
  entry.HighlightMode = highlightMode;
  entry.MemoFocus = memoFocus;
  if (SeisekiForm) SeisekiForm->Show();
}

void ShowMemoMode() {}
void ShowHaitouMode() {}

}  // namespace tavrin
