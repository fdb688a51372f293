// The research window that reviews a day's predictions. Its content comes
// with its subsystem; until then it is an empty window.
#pragma once

#include "ui/form.h"

namespace tavrin {

class TAYKenkyuForm : public ui::TForm {
 public:
  TAYKenkyuForm() : ui::TForm("TAYKenkyuForm") {}
};

inline TAYKenkyuForm* AYKenkyuForm = nullptr;
// The result window serves the prediction-review / watched-horse research window.
inline bool AYKenkyuMode = false;
inline bool NRKenkyuMode = false;

}  // namespace tavrin
