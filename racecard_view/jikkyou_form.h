// The live race panel. Its content comes with the race-card window; until
// then it is an empty window that the start-up creates.
#pragma once

#include "ui/form.h"

namespace tavrin {

class TJikkyouForm : public ui::TForm {
 public:
  TJikkyouForm() : ui::TForm("TJikkyouForm") {}
};

inline TJikkyouForm* JikkyouForm = nullptr;
inline bool JikkyouOpen = false;

}  // namespace tavrin
