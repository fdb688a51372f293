// The three small dialogs that the analysis panels open, declared: the range
// dialog TBOmosaForm (a free lower and upper bound), the date dialog
// TBHidukeForm (the end of the date window) and the setting dialog
// TBYosouForm (the prediction setting of a run). Each is shown modally just
// under the control that asked for it and released by its caller. A hook
// left unset opens the dialog itself (bunseki_forms.h); a test may set one.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "ui/control.h"

namespace tavrin {

// The items chosen in the date dialog's year, month and day combos
// ("2010年", "５月", "１日").
struct BHidukeItems {
  std::string year, month, day;
};

struct BunsekiDialogHooks {
  // TBOmosaForm captioned caption, with unit beside both edits: the texts of
  // the lower and upper edit on "決定"; nothing when closed.
  std::function<std::optional<std::pair<std::string, std::string>>(const std::string& caption,
                                                                    const std::string& unit, ui::TControl& under)>
      ShowOmosaForm;
  // TBHidukeForm for the panel in BHidukePanel: the chosen items on "決定";
  // nothing when closed.
  std::function<std::optional<BHidukeItems>(ui::TControl& under)> ShowHidukeForm;
  // TBYosouForm: true on "実行", BunsekiYosouIndex then holding the setting
  // chosen; false when closed.
  std::function<bool(ui::TControl& under)> ShowYosouForm;
};
inline BunsekiDialogHooks BunsekiDialogs;

}  // namespace tavrin
