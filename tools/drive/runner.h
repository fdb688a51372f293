// Runs a script's steps one at a time from the host's idle handler, so that
// steps also run while the program sits in a nested modal loop: a click that
// opens a modal window returns only when the window closes, and meanwhile
// the next steps run from the modal loop's own idle calls.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tools/drive/script.h"

namespace ui {
class TForm;
}

namespace drive {

class Runner {
 public:
  // screenshot saves a form as PNG (UTF-8 path); null on hosts without one.
  // virtualClock: waiting moves the headless clock instead of real time.
  Runner(std::vector<Step> steps, bool virtualClock,
         std::function<bool(ui::TForm&, const std::string&)> screenshot);

  // Runs the steps before "start" (settings of the environment).
  bool RunPrelude();
  bool HasStart() const { return startIndex_ >= 0; }
  // The host's idle handler while the program runs.
  bool Idle();
  // Runs what is left after the program has ended (file checks).
  bool RunEpilogue();

  bool Failed() const { return failed_; }
  const std::string& Error() const { return error_; }

 private:
  enum class Result { kDone, kWaiting, kFailed };
  Result Execute(const Step& step);
  Result ExecuteFileStep(const Step& step);
  Result Fail(const Step& step, const std::string& message);
  void Finish();
  std::uint32_t Now() const;

  std::vector<Step> steps_;
  size_t pc_ = 0;
  int startIndex_ = -1;
  bool virtualClock_;
  std::function<bool(ui::TForm&, const std::string&)> screenshot_;
  bool failed_ = false;
  bool finished_ = false;
  std::string error_;
  // The step being waited for and when the wait started.
  size_t waitingPc_ = static_cast<size_t>(-1);
  std::uint32_t waitStart_ = 0;
  // What the waiting step waits for, for the time-out message.
  std::string waitReason_;
};

}  // namespace drive
