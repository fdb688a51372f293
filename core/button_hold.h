// Waiting while a repeating button is held down.
#pragma once

#include <cstdint>

namespace tavrin {

// Waits ms milliseconds pumping messages while held stays set (the button's
// mouse-up clears it); false when it was released, the tick count went
// backwards, or nothing can release it.
bool WaitHeld(const bool& held, std::uint32_t ms);

}  // namespace tavrin
