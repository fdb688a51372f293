// The jockey explorer. Its content comes with its subsystem; until then it is an
// empty window that the start-up creates.
#pragma once

#include "ui/form.h"

namespace tavrin {

class TKishu2Form : public ui::TForm {
 public:
  TKishu2Form() : ui::TForm("TKishu2Form") {}
};

inline TKishu2Form* Kishu2Form = nullptr;

}  // namespace tavrin
