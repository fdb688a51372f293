// The horse window. Its content comes with its subsystem; until then it is an
// empty window that the start-up creates.
#pragma once

#include <cstdint>

#include "ui/form.h"

namespace tavrin {

class TUmaForm : public ui::TForm {
 public:
  TUmaForm() : ui::TForm("TUmaForm") {}
};

inline TUmaForm* UmaForm = nullptr;
inline std::uint8_t UmaHistPos = 0;

}  // namespace tavrin
