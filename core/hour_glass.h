// The hourglass cursor for the life of a scope, the cursor before it after.
// Does nothing without a screen (tests of the model).
#pragma once

#include "ui/application.h"
#include "ui/types.h"

namespace tavrin {

class HourGlassCursor {
 public:
  HourGlassCursor() {
    if (!ui::Screen) return;
    saved_ = ui::Screen->Cursor();
    ui::Screen->SetCursor(ui::crHourGlass);
  }
  ~HourGlassCursor() {
    if (ui::Screen) ui::Screen->SetCursor(saved_);
  }
  HourGlassCursor(const HourGlassCursor&) = delete;
  HourGlassCursor& operator=(const HourGlassCursor&) = delete;

 private:
  ui::TCursor saved_ = ui::crDefault;
};

}  // namespace tavrin
