// The race-result window. Its content comes with its subsystem; until then it is an
// empty window that the start-up creates.
#pragma once

#include <cstdint>

#include "ui/form.h"

namespace tavrin {

class TSeisekiForm : public ui::TForm {
 public:
  TSeisekiForm() : ui::TForm("TSeisekiForm") {}
};

inline TSeisekiForm* SeisekiForm = nullptr;
inline std::uint8_t SeisekiHistPos = 0;

}  // namespace tavrin
