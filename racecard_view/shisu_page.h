// The index page of the race card: the image ShisuImg on which the page is
// painted, one row per runner.
#pragma once

#include "ui/pages.h"
#include "ui/pictures.h"

namespace tavrin {

class TShisuPage {
  ui::TTabSheet* sheet_;

 public:
  explicit TShisuPage(ui::TTabSheet* sheet);

  ui::TImage ShisuImg{sheet_, "ShisuImg"};
};

}  // namespace tavrin
