/*
 * Rebuilds the home tab's box of recent race cards from the saved list.
 */
#include "home/windows/rireki_box.h"

#include <optional>
#include <string>
#include <vector>

#include "core/main_form.h"
#include "home/windows/home_tab.h"
#include "racecard/recent_cards.h"

namespace tavrin {

void FillRirekiBox() {
  if (!MainForm || !MainForm->HomeTab) return;
  ui::TComboBox& box = MainForm->HomeTab->HMRirekiBox;
  box.Items.Clear();
  box.Items.Add("（ここから「以前に開いた出馬表」を選択して開くこともできます）");
  box.SetItemIndex(0);
  const std::optional<std::vector<std::string>> items = ReadRirekiItems();
  if (!items) return;
  // Entry i of the list becomes box item i + 1, because the hint holds item 0.
  for (const std::string& item : *items) box.Items.Add(item);
}

}  // namespace tavrin
