/*
 * Turns picks, list openings and edits on a panel into colours, coupled bounds, rebuilt distance
 * lists and dialogs. The handlers of a lower bound compare the upper bound with the index the
 * lower one had before, kept per panel in BPrevIndex, and store the new index only after that
 * comparison. A confirmed range or date dialog leaves BSelectSkip set, and the next guarded
 * handler consumes it. That flag is a single one for both panels and for the year and range
 * combos, so a path that sets it must be followed by a run that clears it.
 */
#include "analysis/windows/bunseki_panel_events.h"

#include <optional>
#include <string>

#include "analysis/windows/bunseki_dialogs.h"
#include "analysis/windows/bunseki_forms.h"
#include "analysis/bunseki_kyori.h"
#include "analysis/windows/bunseki_range.h"
#include "analysis/bunseki_state.h"
#include "core/main_form.h"
#include "core/message_windows.h"
#include "core/run_state.h"
#include "core/shared_files.h"
#include "core/text_routines.h"

namespace tavrin {
namespace {

// Panel numbers 1 and 2 index the per-panel globals directly, without subtracting one.
size_t At(const TBunsekiPanel& p) { return static_cast<size_t>(p.Panel); }

// An empty list gives -1.
int Last(const ui::TComboBox& combo) { return combo.Items.Count() - 1; }

void SetColor(ui::TControl& control, ui::TColor color) {
  control.Color = color;
  control.Repaint();
}

// The test relies on the abnormal results standing next to each other in the list, from
// kBZChakuChuushi through kBZChakuTorikeshi.
bool IsAbnormalFinish(int index) { return index >= kBZChakuChuushi && index <= kBZChakuTorikeshi; }

// Whether the pair also follows the linked-bound rule, and its BPrevIndex.
std::int32_t* RangePrevIndex(TBunsekiPanel& p, BRangePair pair) {
  switch (pair) {
    case BRangePair::kKinryou: return &BPrevIndex[At(p)].Kinryou;
    case BRangePair::kTaijuu: return &BPrevIndex[At(p)].Taijuu;
    case BRangePair::kOdds: break;
  }
  // Null tells BRangeLowerSelect that the odds pair has no remembered index and skips the
  // linked-bound rule.
  return nullptr;
}

// The text at index of combo, cut to four bytes; none outside its items.
std::optional<std::string> KyoriShown(const ui::TComboBox& combo, int index) {
  if (index < 0 || index >= combo.Items.Count()) return std::nullopt;
  return combo.Items[index].substr(0, 4);
}

// The old choice is passed as text, not as an index, because the same distance can stand at
// another position in the new list.
void Rebuild(ui::TComboBox& combo, const std::vector<std::string>& items, const std::optional<std::string>& before) {
  combo.Items.Clear();
  for (const std::string& item : items) combo.Items.Add(item);
  combo.SetItemIndex(BKyoriReselect(items, before));
}

}  // namespace

void PaintBunsekiCondition(TBunsekiPanel& p, ui::TComboBox& combo) {
  const int neutral = p.NeutralIndex(combo);
  // Combos without a neutral item keep their colour here; their own handlers paint them.
  if (neutral < 0) return;
  SetColor(combo, combo.ItemIndex() == neutral ? kBNeutralColor : kBSetColor);
}

void FocusBunsekiBtn(TBunsekiPanel& p) { FocusIfVisible(p.BunsekiBtn); }

void BPlainSelect(TBunsekiPanel& p, ui::TComboBox& combo) {
  PaintBunsekiCondition(p, combo);
  FocusBunsekiBtn(p);
}

void BPlainDropDown(ui::TComboBox& combo) { SetColor(combo, kBDroppedColor); }

void BLinkedLowerSelect(TBunsekiPanel& p, ui::TComboBox& lower, ui::TComboBox& upper, std::int32_t& prevIndex) {
  PaintBunsekiCondition(p, lower);
  // Say the lower bound was item 3 and the upper bound also 3. Picking 5 below finds the upper one
  // equal to prevIndex and moves it to 5. Had the upper bound been 8, an ordinary item, it would
  // stay, giving 5 to 8. The second run for the same pick then changes nothing more.
  if (upper.ItemIndex() == Last(upper) || upper.ItemIndex() == prevIndex) {
    upper.SetItemIndex(lower.ItemIndex());
    BPlainSelect(p, upper);
  }
  // Must come after the comparison, which needs the index from before this pick.
  prevIndex = lower.ItemIndex();
  FocusBunsekiBtn(p);
}

void BRotationBoxASelect(TBunsekiPanel& p) {
  ui::TComboBox &lower = p.BRotationBoxA, &upper = p.BRotationBoxB;
  std::int32_t& prev = BPrevIndex[At(p)].Rotation;
  PaintBunsekiCondition(p, lower);
  const int a = lower.ItemIndex(), b = upper.ItemIndex();
  // The a != b test ends the mutual calls: this handler runs BRotationBoxBSelect, which may run
  // this one again, but by then both sides are equal. Leaving 初出走 works through prev: the upper
  // side still equals the old lower index and so follows the new pick.
  if (a != b && (a == kBRotationShoshusso || b == kBRotationAll || b == prev)) {
    upper.SetItemIndex(a);
    BRotationBoxBSelect(p);
  }
  prev = lower.ItemIndex();
  FocusBunsekiBtn(p);
}

void BRotationBoxBSelect(TBunsekiPanel& p) {
  ui::TComboBox &lower = p.BRotationBoxA, &upper = p.BRotationBoxB;
  PaintBunsekiCondition(p, upper);
  if (lower.ItemIndex() != upper.ItemIndex() && upper.ItemIndex() == kBRotationShoshusso) {
    lower.SetItemIndex(upper.ItemIndex());
    // Running the whole lower handler, not just painting, also brings the remembered rotation
    // index up to date.
    BRotationBoxASelect(p);
  }
  FocusBunsekiBtn(p);
}

void BZChakuBoxASelect(TBunsekiPanel& p) {
  ui::TComboBox &lower = p.BZChakuBoxA, &upper = p.BZChakuBoxB;
  std::int32_t& prev = BPrevIndex[At(p)].ZChaku;
  PaintBunsekiCondition(p, lower);
  const int a = lower.ItemIndex(), b = upper.ItemIndex();
  // No test for a difference is needed as in the rotation pair, because BZChakuBoxBSelect sets the
  // lower combo directly and does not call back here.
  if (IsAbnormalFinish(a) || b == kBZChakuAll || b == prev) {
    upper.SetItemIndex(a);
    BZChakuBoxBSelect(p);
  }
  prev = lower.ItemIndex();
  FocusBunsekiBtn(p);
}

void BZChakuBoxBSelect(TBunsekiPanel& p) {
  ui::TComboBox &lower = p.BZChakuBoxA, &upper = p.BZChakuBoxB;
  PaintBunsekiCondition(p, upper);
  if (IsAbnormalFinish(upper.ItemIndex())) {
    lower.SetItemIndex(upper.ItemIndex());
    SetColor(lower, kBSetColor);
  }
  FocusBunsekiBtn(p);
}

void BRangeLowerSelect(TBunsekiPanel& p, BRangePair pair) {
  ui::TComboBox& lower = BRangeLower(p, pair);
  ui::TComboBox& upper = BRangeUpper(p, pair);
  std::int32_t* prev = RangePrevIndex(p, pair);
  PaintBunsekiCondition(p, lower);
  // This is the second event of a pick whose dialog was confirmed; the bounds are already in
  // place, so only the colour and the focus are refreshed.
  if (BSelectSkip) {
    BSelectSkip = false;
  } else {
    if (prev && (upper.ItemIndex() == Last(upper) || upper.ItemIndex() == *prev)) {
      // The nested call consumes the flag at once. If the copied index is the custom item, the
      // upper handler therefore opens no dialog, and the one below is the only one shown.
      BSelectSkip = true;
      upper.SetItemIndex(lower.ItemIndex());
      BRangeUpperSelect(p, pair);
    }
    if (prev) *prev = lower.ItemIndex();
    if (lower.ItemIndex() == Last(lower)) {
      // The dialog asks for both bounds, so both sides go to the custom item before it opens.
      upper.SetItemIndex(Last(upper));
      SetColor(upper, kBSetColor);
      // After a confirmed dialog BSelectSkip is set and stops the close-up run. After a cancelled
      // one both combos stand before the last item, so that run finds nothing to ask.
      AskBunsekiRange(p, pair);
    }
  }
  FocusBunsekiBtn(p);
}

void BRangeUpperSelect(TBunsekiPanel& p, BRangePair pair) {
  ui::TComboBox& lower = BRangeLower(p, pair);
  ui::TComboBox& upper = BRangeUpper(p, pair);
  PaintBunsekiCondition(p, upper);
  if (BSelectSkip) {
    BSelectSkip = false;
  } else if (upper.ItemIndex() == Last(upper)) {
    lower.SetItemIndex(Last(lower));
    SetColor(lower, kBSetColor);
    AskBunsekiRange(p, pair);
  }
  FocusBunsekiBtn(p);
}

void BRangeDropDown(TBunsekiPanel& p, BRangePair pair, bool upper) {
  ui::TComboBox& self = upper ? BRangeUpper(p, pair) : BRangeLower(p, pair);
  ui::TComboBox& other = upper ? BRangeLower(p, pair) : BRangeUpper(p, pair);
  if (self.ItemIndex() == Last(self)) {
    // The custom item may show a typed bound, so its standard text is put back on both sides, and
    // each combo moves to the item before it, which stands for no bound.
    for (ui::TComboBox* combo : {&self, &other}) {
      combo->Items.Set(Last(*combo), kBCustomItem);
      combo->SetItemIndex(Last(*combo) - 1);
    }
    SetColor(other, kBNeutralColor);
  }
  // Comes last so that the opened side ends in the dropped colour, while its partner is already
  // neutral.
  SetColor(self, kBDroppedColor);
}

void BKeibajouBoxSelect(TBunsekiPanel& p) {
  // The racecourse combo takes its last item as neutral, whereas the course combo asks
  // NeutralIndex.
  SetColor(p.BKeibajouBox, p.BKeibajouBox.ItemIndex() == Last(p.BKeibajouBox) ? kBNeutralColor : kBSetColor);
  SetColor(p.BCourseBox, p.BCourseBox.ItemIndex() == p.NeutralIndex(p.BCourseBox) ? kBNeutralColor : kBSetColor);
  FocusBunsekiBtn(p);
  UIReadyGuard rebuilding;
  FillBKyoriBoxes(p, p.BKyoriBoxA.ItemIndex(), p.BKyoriBoxB.ItemIndex());
}

void FillBKyoriBoxes(TBunsekiPanel& p, int prevLower, int prevUpper) {
  // Both texts have to be read before the first Rebuild, which clears the items they come from.
  const std::optional<std::string> lowerShown = KyoriShown(p.BKyoriBoxA, prevLower);
  const std::optional<std::string> upperShown = KyoriShown(p.BKyoriBoxB, prevUpper);
  const std::vector<std::string> items = BKyoriItems(BKeibajouCode(p.BKeibajouBox.ItemIndex()), p.BCourseBox.ItemIndex());
  Rebuild(p.BKyoriBoxA, items, lowerShown);
  // The remembered index has to refer to the new list. If a distance moves from position 3 to 5,
  // keeping 3 would make BLinkedLowerSelect compare the upper bound with the wrong item.
  BPrevIndex[At(p)].Kyori = p.BKyoriBoxA.ItemIndex();
  PaintBunsekiCondition(p, p.BKyoriBoxA);
  Rebuild(p.BKyoriBoxB, items, upperShown);
  PaintBunsekiCondition(p, p.BKyoriBoxB);
}

void BYearBoxSelect(TBunsekiPanel& p) {
  // The first run of this pick has already stored a date, so the close-up run must not ask for it
  // again.
  if (BSelectSkip) {
    BSelectSkip = false;
    FocusBunsekiBtn(p);
    return;
  }
  if (p.BYearBox.ItemIndex() == kBYearSakunenmatsu) p.BDaysBox.SetItemIndex(kBDaysToYearStart);
  if (p.BYearBox.ItemIndex() == kBYearHiduke) {
    BHidukePanel = p.Panel;
    std::optional<BHidukeItems> chosen;
    chosen = BunsekiDialogs.ShowHidukeForm ? BunsekiDialogs.ShowHidukeForm(p.BYearBox) : ShowBHidukeForm(p.BYearBox);
    DialogResult = chosen ? 1 : 2;
    if (MainForm) MainForm->Repaint();
    if (chosen) {
      const std::string yyyy = chosen->year.substr(0, 4);
      const std::string mm = ZenDigitToCode(chosen->month.substr(0, 2));
      const std::string dd = ZenDigitToCode(chosen->day.substr(0, 2));
      // With year 2004 and month and day converted to 05 and 09, the stored key is 20040509 and
      // the list item reads 2004/05/09.
      BHidukeDate[At(p)] = yyyy + mm + dd;
      p.BYearBox.Items.Set(kBYearHiduke, yyyy + "/" + mm + "/" + dd);
      p.BYearBox.SetItemIndex(kBYearHiduke);
      if (p.Panel == 1) p.BDaysBox.SetItemIndex(kBDaysToYearStart);
      // Needed only after a confirmed date, because the combo still stands on the date item. A
      // cancel moves it to item 0, where the second run opens no dialog.
      BSelectSkip = true;
    } else {
      BHidukeDate[At(p)].clear();
      p.BYearBox.SetItemIndex(0);
    }
  }
  FocusBunsekiBtn(p);
}

void BYearBoxDropDown(TBunsekiPanel& p) {
  // A chosen date has replaced the item's text, so opening the list restores the prompt and leaves
  // the date item; picking it again then asks for a new date.
  if (p.BYearBox.ItemIndex() != kBYearHiduke) return;
  p.BYearBox.Items.Set(kBYearHiduke, kBYearHidukeItem);
  p.BYearBox.SetItemIndex(0);
  p.BYearBox.Repaint();
}

void BDaysBoxSelect(TBunsekiPanel& p) { FocusBunsekiBtn(p); }

void BSubBoxSelect(TBunsekiPanel& p) {
  FocusBunsekiBtn(p);
  // The finish combo can be used only while a sub-analysis is chosen.
  p.BSubChakuBox.Enabled = p.BSubBox.ItemIndex() != kBSubNone;
  p.BSubChakuBox.Invalidate();
}

void BSubChakuBoxSelect(TBunsekiPanel& p) { FocusBunsekiBtn(p); }

void BRaceNameEditChange(TBunsekiPanel& p) {
  SetColor(p.BRaceNameEdit, p.BRaceNameEdit.Text().empty() ? kBNeutralColor : kBSetColor);
}

void BRaceNameClearBtnClick(TBunsekiPanel& p) {
  p.BRaceNameEdit.SetText("");
  FocusIfVisible(p.BRaceNameEdit);
}

void BRaceChkClick(TBunsekiPanel& p) {
  p.BRaceChk.SetChecked(true);
  FocusBunsekiBtn(p);
}

void BUmaChkClick(TBunsekiPanel& p) {
  p.BUmaChk.SetChecked(true);
  FocusBunsekiBtn(p);
}

void BKishuBoxSelect(TBunsekiPanel& p) {
  // The colour follows the held code, not the item shown, since this combo has no neutral item.
  SetColor(p.BKishuBox, BKishuCode[At(p)].empty() ? kBNeutralColor : kBSetColor);
  FocusBunsekiBtn(p);
}

void BKettouBoxSelect(TBunsekiPanel& p) {
  // The item decides which search dialog the bloodline button opens and says nothing about whether
  // a pick is held, so the code is tested instead.
  SetColor(p.BKettouBox, BKettouCode[At(p)].empty() ? kBNeutralColor : kBSetColor);
  FocusBunsekiBtn(p);
}

}  // namespace tavrin
