// Waiting while a repeating button is held down.
#pragma once

#include <cstdint>
#include <functional>

namespace tavrin {

// Waits ms milliseconds pumping messages while held stays set (the button's
// mouse-up clears it); false when it was released, the tick count went
// backwards, or nothing can release it.
bool WaitHeld(const bool& held, std::uint32_t ms);

// A button pressed down: one step, then, while it stays held, a step 400 ms
// after the first began and one every 100 ms after that, until a step says
// it moved nothing (false). The button's mouse-up clears held. UIReady is
// clear while it waits, so that other handlers stay out; held is clear
// when it returns.
void RepeatWhileHeld(bool& held, const std::function<bool()>& step);

}  // namespace tavrin
