// The trainer explorer. Its content comes with its subsystem; until then it is an
// empty window that the start-up creates.
#pragma once

#include "ui/form.h"

namespace tavrin {

class TChou2Form : public ui::TForm {
 public:
  TChou2Form() : ui::TForm("TChou2Form") {}
};

inline TChou2Form* Chou2Form = nullptr;

}  // namespace tavrin
