// The race-day picker, created when needed. Its content comes with its subsystem; until then it is an empty window.
#pragma once

#include "ui/form.h"

namespace tavrin {

class TShutsubaForm : public ui::TForm {
 public:
  TShutsubaForm() : ui::TForm("TShutsubaForm") {}
};

inline TShutsubaForm* ShutsubaForm = nullptr;
inline bool ShutsubaOpen = false;

}  // namespace tavrin
