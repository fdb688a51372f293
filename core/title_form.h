// The start-up title window: shown modally at the first activation, it does
// the work every run needs before the user starts and closes itself 1.5
// seconds after it began.
#pragma once

#include <cstdint>
#include <functional>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/timer.h"

namespace tavrin {

class TTitleForm : public ui::TForm {
 public:
  TTitleForm();
  ui::TLabel NameLbl{this, "NameLbl"};
  ui::TLabel KanaLbl{this, "KanaLbl"};
  ui::TTimer Timer{this, "Timer", 10, false};

  void FormShow();
  void FormActivate();
  void TimerTimer();

 private:
  std::uint32_t startTick_ = 0;
};

inline TTitleForm* TitleForm = nullptr;

// What the title window found, for the checks after it.
inline bool LhaDllExists = false;
inline bool NewVersionFound = false;
inline std::int32_t NewVersionNo = 0;
inline bool NewJVDataFound = false;

// The start-up loads of the subsystems above core that the title window
// runs: the recent race cards and the watch lists. app/ sets it at start-up.
inline std::function<void()> TitleStartupLoads;

void ResetTitleGlobals();

}  // namespace tavrin
