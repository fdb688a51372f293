// The horse explorer. Its content comes with its subsystem; until then it is an
// empty window that the start-up creates.
#pragma once

#include <cstdint>

#include "ui/form.h"

namespace tavrin {

class TUma2Form : public ui::TForm {
 public:
  TUma2Form() : ui::TForm("TUma2Form") {}
};

inline TUma2Form* Uma2Form = nullptr;
inline std::uint8_t Uma2Open = 0;

// Clears Uma2Open and closes the explorer (when it exists).
void CloseUma2();

}  // namespace tavrin
