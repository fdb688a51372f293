// The group clears of an analysis panel and the copy of the upper panel into
// the lower one.
#include <initializer_list>

#include "analysis/windows/bunseki_panel_events.h"
#include "analysis/windows/bunseki_pickers.h"
#include "analysis/bunseki_state.h"
#include "core/run_state.h"
#include "core/shared_files.h"

namespace tavrin {
namespace {

// The panel number serves as the index unshifted, so panel 1 uses slot 1 and panel 2 slot 2 of
// per-panel state such as BKishuCode.
size_t At(const TBunsekiPanel& p) { return static_cast<size_t>(p.Panel); }

// Clearing and copying set the item from code, so they call the handler themselves to get its
// follow-up work done; a combo without a handler is passed over.
void RunSelect(ui::TComboBox& combo) {
  if (combo.OnSelect) combo.OnSelect();
}

// Each combo on its last item (second-last: "全て" before a custom range),
// its Select run, in order.
void ToLast(std::initializer_list<ui::TComboBox*> combos, int fromEnd = 1) {
  // The count is read when each combo's turn comes, so a list rebuilt by an earlier Select is
  // measured at its new length. With 8 items, fromEnd 1 gives index 7 and fromEnd 2 gives 6.
  for (ui::TComboBox* combo : combos) {
    combo->SetItemIndex(combo->Items.Count() - fromEnd);
    RunSelect(*combo);
  }
}

void ToItem(ui::TComboBox& combo, int index) {
  combo.SetItemIndex(index);
  RunSelect(combo);
}

// Resets only what is seen. A picker's code is kept apart from its text, so the caller empties
// that too.
void Blank(ui::TEdit& edit, const char* text) {
  edit.SetText(text);
  edit.Color = kBNeutralColor;
  edit.Repaint();
}

}  // namespace

// Groups 1 and 2 hold the race conditions and 3 to 7 the horse conditions, as the two all-clear
// handlers split them. No guard is taken here, so each caller holds a UIReadyGuard around the
// call. The date window and the sub-analysis boxes belong to no group and keep their items; an
// unknown group changes nothing.
void ClearBunsekiPanel(TBunsekiPanel& p, int group) {
  switch (group) {
    case 1:
      ToLast({&p.BKeibajouBox});
      // The neutral course need not be the last item, so its index is looked up. Racecourse and
      // course are reset before the distances, whose lists depend on both.
      ToItem(p.BCourseBox, p.NeutralIndex(p.BCourseBox));
      ToLast({&p.BKyoriBoxA, &p.BKyoriBoxB, &p.BMawariBox, &p.BBabaBox, &p.BBareiBox, &p.BClassBox});
      break;
    case 2:
      ToLast({&p.BPaceBox, &p.BTousuuBoxA, &p.BTousuuBoxB, &p.BKisetsuBox});
      Blank(p.BRaceNameEdit, "");
      ToLast({&p.BShoubudoBox});
      break;
    case 3:
      ToLast({&p.BUSeibetsuBox, &p.BUBareiBox});
      ToLast({&p.BKinryouBoxA, &p.BKinryouBoxB, &p.BTaijuuBoxA, &p.BTaijuuBoxB}, 2);
      ToLast({&p.BNalYosouBox, &p.BNinYosouBox});
      break;
    case 4:
      ToLast({&p.BUmabanBoxA, &p.BUmabanBoxB, &p.BNinkiBoxA, &p.BNinkiBoxB});
      ToLast({&p.BOddsBoxA, &p.BOddsBoxB}, 2);
      ToLast({&p.BRotationBoxA, &p.BRotationBoxB});
      break;
    case 5:
      ToLast({&p.BKyakuBox});
      // The code is emptied before ToItem runs the combo's Select, so that handler finds no
      // earlier pick.
      BKishuCode[At(p)].clear();
      Blank(p.BKishuEdit, kBZenKishu);
      ToItem(p.BKishuBox, 0);
      BChouCode[At(p)].clear();
      Blank(p.BChouEdit, kBZenChou);
      BKettouCode[At(p)].clear();
      ToItem(p.BKettouBox, 0);
      Blank(p.BKettouEdit, kBZenKettou);
      break;
    case 6:
      ToLast({&p.BZChakuBoxA, &p.BZChakuBoxB, &p.BZNinkiBoxA, &p.BZNinkiBoxB, &p.BZKyakuBox});
      BZKishuCode[At(p)].clear();
      Blank(p.BZKishuEdit, kBZenKishu);
      break;
    case 7:
      ToLast({&p.BZCourseBox, &p.BZKyoriBoxA, &p.BZKyoriBoxB, &p.BZBabaBox, &p.BZBareiBox, &p.BZClassBox});
      break;
    default:
      break;
  }
}

// The focus moves before the guard exists; the guard then lasts until the handler returns and so
// spans every Select the clear runs.
void BClearBtnClick(TBunsekiPanel& p, int group) {
  FocusBunsekiBtn(p);
  UIReadyGuard clearing;
  ClearBunsekiPanel(p, group);
}

void BRAllClearBtnClick(TBunsekiPanel& p) {
  UIReadyGuard clearing;
  for (int group : {1, 2}) ClearBunsekiPanel(p, group);
}

void BUAllClearBtnClick(TBunsekiPanel& p) {
  UIReadyGuard clearing;
  for (int group : {3, 4, 5, 6, 7}) ClearBunsekiPanel(p, group);
}

namespace {

// Each lower control takes its upper twin's item, then runs its Select.
class PanelCopy {
 public:
  PanelCopy(TBunsekiPanel& upper, TBunsekiPanel& lower) : upper_(upper), lower_(lower) {}

