// The owner window. Its content comes with its subsystem; until then it is an
// empty window that the start-up creates.
#pragma once

#include <cstdint>

#include "ui/form.h"

namespace tavrin {

class TBanushiForm : public ui::TForm {
 public:
  TBanushiForm() : ui::TForm("TBanushiForm") {}
};

inline TBanushiForm* BanushiForm = nullptr;
inline std::uint8_t BanushiOpen = 0;

}  // namespace tavrin
