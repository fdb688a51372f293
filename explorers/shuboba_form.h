// The sire/broodmare window. Its content comes with its subsystem; until then it is an
// empty window that the start-up creates.
#pragma once

#include <cstdint>

#include "ui/form.h"

namespace tavrin {

class TShubobaForm : public ui::TForm {
 public:
  TShubobaForm() : ui::TForm("TShubobaForm") {}
};

inline TShubobaForm* ShubobaForm = nullptr;
inline std::uint8_t ShubobaOpen = 0;

}  // namespace tavrin
