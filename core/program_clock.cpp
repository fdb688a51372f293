#include "core/program_clock.h"

#include "core/main_form.h"
#include "ui/application.h"

namespace tavrin {

std::uint32_t ProgramTick() { return ui::Application ? ui::Application->TickCount() : 0; }

void SetMainTimerEnabled(bool enabled) {
  if (MainForm) MainForm->Timer.SetEnabled(enabled);
}

}  // namespace tavrin
