/*
 * Keeps the controls of the five scenario pages and YosouSetteiCur in step, in both directions.
 * BindScenarioHandlers attaches lambdas that carry a slot and a control index; the index finds the
 * control on the page and, in ScenarioControlDefs(), the accessor of the field it edits. User
 * actions write the field and then run CheckSettingsModified, while SettingsToControls redraws the
 * pages from the fields. Page and definition list must therefore share one order.
 */
#include "settings_editor/scenario_handlers.h"

#include <array>
#include <string>

#include "core/main_form.h"
#include "core/message_windows.h"
#include "core/shared_files.h"
#include "settings_editor/pace_settings_page.h"
#include "settings_editor/scenario_layout.h"
#include "settings_editor/settings_editor.h"
#include "settings_editor/settings_editor_tab.h"

namespace tavrin {
namespace {

using Kind = ScenarioControlKind;

// Returns a reference into the working setting itself, so a write through it takes effect at once.
// slot must be 1..5; nothing checks it here.
YosouSlot& Rules(int slot) { return YosouSetteiCur.Slot[static_cast<std::size_t>(slot - 1)]; }

void FocusPages(TYosouSakuseiTab& tab) { FocusIfVisible(tab.MKShirushiPage); }

void PaintPending() {
  if (MainForm) MainForm->Update();
}

// Flips the stored flag on mouse down and makes the box follow. The click that comes later must
// not flip it again, which is why FlagClick only reads the flag.
void FlagPress(TYosouSakuseiTab& tab, int slot, int i) {
  FocusPages(tab);
  bool& flag = ScenarioControlDefs()[static_cast<std::size_t>(i)].flag(Rules(slot));
  flag = !flag;
  tab.ScenarioControl<ui::TCheckBox>(slot, i).SetChecked(flag);
  CheckSettingsModified();
}

// Undoes the framework's own toggle: the box shows the flag.
void FlagClick(TYosouSakuseiTab& tab, int slot, int i) {
  tab.ScenarioControl<ui::TCheckBox>(slot, i).SetChecked(ScenarioControlDefs()[static_cast<std::size_t>(i)].flag(Rules(slot)));
}

// Both buttons of a pair refer to the same number; each stores its own radioValue there, so no
// code has to clear the other button's field.
void RadioPress(TYosouSakuseiTab& tab, int slot, int i) {
  FocusPages(tab);
  const ScenarioControlDef& d = ScenarioControlDefs()[static_cast<std::size_t>(i)];
  d.value(Rules(slot)) = d.radioValue;
  tab.ScenarioControl<ui::TRadioButton>(slot, i).SetChecked(true);
  CheckSettingsModified();
}

void ListSelect(TYosouSakuseiTab& tab, int slot, int i) {
  PaintPending();
  // The item index is stored as the setting's number, so reordering the items of a list would
  // change what saved numbers mean.
  ScenarioControlDefs()[static_cast<std::size_t>(i)].value(Rules(slot)) =
      tab.ScenarioControl<ui::TComboBox>(slot, i).ItemIndex();
  CheckSettingsModified();
}

// i is the button's own index. For NAllBtn, control 20, the loop checks controls 15 to 19.
void AllStylesClick(TYosouSakuseiTab& tab, int slot, int i) {
  FocusPages(tab);
  ScenarioControlDefs()[static_cast<std::size_t>(i)].styles(Rules(slot)).fill(true);
  // The five style boxes stand just before the button.
  for (int k = kKyakushitsuKinds; k >= 1; --k) tab.ScenarioControl<ui::TCheckBox>(slot, i - k).SetChecked(true);
  CheckSettingsModified();
}

void ShowSlot(TYosouSakuseiTab& tab, int slot) {
  const auto& defs = ScenarioControlDefs();
  for (std::size_t i = 0; i < defs.size(); ++i) {
    const ScenarioControlDef& d = defs[i];
    const int index = static_cast<int>(i);
    if (d.kind == Kind::kFlag) {
      tab.ScenarioControl<ui::TCheckBox>(slot, index).SetChecked(d.flag(Rules(slot)));
    } else if (d.kind == Kind::kRadio && d.radioValue == kJuniAtaiRanks) {
      // The pair: Juni when the mode is 1, Atai otherwise.
      const bool juni = d.value(Rules(slot)) == kJuniAtaiRanks;
      // Atai is reached as index + 1, so it must directly follow Juni in the definitions: NJuniBtn
      // is 11, NAtaiBtn 12. Atai's own entry matches no branch, and the pair is set once.
      tab.ScenarioControl<ui::TRadioButton>(slot, index + (juni ? 0 : 1)).SetChecked(true);
    } else if (d.kind == Kind::kList && d.selectable) {
      tab.ScenarioControl<ui::TComboBox>(slot, index).SetItemIndex(d.value(Rules(slot)));
    }
  }
}

}  // namespace

// Needs the slot's page complete, since it takes control n for definition n. The lambdas hold the
// tab by pointer, so the tab must outlive the controls' handlers.
void BindScenarioHandlers(TYosouSakuseiTab& tab, int slot) {
  const auto& defs = ScenarioControlDefs();
  TYosouSakuseiTab* t = &tab;
  for (std::size_t n = 0; n < defs.size(); ++n) {
    const ScenarioControlDef& d = defs[n];
    const int i = static_cast<int>(n);
    ui::TControl& c = *tab.Scenario[static_cast<std::size_t>(slot - 1)][n];
    switch (d.kind) {
      case Kind::kFlag:
        c.OnMouseDown = [t, slot, i](ui::TMouseButton, ui::TShiftState, int, int) { FlagPress(*t, slot, i); };
        c.OnClick = [t, slot, i] { FlagClick(*t, slot, i); };
        break;
      case Kind::kRadio:
        c.OnMouseDown = [t, slot, i](ui::TMouseButton, ui::TShiftState, int, int) { RadioPress(*t, slot, i); };
        break;
      case Kind::kList: {
        auto& box = static_cast<ui::TComboBox&>(c);
        if (d.selectable) box.OnSelect = [t, slot, i] { ListSelect(*t, slot, i); };
        box.OnCloseUp = [t] { FocusPages(*t); };
        break;
      }
      case Kind::kButton:
        if (d.button == ScenarioButton::kAllStyles) c.OnClick = [t, slot, i] { AllStylesClick(*t, slot, i); };
        if (d.button == ScenarioButton::kPaste) c.OnClick = [slot] { ScenarioPasteClick(slot); };
        break;
      case Kind::kGroup:
      case Kind::kLabel: break;
    }
  }
}

void PasteScenarioSettings(int dest, int source) {
  // Assigns the whole slot structure, so a field added to YosouSlot is pasted too. The modified
  // check is left to the caller.
  if (dest != source) Rules(dest) = Rules(source);
  SettingsToControls();
}

void ScenarioPasteClick(int slot) {
  if (MainForm == nullptr || MainForm->YosouSakuseiTab == nullptr) return;
  FocusPages(*MainForm->YosouSakuseiTab);
  static const std::array<const char*, kScenarioSlots> kScenarioNames{"展開不問", "逃げ先行断然", "逃げ先行有利",
                                                                      "差し追込有利", "差し追込断然"};
  const std::string name = kScenarioNames[static_cast<std::size_t>(slot - 1)];
  if (slot == 1) {
    MsgLine1 = "「" + name + "」に、他の展開時の予想設定を取り込みます。";
    MsgLine2 = "（キャンセルは右上の×ボタン）";
  } else {
    MsgLine1 = "「" + name + "」に、他の展開時の予想設定を取り込み";
    MsgLine2 = " ます。（キャンセルは右上の×ボタン）";
  }
  SelCaption1 = "差追断然";
  SelCaption2 = "差追有利";
  SelCaption3 = "逃先有利";
  SelCaption4 = "逃先断然";
  SelCaption5 = "展開不問";
  // The choices run in reverse slot order, so 6 - x converts both ways: answer 2, "差追有利", takes
  // slot 4. Answer 0 leaves the setting unchanged.
  const std::int32_t answer = AskChoice(2, 5, 6 - slot, 0, 0);
  if (answer == 0) return;
  PasteScenarioSettings(slot, 6 - answer);
  CheckSettingsModified();
}

void SettingsToControls() {
  if (MainForm == nullptr || MainForm->YosouSakuseiTab == nullptr) return;
  TYosouSakuseiTab& tab = *MainForm->YosouSakuseiTab;
  // A page whose controls are not made yet is empty and is passed over; ShowSlot would otherwise
  // index into an empty list.
  for (int slot = 1; slot <= kScenarioSlots; ++slot)
    if (!tab.Scenario[static_cast<std::size_t>(slot - 1)].empty()) ShowSlot(tab, slot);
  tab.Pace.Show();
  PaintPending();
}

}  // namespace tavrin
