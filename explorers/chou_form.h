// The trainer window. Its content comes with its subsystem; until then it is an
// empty window that the start-up creates.
#pragma once

#include <cstdint>

#include "ui/form.h"

namespace tavrin {

class TChouForm : public ui::TForm {
 public:
  TChouForm() : ui::TForm("TChouForm") {}
};

inline TChouForm* ChouForm = nullptr;
// 1 the trainer window, 2 its explorer.
inline std::uint8_t ChouOpen = 0;

}  // namespace tavrin
