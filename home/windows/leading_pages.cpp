/*
 * Opens the horse ranking tab and fills its age box. OpenUmaRankPage resets the name search, fills
 * the box, runs the ranking update and then shows the ranking of the selected item if one has to
 * be assembled. UmaRankAge links these steps: it is the remembered box index, and -1 means that no
 * ranking is current.
 */
#include "home/windows/leading_pages.h"

#include <string>

#include "core/dates.h"
#include "core/folders.h"
#include "core/main_form.h"
#include "core/shared_files.h"
#include "core/text_routines.h"
#include "home/rank_update.h"
#include "home/windows/uma_page.h"
#include "home/uma_rank_assembly.h"
#include "home/uma_rank_state.h"
#include "home/uma_rank_table.h"
#include "home/windows/uma_tab.h"
#include "store/rank_uma_file.h"
#include "store/windows/store_faults_run.h"
#include "sys/fs.h"

namespace tavrin {
namespace {

TUmaTab* Tab() { return MainForm ? MainForm->UmaTab : nullptr; }

// The birth year of horses of that age: with TodayYear 2024, age 2 gives "2022".
std::string YearOf(std::int32_t age) { return std::to_string(static_cast<std::int32_t>(TodayYear) - age); }

}  // namespace

void OpenUmaRankPage() {
  TUmaTab* tab = Tab();
  if (!tab) return;
  tab->UKoushinBtn.Caption = "更新";
  UmaSearchRange = 4;
  tab->UBareiBox.SetItemIndex(4);
  tab->UBameiEdit.SetText("");
  tab->UBameiLst.Items.Clear();
  for (int i = 0; i < 35; ++i) tab->UBameiLst.Items.Add(" ");
  tab->UBameiLst.SetItemIndex(-1);
  UmaSearchSel = -1;
  // Must come before the update, which takes the box's items as its input.
  FillRankAgeBox();
  MainForm->Repaint();
  // What the update met of damaged store files, once, after its busy
  // window: it stopped before that day, which the next update takes again.
  DoAndTellStoreFaults([tab] {
    const RankUpdateResult update = UpdateRankings(tab->USeirekiBoxR.Items.Items(), ShowRankProgress);
    // An update that ran makes the ranking on show outdated, which sends the code below into
    // assembling it again.
    if (update.ran) UmaRankAge = -1;
    return update.faults;
  });
  if (UmaRankAge == -1 && tab->USeirekiBoxR.ItemIndex() >= 0) {
    const std::string item = tab->USeirekiBoxR.Items[tab->USeirekiBoxR.ItemIndex()];
    if (CombinedItemOf(item).highestAge > 0) {
      // A combined item after an update: its ranking is assembled again.
      OpenUmaRanking(true);
      MainForm->Repaint();
    } else if (sys::FileExists(RankUmaFilePath(JraDataDir, YearOf(RankItemAge(item))))) {
      if (RankItemAgeText(item) == "２") {
        tab->UTanBtn.SetChecked(true);
        UmaRankDistance = 2;
        tab->URankHaniLbl.SetCaption("競走馬「芝（短距離）」スピード指数ランキング");
      }
      OpenUmaRanking(true);
      MainForm->Repaint();
    } else {
      // Without a ranking file for that year nothing is assembled, and the button offers to show
      // instead of to update.
      tab->UKoushinBtn.Caption = "表示";
    }
  }
  FocusIfVisible(tab->UBameiEdit);
}

void FillRankAgeBox() {
  TUmaTab* tab = Tab();
  if (!tab) return;
  ui::TComboBox& box = tab->USeirekiBoxR;
  box.Items.Clear();
  for (const char* item : {" 2～6歳 ", " 2～9歳 ", " 全馬齢 ", " ２歳馬 ", " ３歳馬 "}) box.Items.Add(item);
  // Ages from 4 up are listed until the first birth year without a UM folder, so a gap in the
  // years ends the list.
  for (std::int32_t age = 4;; ++age) {
    if (!sys::DirectoryExists(JraDataDir + "/" + YearOf(age) + "/UM")) break;
    box.Items.Add(" " + RankAgeText(age) + "歳馬 ");
  }
  if (UmaRankAge == -1) {
    const bool twoYearOlds = sys::FileExists(RankUmaFilePath(JraDataDir, YearOf(2)));
    // Index 3 is the two-year-olds and 4 the three-year-olds. The younger group is chosen once its
    // file exists or from July on.
    box.SetItemIndex(twoYearOlds || TodayMonth >= 7 ? 3 : 4);
  } else {
    // The list may have become shorter than the remembered index.
    box.SetItemIndex(std::min<std::int32_t>(UmaRankAge, box.Items.Count() - 1));
  }
}

}  // namespace tavrin
