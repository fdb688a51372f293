// The start-up title window: shown modally at the first activation, it does
// the work every run needs before the user starts (the work folder emptied,
// the temporary files of killed saves removed, the archiver, the version
// check, the new-data probe and the start-up loads) and closes itself 1.5
// seconds after it began.
#pragma once

#include <cstdint>
#include <functional>

#include "core/archiver.h"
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
  // Reads the maker's version text through the hidden browser window and
  // sets NewVersionFound and NewVersionNo when it names a newer version.
  void CheckNewVersion();

  std::uint32_t startTick_ = 0;
  // The work has begun: a later activation (also one while the work pumps
  // messages) does not run it again.
  bool workStarted_ = false;
};

inline TTitleForm* TitleForm = nullptr;

// What the title window found, for the checks after it.
inline bool NewVersionFound = false;
inline std::int32_t NewVersionNo = 0;
inline bool NewJVDataFound = false;

// The start-up loads of the subsystems above core that the title window
// runs: the recent race cards and the watch lists. app/ sets it at start-up.
inline std::function<void()> TitleStartupLoads;

void ResetTitleGlobals();

}  // namespace tavrin
