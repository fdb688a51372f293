// The pedigree window. Its content comes with its subsystem; until then it is an
// empty window that the start-up creates.
#pragma once

#include <cstdint>

#include "ui/form.h"

namespace tavrin {

class TKettouForm : public ui::TForm {
 public:
  TKettouForm() : ui::TForm("TKettouForm") {}
};

inline TKettouForm* KettouForm = nullptr;
inline std::uint8_t KettouOpen = 0;

}  // namespace tavrin
