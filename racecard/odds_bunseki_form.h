// The odds-analysis window, created when needed. Its content comes with its subsystem; until then it is an empty window.
#pragma once

#include "ui/form.h"

namespace tavrin {

class TOddsBunsekiForm : public ui::TForm {
 public:
  TOddsBunsekiForm() : ui::TForm("TOddsBunsekiForm") {}
};

inline TOddsBunsekiForm* OddsBunsekiForm = nullptr;
inline bool OddsBunsekiOpen = false;

}  // namespace tavrin
