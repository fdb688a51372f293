/*
 * Runs the search dialogs behind the four picker buttons and stores their result. BPickerBtnClick
 * gets a pick from AskPick, then the edit, global code and combo to change from Parts, so one
 * routine serves all four. Code, text and colours change together, either to the pick or back to
 * neutral. The Select handlers of the jockey and bloodline combos colour by the same code, so it
 * must be empty whenever the edit shows its nothing-picked text.
 */
#include "analysis/windows/bunseki_pickers.h"

#include <optional>
#include <string>

#include "analysis/windows/bunseki_panel_events.h"
#include "analysis/bunseki_inputs.h"
#include "analysis/bunseki_state.h"
#include "core/dates.h"
#include "core/message_windows.h"
#include "core/text_routines.h"
#include "explorers/windows/entry.h"
#include "store/windows/store_faults_run.h"

namespace tavrin {
namespace {

size_t At(const TBunsekiPanel& p) { return static_cast<size_t>(p.Panel); }

void Paint(ui::TControl& control, ui::TColor color) {
  control.Color = color;
  control.Repaint();
}

// The members refer to the panel's own edit and to the global string, so assigning to code changes
// the panel's condition itself.
struct PickerParts {
  ui::TEdit& edit;
  std::string& code;
  ui::TComboBox* combo;  // coloured with the edit; none for the trainer and previous-run jockey
  const char* nothingPicked;
};

PickerParts Parts(TBunsekiPanel& p, BPicker picker) {
  switch (picker) {
    case BPicker::kKishu: return {p.BKishuEdit, BKishuCode[At(p)], &p.BKishuBox, kBZenKishu};
    case BPicker::kChou: return {p.BChouEdit, BChouCode[At(p)], nullptr, kBZenChou};
    case BPicker::kKettou: return {p.BKettouEdit, BKettouCode[At(p)], &p.BKettouBox, kBZenKettou};
    case BPicker::kZKishu: break;
  }
  // The previous-run jockey leaves the switch by break, so the function ends in a return for any
  // value.
  return {p.BZKishuEdit, BZKishuCode[At(p)], nullptr, kBZenKishu};
}

// The search dialog of the picker, dressed for picking; the pick.
std::optional<SearchPick> AskPick(TBunsekiPanel& p, BPicker picker) {
  SearchDialogLook look;
  switch (picker) {
    case BPicker::kKishu:
    case BPicker::kZKishu:
      look.Caption = picker == BPicker::kKishu ? "騎手を選択" : "前走騎手を選択";
      look.Hint = "騎手を選択できます。";
      look.HintShift = 12;
      return CallLink(ExplorersEntry.PickKishu, look);
    case BPicker::kChou:
      look.Caption = "調教師を選択";
      look.Hint = "調教師を選択できます。";
      look.HintLeft = 122;
      return CallLink(ExplorersEntry.PickChou, look);
    case BPicker::kKettou:
      break;
  }
  // Item 0 of the combo asks for sires with 1 and item 1 for broodmares with 2; any other state
  // leaves 0 and the general caption.
  std::uint8_t kubun = 0;
  look.HintShift = -7;
  if (p.BKettouBox.ItemIndex() == 0) {
    look.Caption = "種牡馬を選択";
    look.Hint = "リストを２回クリックすると種牡馬を選択できます。";
    kubun = 1;
  } else if (p.BKettouBox.ItemIndex() == 1) {
    look.Caption = "繁殖牝馬を選択";
    look.Hint = "リストを２回クリックすると繁殖牝馬を選択できます。";
    look.HintShift = -19;
    kubun = 2;
  } else {
    look.Caption = "繁殖馬を選択";
    look.Hint = "リストを２回クリックすると繁殖馬を選択できます。";
  }
  return CallLink(ExplorersEntry.PickShuboba, look, kubun);
}

}  // namespace

void BPickerBtnClick(TBunsekiPanel& p, BPicker picker) {
  FocusBunsekiBtn(p);
  const std::optional<SearchPick> pick = AskPick(p, picker);
  DialogResult = pick ? 1 : 2;
  PickerParts parts = Parts(p, picker);
  // A pick without a name counts as none: the condition is removed even though DialogResult is
  // already 1.
  if (pick && !pick->Name.empty()) {
    std::string name;
    if (picker == BPicker::kKettou) {
      // A bloodline pick keeps ten bytes of its code and the dialog's name. Jockeys and trainers
      // keep five, and their name is looked up by that shortened code, so the code has to be set
      // first.
      parts.code = pick->Code.substr(0, 10);
      name = pick->Name;
    } else {
      parts.code = pick->Code.substr(0, 5);
      DoAndTellStoreFaults([&] {
        StoreFaults faults;
        // The second argument is true for both jockey pickers and false for the trainer.
        name = BunsekiPersonShortName(parts.code, picker != BPicker::kChou, TodayStr, faults);
        return faults;
      });
    }
    parts.edit.SetText(NormalizeName(name));
    Paint(parts.edit, kBSetColor);
    if (parts.combo) Paint(*parts.combo, kBSetColor);
  } else {
    parts.code.clear();
    parts.edit.SetText(parts.nothingPicked);
    Paint(parts.edit, kBNeutralColor);
    if (parts.combo) Paint(*parts.combo, kBNeutralColor);
  }
}

}  // namespace tavrin
