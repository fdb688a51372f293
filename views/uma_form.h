// The horse window. Its content comes with its subsystem; until then it is an
// empty window that the start-up creates.
#pragma once

#include <cstdint>
#include <string>

#include "ui/form.h"
#include "views/window_histories.h"

namespace tavrin {

class TUmaForm : public ui::TForm {
 public:
  TUmaForm() : ui::TForm("TUmaForm") {}
};

inline TUmaForm* UmaForm = nullptr;
inline std::uint8_t UmaHistPos = 0;

// Pushes a request onto UmaHistory: pane 1 (left) and pane 2 (right), the
// race's distance, surface, the as-of date (yyyymmdd), its weekday and the
// mode (0 from the race card); shows the window when it exists.
void ShowUmaForm(const UmaPaneData& pane1, const UmaPaneData& pane2, std::int32_t kyori,
                 const std::string& shibaDa, const std::string& asOf, const std::string& youbi,
                 std::uint8_t mode);

}  // namespace tavrin
