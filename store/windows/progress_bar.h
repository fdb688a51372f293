// A progress bar: a box filled from the left in proportion to Position
// within 0..Max, drawn on a paint box so that it looks the same on every host.
#pragma once

#include <string>

#include "ui/pictures.h"

namespace tavrin {

class TProgressBar : public ui::TPaintBox {
 public:
  TProgressBar(ui::TControl* parent, std::string name);
  int Max = 100;
  int Position = 0;
  void SetPosition(int position);
};

}  // namespace tavrin
