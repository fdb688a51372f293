// The old-format export window, created when needed. Its content comes with its subsystem; until then it is an empty window.
#pragma once

#include "ui/form.h"

namespace tavrin {

class TOldJravanForm : public ui::TForm {
 public:
  TOldJravanForm() : ui::TForm("TOldJravanForm") {}
};

inline TOldJravanForm* OldJravanForm = nullptr;
inline bool OldJravanOpen = false;

}  // namespace tavrin
