// Opening the horse window on a request: the request put into the panes and
// the history, the horse explorer closed when it stands in the window's
// place, both panes loaded and shown.
#pragma once

#include <cstdint>
#include <string>

#include "views/windows/entry.h"

namespace tavrin {

// Shows a request: pane 1 (right) and pane 2 (left), the race's distance,
// surface, the as-of date (yyyymmdd, "00000000" for none), its weekday and
// the mode (0 as of the race day, 1 latest). Adds it to UmaHistory (the
// oldest of five dropped) and loads both panes.
void ShowUmaForm(const UmaPaneData& pane1, const UmaPaneData& pane2, std::int32_t kyori,
                 const std::string& shibaDa, const std::string& asOf, const std::string& youbi,
                 std::uint8_t mode);

}  // namespace tavrin