  // Items are carried over by index, not by text, so twin lists must hold the same items in the
  // same order. A box that decides another's list therefore has to come earlier in the copy.
  void Items(std::initializer_list<ui::TComboBox TBunsekiPanel::*> combos) {
    for (auto combo : combos) {
      (lower_.*combo).SetItemIndex((upper_.*combo).ItemIndex());
      RunSelect(lower_.*combo);
    }
  }
  // A custom-range combo: the label of its custom item, the bound of its
  // side, the item; its Select only recolours.
  void Range(ui::TComboBox TBunsekiPanel::*combo, BPerPanel<std::int32_t>& bound) {
    ui::TComboBox& from = upper_.*combo;
    ui::TComboBox& to = lower_.*combo;
    // Only the custom item, the last one, gets its label copied. With 10 items above, index 9 is
    // written only if the lower list has at least 10.
    const int last = from.Items.Count() - 1;
    if (last >= 0 && last < to.Items.Count()) to.Items.Set(last, from.Items[last]);
    bound[At(lower_)] = bound[At(upper_)];
    to.SetItemIndex(from.ItemIndex());
    // Set just before the Select it is meant for, so the handler does not ask for a range in the
    // middle of the copy.
    BSelectSkip = true;
    RunSelect(to);
  }
  // No handler is run for an edit, so its colour has to be copied along with the text.
  void Edit(ui::TEdit TBunsekiPanel::*edit) {
    (lower_.*edit).SetText((upper_.*edit).Text());
    (lower_.*edit).Color = (upper_.*edit).Color;
    (lower_.*edit).Repaint();
  }

 private:
  TBunsekiPanel& upper_;
  TBunsekiPanel& lower_;
};

}  // namespace

// Copies conditions only: the results memo and race list of the lower panel are left as they are,
// and the upper panel is only read.
void DoujouBtnClick(TBunsekiPanel& upper, TBunsekiPanel& lower) {
  using P = TBunsekiPanel;
  FocusBunsekiBtn(lower);
  UIReadyGuard copying;
  PanelCopy copy(upper, lower);
  copy.Items({&P::BKeibajouBox, &P::BCourseBox, &P::BKyoriBoxA, &P::BKyoriBoxB, &P::BMawariBox, &P::BBabaBox,
              &P::BBareiBox, &P::BClassBox, &P::BPaceBox, &P::BTousuuBoxA, &P::BTousuuBoxB, &P::BKisetsuBox});
  copy.Edit(&P::BRaceNameEdit);
  copy.Items({&P::BShoubudoBox, &P::BUSeibetsuBox, &P::BUBareiBox});
  copy.Range(&P::BKinryouBoxA, BKinryouLow);
  copy.Range(&P::BKinryouBoxB, BKinryouHigh);
  copy.Range(&P::BTaijuuBoxA, BTaijuuLow);
  copy.Range(&P::BTaijuuBoxB, BTaijuuHigh);
  copy.Items({&P::BNalYosouBox, &P::BNinYosouBox, &P::BUmabanBoxA, &P::BUmabanBoxB, &P::BNinkiBoxA,
              &P::BNinkiBoxB});
  copy.Range(&P::BOddsBoxA, BOddsLow);
  copy.Range(&P::BOddsBoxB, BOddsHigh);
  copy.Items({&P::BRotationBoxA, &P::BRotationBoxB, &P::BKyakuBox});
  copy.Edit(&P::BKishuEdit);
  const size_t from = At(upper), to = At(lower);
  // The code is in place before BKishuBox runs its Select, so the handler sees the lower panel's
  // new pick; BKettouCode is copied ahead of its box in the same way.
  BKishuCode[to] = BKishuCode[from];
  copy.Items({&P::BKishuBox});
  copy.Edit(&P::BChouEdit);
  BChouCode[to] = BChouCode[from];
  BKettouCode[to] = BKettouCode[from];
  copy.Items({&P::BKettouBox});
  copy.Edit(&P::BKettouEdit);
  copy.Items({&P::BZChakuBoxA, &P::BZChakuBoxB, &P::BZNinkiBoxA, &P::BZNinkiBoxB, &P::BZKyakuBox});
  copy.Edit(&P::BZKishuEdit);
  BZKishuCode[to] = BZKishuCode[from];
  copy.Items({&P::BZCourseBox, &P::BZKyoriBoxA, &P::BZKyoriBoxB, &P::BZBabaBox, &P::BZBareiBox, &P::BZClassBox});
  // The year window: the date item's label, the item (its Select only
  // recolours: no date dialog) and the date entered.
  if (upper.BYearBox.Items.Count() > kBYearHiduke && lower.BYearBox.Items.Count() > kBYearHiduke)
    lower.BYearBox.Items.Set(kBYearHiduke, upper.BYearBox.Items[kBYearHiduke]);
  lower.BYearBox.SetItemIndex(upper.BYearBox.ItemIndex());
  BSelectSkip = true;
  RunSelect(lower.BYearBox);
  // Written after the Select, so the lower panel ends with the upper panel's date whatever the
  // handler did.
  BHidukeDate[to] = BHidukeDate[from];
  copy.Items({&P::BDaysBox, &P::BSubBox, &P::BSubChakuBox});
}

}  // namespace tavrin
