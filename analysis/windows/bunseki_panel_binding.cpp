// Which handler each control of an analysis panel calls.
#include "analysis/windows/bunseki_panel.h"

#include <functional>

#include "analysis/windows/bunseki_panel_events.h"
#include "analysis/windows/bunseki_pickers.h"
#include "analysis/windows/bunseki_run.h"
#include "analysis/bunseki_state.h"

namespace tavrin {
namespace {

// The select and the close-up event both run select.
void OnPick(ui::TComboBox& combo, const std::function<void()>& select) {
  // Both events get the same callable, so a handler passed here must tolerate running again on the
  // state its first run left behind.
  combo.OnSelect = select;
  combo.OnCloseUp = select;
}

}  // namespace

// The handlers capture the addresses of the panel and its combos, so the panel has to stay where
// it was built for as long as its controls can fire events.
void BindBunsekiPanel(TBunsekiPanel& p) {
  TBunsekiPanel* panel = &p;
  // Besides the combos that stand alone, this list holds the upper bounds of the five linked
  // pairs. They need no rule of their own because in those pairs only the lower bound moves its
  // partner.
  for (ui::TComboBox* combo :
       {&p.BMawariBox,   &p.BBabaBox,     &p.BBareiBox,   &p.BClassBox,   &p.BPaceBox,       &p.BTousuuBoxA,
        &p.BTousuuBoxB,  &p.BKisetsuBox,  &p.BShoubudoBox, &p.BUSeibetsuBox, &p.BUBareiBox,  &p.BNalYosouBox,
        &p.BNinYosouBox, &p.BKyakuBox,    &p.BZKyakuBox,  &p.BZCourseBox, &p.BZBabaBox,      &p.BZBareiBox,
        &p.BZClassBox,   &p.BKyoriBoxB,   &p.BUmabanBoxB, &p.BNinkiBoxB,  &p.BZNinkiBoxB,    &p.BZKyoriBoxB}) {
    OnPick(*combo, [panel, combo] { BPlainSelect(*panel, *combo); });
    combo->OnDropDown = [combo] { BPlainDropDown(*combo); };
  }
  // Only the opening colour is set here; the select handlers of these combos follow further down.
  // A combo added here without an OnPick below would keep the dropped colour after its list
  // closes.
  for (ui::TComboBox* combo : {&p.BKeibajouBox, &p.BCourseBox, &p.BKyoriBoxA, &p.BUmabanBoxA, &p.BNinkiBoxA,
                               &p.BZNinkiBoxA, &p.BZKyoriBoxA, &p.BRotationBoxA, &p.BRotationBoxB, &p.BZChakuBoxA,
                               &p.BZChakuBoxB, &p.BKishuBox, &p.BKettouBox})
    combo->OnDropDown = [combo] { BPlainDropDown(*combo); };

  struct Linked {
    ui::TComboBox& lower;
    ui::TComboBox& upper;
    // A pointer to member names the field without fixing the panel, so the same table row serves
    // panel 1 and panel 2.
    std::int32_t BPrevIndexes::*prev;
  };
  for (const Linked& l : {Linked{p.BKyoriBoxA, p.BKyoriBoxB, &BPrevIndexes::Kyori},
                          Linked{p.BUmabanBoxA, p.BUmabanBoxB, &BPrevIndexes::Umaban},
                          Linked{p.BNinkiBoxA, p.BNinkiBoxB, &BPrevIndexes::Ninki},
                          Linked{p.BZNinkiBoxA, p.BZNinkiBoxB, &BPrevIndexes::ZNinki},
                          Linked{p.BZKyoriBoxA, p.BZKyoriBoxB, &BPrevIndexes::ZKyori}}) {
    // The addresses of the combos are captured, not the Linked row, because the row is a temporary
    // that is gone once the loop ends. The BPrevIndex slot is looked up at each call from the
    // panel number.
    OnPick(l.lower, [panel, lower = &l.lower, upper = &l.upper, prev = l.prev] {
      BLinkedLowerSelect(*panel, *lower, *upper, BPrevIndex[static_cast<size_t>(panel->Panel)].*prev);
    });
  }

  OnPick(p.BRotationBoxA, [panel] { BRotationBoxASelect(*panel); });
  OnPick(p.BRotationBoxB, [panel] { BRotationBoxBSelect(*panel); });
  OnPick(p.BZChakuBoxA, [panel] { BZChakuBoxASelect(*panel); });
  OnPick(p.BZChakuBoxB, [panel] { BZChakuBoxBSelect(*panel); });

  // Both sides need their own drop-down handler, since a custom range has to be dropped when its
  // list opens; the last argument tells which side was opened.
  for (BRangePair pair : {BRangePair::kKinryou, BRangePair::kTaijuu, BRangePair::kOdds}) {
    OnPick(BRangeLower(p, pair), [panel, pair] { BRangeLowerSelect(*panel, pair); });
    OnPick(BRangeUpper(p, pair), [panel, pair] { BRangeUpperSelect(*panel, pair); });
    BRangeLower(p, pair).OnDropDown = [panel, pair] { BRangeDropDown(*panel, pair, false); };
    BRangeUpper(p, pair).OnDropDown = [panel, pair] { BRangeDropDown(*panel, pair, true); };
  }

  OnPick(p.BKeibajouBox, [panel] { BKeibajouBoxSelect(*panel); });
  // The distance list depends on racecourse and course together, so both combos run the same
  // rebuild.
  OnPick(p.BCourseBox, [panel] { BKeibajouBoxSelect(*panel); });
  OnPick(p.BYearBox, [panel] { BYearBoxSelect(*panel); });
  p.BYearBox.OnDropDown = [panel] { BYearBoxDropDown(*panel); };
  OnPick(p.BDaysBox, [panel] { BDaysBoxSelect(*panel); });
  OnPick(p.BSubBox, [panel] { BSubBoxSelect(*panel); });
  OnPick(p.BSubChakuBox, [panel] { BSubChakuBoxSelect(*panel); });
  OnPick(p.BKishuBox, [panel] { BKishuBoxSelect(*panel); });
  OnPick(p.BKettouBox, [panel] { BKettouBoxSelect(*panel); });

  p.BRaceNameEdit.OnChange = [panel] { BRaceNameEditChange(*panel); };
  p.BRaceNameClearBtn.OnClick = [panel] { BRaceNameClearBtnClick(*panel); };
  p.BRaceChk.OnClick = [panel] { BRaceChkClick(*panel); };
  p.BunsekiBtn.OnClick = [panel] { BunsekiBtnClick(*panel); };
  p.BRaceLst.OnClick = [panel] { BRaceLstClick(*panel); };
  p.BRaceLst.OnDblClick = [panel] { BRaceLstDblClick(*panel); };
  p.BUmaChk.OnClick = [panel] { BUmaChkClick(*panel); };

  p.BKishuBtn.OnClick = [panel] { BPickerBtnClick(*panel, BPicker::kKishu); };
  p.BChouBtn.OnClick = [panel] { BPickerBtnClick(*panel, BPicker::kChou); };
  p.BKettouBtn.OnClick = [panel] { BPickerBtnClick(*panel, BPicker::kKettou); };
  p.BZKishuBtn.OnClick = [panel] { BPickerBtnClick(*panel, BPicker::kZKishu); };
  ui::TButton* clears[] = {&p.BClearBtn1, &p.BClearBtn2, &p.BClearBtn3, &p.BClearBtn4,
                           &p.BClearBtn5, &p.BClearBtn6, &p.BClearBtn7};
  // Groups count from 1 and the array from 0, so group 7 binds clears[6]. The number is captured
  // by value, which gives each button its own group.
  for (int group = 1; group <= 7; ++group)
    clears[group - 1]->OnClick = [panel, group] { BClearBtnClick(*panel, group); };
  p.BRAllClearBtn.OnClick = [panel] { BRAllClearBtnClick(*panel); };
  p.BUAllClearBtn.OnClick = [panel] { BUAllClearBtnClick(*panel); };
}

}  // namespace tavrin
