// The dialog "狙い馬にコメントを付けて登録": the rank and comment of a horse
// registered on the watch list. Its opener pre-fills it from an existing
// registration; the register button hands the registration to the
// opener's register routine and closes it with result 1, or as cancelled
// when the registration was refused or failed, so that its opener confirms
// only a registration that was written.
#pragma once

#include <functional>
#include <string>

#include "home/windows/entry.h"
#include "store/watch_file.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/lists.h"

namespace tavrin {

class TNeraiumaForm : public ui::TForm {
 public:
  TNeraiumaForm();

  ui::TEdit CommentEdit{this, "CommentEdit"};
  ui::TButton ClearBtn{this, "ClearBtn"};
  ui::TComboBox NeraidoBox{this, "NeraidoBox"};
  ui::TButton TojiruBtn{this, "TojiruBtn"};
  ui::TButton KetteiBtn{this, "KetteiBtn"};

  // The horse the register button writes, and what writes it (true: the
  // registration was written).
  NeraiumaCandidate Horse;
  std::function<bool(const NeraiumaRecord&)> Register;

  void KetteiBtnClick();

 private:
  ui::TLabel neraidoLbl_{this, ""};
};

// Shows the dialog for horse; true when it was closed by the register
// button and registerRecord wrote the registration.
bool ShowNeraiumaForm(const NeraiumaCandidate& horse,
                      const std::function<bool(const NeraiumaRecord&)>& registerRecord);

}  // namespace tavrin
