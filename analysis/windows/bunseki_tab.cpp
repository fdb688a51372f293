/*
 * Lays out the analysis tab and gives its two condition panels their starting state. The
 * constructor sets the page, the focus handlers and the copy button; SetInitialState later fills
 * the distance lists and resets the per-panel state that the panel handlers and the analysis run
 * share.
 */
#include "analysis/windows/bunseki_tab.h"

#include "analysis/windows/bunseki_panel_events.h"
#include "analysis/windows/bunseki_pickers.h"
#include "analysis/bunseki_state.h"
#include "core/main_form.h"
#include "core/shared_files.h"

namespace tavrin {

TBunsekiTab::TBunsekiTab(ui::TTabSheet* sheet) : sheet_(sheet) {
  BunsekiPage.SetBounds(0, 0, 998, 641);
  BunsekiPage.TabHeight = 20;
  ChakudosuSht.Caption = "着度数";
  BunsekiPage.SetActivePage(&ChakudosuSht);
  // A press on the page outside its controls takes the focus to the tabs.
  auto focusTabs = [](ui::TMouseButton, ui::TShiftState, int, int) {
    if (MainForm) FocusIfVisible(MainForm->MainPage);
  };
  sheet_->OnMouseDown = focusTabs;
  ChakudosuSht.OnMouseDown = focusTabs;
  DoujouBtn.Caption = "上段の分析条件をコピー";
  DoujouBtn.SetBounds(4, 20, 160, 24);
  DoujouBtn.OnClick = [this] { DoujouBtnClick(Panel1, Panel2); };
}

void TBunsekiTab::SetInitialState() {
  BunsekiLastPanel = 1;
  for (TBunsekiPanel* p : {&Panel1, &Panel2}) {
    p->BKekkaMemo.Lines.Clear();
    p->BRaceLst.Items.Clear();
  }
  // Filled before the loop below, which remembers the selected index of these boxes.
  FillBKyoriBoxes(Panel1, -1, -1);
  FillBKyoriBoxes(Panel2, -1, -1);
  for (TBunsekiPanel* p : {&Panel1, &Panel2}) {
    const auto at = static_cast<size_t>(p->Panel);
    BPrevIndexes& prev = BPrevIndex[at];
    // The remembered indexes start from what the controls show now, so later comparisons begin
    // with the real selection.
    prev.Kyori = p->BKyoriBoxA.ItemIndex();
    prev.Kinryou = p->BKinryouBoxA.ItemIndex();
    prev.Taijuu = p->BTaijuuBoxA.ItemIndex();
    prev.Umaban = p->BUmabanBoxA.ItemIndex();
    prev.Ninki = p->BNinkiBoxA.ItemIndex();
    prev.Rotation = p->BRotationBoxA.ItemIndex();
    prev.ZChaku = p->BZChakuBoxA.ItemIndex();
    prev.ZNinki = p->BZNinkiBoxA.ItemIndex();
    prev.ZKyori = p->BZKyoriBoxA.ItemIndex();
    BRaceLstPrev[at] = p->BRaceLst.ItemIndex();
    BKishuCode[at].clear();
    BChouCode[at].clear();
    BKettouCode[at].clear();
    BZKishuCode[at].clear();
    BHidukeDate[at].clear();
    // A count of zero is enough to make ShowBunsekiRace ignore every row until a run has stored
    // its matches.
    BRaceCount[at] = 0;
  }
}

}  // namespace tavrin
