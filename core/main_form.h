// The main window.
#pragma once

#include "ui/form.h"

namespace tavrin {

class TMainForm : public ui::TForm {
 public:
  TMainForm();
};

}  // namespace tavrin
