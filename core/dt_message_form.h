// A message window that the start-up creates; nothing shows it yet.
#pragma once

#include "ui/form.h"

namespace tavrin {

class TDTMessageForm : public ui::TForm {
 public:
  TDTMessageForm() : ui::TForm("TDTMessageForm") {}
};

inline TDTMessageForm* DTMessageForm = nullptr;

}  // namespace tavrin
