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

// Opens the explorer for the trainer of the trainer window's panel
// ChouExplorePane. The explorer's lists and statistics come with the
// explorer; until then it opens nothing.
void ShowChou2();

}  // namespace tavrin
