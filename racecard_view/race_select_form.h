// The graphic race picker. Its content comes with its subsystem; until then it is an
// empty window that the start-up creates.
#pragma once

#include "ui/form.h"

namespace tavrin {

class TRaceSelectForm : public ui::TForm {
 public:
  TRaceSelectForm() : ui::TForm("TRaceSelectForm") {}
};

inline TRaceSelectForm* RaceSelectForm = nullptr;

}  // namespace tavrin
