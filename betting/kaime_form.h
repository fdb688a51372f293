// The ticket-entry window. Its content comes with its subsystem; until then it is an
// empty window that the start-up creates.
#pragma once

#include <cstdint>

#include "ui/form.h"

namespace tavrin {

class TKaimeForm : public ui::TForm {
 public:
  TKaimeForm() : ui::TForm("TKaimeForm") {}
};

inline TKaimeForm* KaimeForm = nullptr;
inline std::uint8_t KaimeOpen = 0;

// Closes the window when it is open (KaimeOpen) and exists.
void CloseKaime();

}  // namespace tavrin
