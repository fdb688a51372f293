// The live race panel. Its content comes with the race-card window; until
// then it holds only its venue and race boxes, which the race card fills.
#pragma once

#include "ui/form.h"
#include "ui/lists.h"

namespace tavrin {

class TJikkyouForm : public ui::TForm {
 public:
  TJikkyouForm() : ui::TForm("TJikkyouForm") {
    KeibajouBox.Style = ui::csDropDownList;
    RaceBox.Style = ui::csDropDownList;
  }

  ui::TComboBox KeibajouBox{this, "KeibajouBox"};
  ui::TComboBox RaceBox{this, "RaceBox"};
};

inline TJikkyouForm* JikkyouForm = nullptr;
inline bool JikkyouOpen = false;

// Shows the open card's race on the panel; comes with the panel.
inline void RefreshJikkyouPanel() {}

}  // namespace tavrin
