// The jockey window. Its content comes with its subsystem; until then it is an
// empty window that the start-up creates.
#pragma once

#include <cstdint>

#include "ui/form.h"

namespace tavrin {

class TKishuForm : public ui::TForm {
 public:
  TKishuForm() : ui::TForm("TKishuForm") {}
};

inline TKishuForm* KishuForm = nullptr;
// 1 the jockey window, 2 its explorer.
inline std::uint8_t KishuOpen = 0;

}  // namespace tavrin
