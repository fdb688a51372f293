/*
 * Opens the balance tab: the year box is rebuilt from the stored list and the year selected before
 * the day grid is filled and focused. Faults of the year list are reported last, when the tab is
 * already filled.
 */
#include "betting/windows/balance_page.h"

#include <string>

#include "betting/windows/balance_tab.h"
#include "betting/windows/shuushi_days.h"
#include "core/main_form.h"
#include "core/shared_files.h"
#include "store/year_list.h"

namespace tavrin {

void OpenShuushiPage() {
  TShuushiTab* t = MainForm ? MainForm->ShuushiTab : nullptr;
  if (!t) return;
  t->ISeirekiBox.Items.Clear();
  const YearList years = ReadStoreYearList();
  for (const std::string& item : YearBoxItems(years)) t->ISeirekiBox.Items.Add(item);
  // Only the start value -1 is replaced by the first item; with an empty list it stays -1 and no
  // year is selected.
  if (ShuushiYearIndex == -1 && t->ISeirekiBox.Items.Count() > 0) ShuushiYearIndex = 0;
  t->ISeirekiBox.SetItemIndex(ShuushiYearIndex);
  FillShuushiDays();
  FocusIfVisible(t->IShutsuGrid);
  TellYearListFaults(years);
}

}  // namespace tavrin
