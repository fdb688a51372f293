// The designed controls of the mark-rule page of scenario slot 1, in their
// creation order: what each is, where it sits and which field of the slot's
// rules it edits. The pages of slots 2 to 5 are copies made from them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "prediction/yosou_settei.h"
#include "settings_editor/setting_lists.h"

namespace tavrin {

enum class ScenarioControlKind { kGroup, kFlag, kRadio, kButton, kLabel, kList };

// What a button does.
enum class ScenarioButton { kNone, kAllStyles, kPaste };

struct ScenarioControlDef {
  std::string rest;  // the name after "S<slot>", e.g. "NPowerChk"
  ScenarioControlKind kind = ScenarioControlKind::kLabel;
  int group = -1;  // index of its group box in the list; -1 on the tab itself
  int left = 0, top = 0, width = 0, height = 0;
  std::string caption;
  std::string hint;  // slot 1's control only: copies take over no hint
  bool hidden = false;
  // Flag boxes: the flag of the slot's rules.
  std::function<bool&(YosouSlot&)> flag;
  // Radio buttons and list boxes: the number of the slot's rules.
  std::function<std::int32_t&(YosouSlot&)> value;
  std::int32_t radioValue = 0;  // what the radio button stores
  ItemList items;                // list boxes
  bool selectable = true;        // list boxes: false for the one without a select handler
  ScenarioButton button = ScenarioButton::kNone;
  // Buttons "全チェック": the styles of their group.
  std::function<KyakushitsuFlags&(YosouSlot&)> styles;
};

// The 135 controls of one scenario page.
const std::vector<ScenarioControlDef>& ScenarioControlDefs();

// Index of the control named rest in ScenarioControlDefs(); -1 when none.
int ScenarioControlIndex(const std::string& rest);

}  // namespace tavrin
