/*
 * Drives a repeating button: RepeatWhileHeld runs the step, then WaitHeld pumps messages until the
 * delay is over. The handler that clears the flag runs inside that pumping, so the flag is read
 * again after it.
 */
#include "core/button_hold.h"

#include "core/run_state.h"
#include "ui/application.h"

namespace tavrin {
namespace {

constexpr std::uint32_t kFirstRepeatMs = 400;
constexpr std::uint32_t kRepeatMs = 100;

}  // namespace

bool WaitHeld(const bool& held, std::uint32_t ms) {
  if (!ui::Application) return false;
  const std::uint32_t start = ui::Application->TickCount();
  // Idle: no message came and the clock stood still since the last turn.
  std::uint32_t last = start;
  int idle = 0;
  while (held) {
    const bool pending = ui::Application->HasPendingMessages();
    ui::Application->ProcessMessages();
    if (!held) return false;
    const std::uint32_t now = ui::Application->TickCount();
    if (now < start) return false;
    if (now - start >= ms) return true;
    idle = pending || now != last ? 0 : idle + 1;
    last = now;
    // Counts turns in a row with an empty queue and a standing clock; one message or tick starts
    // it again at 0.
    if (idle > 100000) return false;
  }
  return false;
}

void RepeatWhileHeld(bool& held, const std::function<bool()>& step) {
  held = true;
  UIReadyGuard repeating;
  std::uint32_t wait = kFirstRepeatMs;
  while (step() && WaitHeld(held, wait)) wait = kRepeatMs;
  held = false;
}

}  // namespace tavrin
