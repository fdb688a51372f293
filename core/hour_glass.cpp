/*
 * Nested scopes unwind in order, since each object puts back the cursor it found.
 */
#include "core/hour_glass.h"

#include "ui/application.h"

namespace tavrin {

HourGlassCursor::HourGlassCursor() {
  if (!ui::Screen) return;
  saved_ = ui::Screen->Cursor();
  ui::Screen->SetCursor(ui::crHourGlass);
}

HourGlassCursor::~HourGlassCursor() {
  if (ui::Screen) ui::Screen->SetCursor(saved_);
}

}  // namespace tavrin
