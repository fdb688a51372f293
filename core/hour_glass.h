// The hourglass cursor for the life of a scope, the cursor before it after.
// Does nothing without a screen (tests of the model).
#pragma once

#include "ui/types.h"

namespace tavrin {

class HourGlassCursor {
 public:
  HourGlassCursor();
  ~HourGlassCursor();
  HourGlassCursor(const HourGlassCursor&) = delete;
  HourGlassCursor& operator=(const HourGlassCursor&) = delete;

 private:
  ui::TCursor saved_ = ui::crDefault;
};

}  // namespace tavrin
