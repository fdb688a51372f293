/*
 * Turns the definition table into real controls, first for slot 1 and then, as copies, for slots 2
 * to 5. DesignScenarioPage takes the look from the definitions; CopyScenarioPage takes it from the
 * live slot 1 controls, so slot 1 has to be designed first. Both append to tab.Scenario in table
 * order, because parents and handlers are found there by index. The tab's page lists hold plain
 * pointers; ownership lies with the owned vector for slot 1 and with the form for the copies.
 */
#include "settings_editor/scenario_pages.h"

#include <memory>
#include <string>
#include <vector>

#include "settings_editor/scenario_handlers.h"
#include "settings_editor/scenario_layout.h"
#include "settings_editor/settings_editor.h"
#include "settings_editor/settings_editor_tab.h"
#include "core/main_form.h"
#include "ui/form.h"

namespace tavrin {
namespace {

using Kind = ScenarioControlKind;

// The switch covers all six kinds, so null is returned only for a value outside the enum. A new
// kind needs its case here, as callers use the result unchecked.
std::unique_ptr<ui::TControl> MakeControl(Kind kind, ui::TControl* parent, const std::string& name) {
  switch (kind) {
    case Kind::kGroup: return std::make_unique<ui::TGroupBox>(parent, name);
    case Kind::kFlag: return std::make_unique<ui::TCheckBox>(parent, name);
    case Kind::kRadio: return std::make_unique<ui::TRadioButton>(parent, name);
    case Kind::kButton: return std::make_unique<ui::TButton>(parent, name);
    case Kind::kLabel: return std::make_unique<ui::TLabel>(parent, name);
    case Kind::kList: return std::make_unique<ui::TComboBox>(parent, name);
  }
  return nullptr;
}

// Reads the group box from the page under construction, so that box must already have been
// appended. A negative group means the sheet itself.
ui::TControl* ParentOf(TYosouSakuseiTab& tab, int slot, const ScenarioControlDef& d) {
  if (d.group < 0) return &tab.ScenarioSheet(slot);
  return tab.Scenario[static_cast<std::size_t>(slot - 1)][static_cast<std::size_t>(d.group)];
}

void Design(ui::TControl& c, const ScenarioControlDef& d) {
  c.SetBounds(d.left, d.top, d.width, d.height);
  c.Caption = d.caption;
  c.Visible = !d.hidden;
  if (!d.hint.empty()) {
    c.Hint = d.hint;
    c.ShowHint = true;
  }
  if (auto* label = dynamic_cast<ui::TLabel*>(&c)) label->SetCaption(d.caption);
  if (auto* radio = dynamic_cast<ui::TRadioButton*>(&c)) radio->TabStop = true;
  if (auto* box = dynamic_cast<ui::TComboBox*>(&c)) {
    // A drop-down list takes no typed text, so a choice is always one of the items and its index
    // can serve as the stored number.
    box->Style = ui::csDropDownList;
    box->DropDownCount = 16;
    box->Color = ui::clWindow;
    for (const std::string& item : d.items) box->Items.Add(item);
  }
}

// What a copy takes over from its slot-1 control: caption, font, place and
// size; radio buttons their tab stop; combo boxes their look and items; the
// hidden weight buttons and the buying-method group their visibility.
void TakeOver(ui::TControl& copy, const ui::TControl& from, const ScenarioControlDef& d) {
  copy.Caption = from.Caption;
  copy.Font = from.Font;
  copy.SetBounds(from.Left, from.Top, from.Width, from.Height);
  if (d.hidden) copy.Visible = from.Visible;
  // Keeps the label at the size just copied from slot 1 instead of fitting it to its text again.
  if (auto* label = dynamic_cast<ui::TLabel*>(&copy)) label->AutoSize = false;
  if (auto* radio = dynamic_cast<ui::TRadioButton*>(&copy)) radio->TabStop = from.TabStop;
  if (auto* box = dynamic_cast<ui::TComboBox*>(&copy)) {
    // The cast holds because both controls were made from the same definition and so have the same
    // kind.
    const auto& source = static_cast<const ui::TComboBox&>(from);
    box->Color = source.Color;
    box->DropDownCount = source.DropDownCount;
    box->Style = source.Style;
    box->Items.Assign(source.Items);
  }
}

}  // namespace

// Makes a fresh list for slot 1 and adds its controls to whatever owned already holds.
void DesignScenarioPage(TYosouSakuseiTab& tab, std::vector<std::unique_ptr<ui::TControl>>& owned) {
  const auto& defs = ScenarioControlDefs();
  auto& page = tab.Scenario[0];
  page.clear();
  for (const ScenarioControlDef& d : defs) {
    owned.push_back(MakeControl(d.kind, ParentOf(tab, 1, d), "S1" + d.rest));
    Design(*owned.back(), d);
    // Appended inside the loop, since later controls look up their group box here. The pointer
    // stays valid when owned grows: only the unique_ptrs move, not the controls.
    page.push_back(owned.back().get());
  }
  // Waits for the full page, because binding visits every definition.
  BindScenarioHandlers(tab, 1);
}

void CopyScenarioPage(TYosouSakuseiTab& tab, int slot) {
  auto& page = tab.Scenario[static_cast<std::size_t>(slot - 1)];
  // Makes a repeated call harmless: a second set of controls would put the page out of step with
  // the table.
  if (!page.empty()) return;
  ui::TForm* owner = tab.ScenarioSheet(slot).OwnerForm();
  const auto& defs = ScenarioControlDefs();
  for (std::size_t i = 0; i < defs.size(); ++i) {
    auto control = MakeControl(defs[i].kind, ParentOf(tab, slot, defs[i]), std::string());
    TakeOver(*control, *tab.Scenario[0][i], defs[i]);
    // The form takes ownership, and the page keeps the pointer Adopt returns.
    page.push_back(owner->Adopt(std::move(control)));
  }
  BindScenarioHandlers(tab, slot);
}

void BuildScenarioTabs() {
  if (MainForm == nullptr || MainForm->YosouSakuseiTab == nullptr) return;
  for (int slot = 2; slot <= kScenarioSlots; ++slot) CopyScenarioPage(*MainForm->YosouSakuseiTab, slot);
}

}  // namespace tavrin
