/*
 * Records a horse window request as the newest history entry, then shows the window.
 */
#include "views/uma_form.h"

namespace tavrin {

void ShowUmaForm(const UmaPaneData& pane1, const UmaPaneData& pane2, std::int32_t kyori,
                 const std::string& shibaDa, const std::string& asOf, const std::string& youbi,
                 std::uint8_t mode) {
  UmaHistEntry& entry = PushHistoryEntry(UmaHistory, UmaHistPos);
  // The slot may hold an older request; clearing it also resets UmaHistView, which is not set
  // below.
  entry = UmaHistEntry{};
  entry.SetPane(1, pane1);
  entry.SetPane(2, pane2);
  entry.UmaHistKyori = kyori;
  entry.UmaHistShibaDa = shibaDa;
  entry.UmaHistHiduke = asOf;
  entry.UmaHistYoubi = youbi;
  entry.UmaHistMode = mode;
  if (UmaForm) UmaForm->Show();
}

}  // namespace tavrin
