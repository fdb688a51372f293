// The hidden browser window of the start-up version check. It comes with
// the version check; until then it is an empty window.
#pragma once

#include "ui/form.h"

namespace tavrin {

class TWebForm : public ui::TForm {
 public:
  TWebForm() : ui::TForm("TWebForm") {}
};

inline TWebForm* WebForm = nullptr;

}  // namespace tavrin
