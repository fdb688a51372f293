// The fund-split window, created when needed. Its content comes with its subsystem; until then it is an empty window.
#pragma once

#include "ui/form.h"

namespace tavrin {

class TBunpaiForm : public ui::TForm {
 public:
  TBunpaiForm() : ui::TForm("TBunpaiForm") {}
};

inline TBunpaiForm* BunpaiForm = nullptr;
inline bool BunpaiOpen = false;

}  // namespace tavrin
