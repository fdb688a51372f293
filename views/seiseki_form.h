// The race-result window. Its content comes with its subsystem; until then it is an
// empty window that the start-up creates.
#pragma once

#include <cstdint>
#include <string>

#include "ui/form.h"

namespace tavrin {

class TSeisekiForm : public ui::TForm {
 public:
  TSeisekiForm() : ui::TForm("TSeisekiForm") {}
};

inline TSeisekiForm* SeisekiForm = nullptr;
inline std::uint8_t SeisekiHistPos = 0;
// The going of the race the window loaded: "良", "稍重", "重" or "不良".
inline std::string SeisekiBaba;

// Pushes a request onto SeisekiHistory (views/window_histories.h) and shows
// the window when it exists. raceKey is 16 characters; name1 and name2 are
// horse names to highlight (empty for none); memoFocus 0 none, 1 the
// pre-race memo, 2 the post-race memo.
void ShowSeisekiForm(const std::string& raceKey, const std::string& name1, const std::string& name2,
                     std::uint8_t highlightMode, std::uint8_t memoFocus);
// The lower pane: the two memos, or the laps and payouts. They do nothing
// until the window has its content.
void ShowMemoMode();
void ShowHaitouMode();

}  // namespace tavrin
