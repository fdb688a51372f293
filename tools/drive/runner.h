// Runs a script's steps one at a time from the host's idle handler, so that
// steps also run while the program sits in a nested modal loop: a click that
// opens a modal window returns only when the window closes, and meanwhile
// the next steps run from the modal loop's own idle calls.
#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "tools/drive/script.h"

namespace ui {
class TComponent;
class TForm;
}  // namespace ui

namespace drive {

class Runner {
 public:
  // screenshot saves a form as PNG (UTF-8 path), or the whole screen for a
  // null form; null on hosts without one.
  // virtualClock: waiting moves the headless clock instead of real time.
  Runner(std::vector<Step> steps, bool virtualClock,
         std::function<bool(ui::TForm*, const std::string&)> screenshot);

  // Runs the steps before "start" (settings of the environment).
  bool RunPrelude();
  bool HasStart() const { return startIndex_ >= 0; }
  // The host's idle handler while the program runs.
  bool Idle();
  // A form was shown (by its class name), whether or not it is still up at
  // the next step: wait-form takes it as come.
  void NoteShown(const std::string& className) { shownSinceStep_.insert(className); }
  // Runs what is left after the program has ended (file checks).
  bool RunEpilogue();

  bool Failed() const { return failed_; }
  const std::string& Error() const { return error_; }

 private:
  enum class Result { kDone, kWaiting, kFailed };
  struct Verb;
  // The verbs' table and handlers are in verbs.cpp.
  static const Verb* FindVerb(const std::string& name);
  // A step that runs without the program (before "start" or after the end).
  static bool IsFileStep(const std::string& verb);
  Result Execute(const Step& step);
  // The component args[0] names; null with r kWaiting until its form takes
  // input (reads: until it exists), or with r kFailed when it never will.
  ui::TComponent* Target(const Step& step, bool reads, Result& r);
  // Moves past the step before an action that may run later steps from a
  // nested modal loop.
  void Next();
  Result Fail(const Step& step, const std::string& message);
  void Finish();
  std::uint32_t Now() const;

  // One per verb, given the step and, for a verb on a component, the
  // component (else null).
  Result Start(const Step&, ui::TComponent*);
  Result WaitForm(const Step&, ui::TComponent*);
  Result WaitFile(const Step&, ui::TComponent*);
  Result Kill(const Step&, ui::TComponent*);
  Result Wait(const Step&, ui::TComponent*);
  Result Answer(const Step&, ui::TComponent*);
  Result AnswerFile(const Step&, ui::TComponent*);
  Result AnswerPrint(const Step&, ui::TComponent*);
  Result SetPrinter(const Step&, ui::TComponent*);
  bool Read(const Step& step, ui::TComponent& target, std::string& text);
  Result Print(const Step&, ui::TComponent*);
  Result Expect(const Step&, ui::TComponent*);
  Result ExpectFocus(const Step&, ui::TComponent*);
  Result ExpectChecked(const Step&, ui::TComponent*);
  Result ExpectRow(const Step&, ui::TComponent*);
  Result Screenshot(const Step&, ui::TComponent*);
  Result ScreenScreenshot(const Step&, ui::TComponent*);
  Result Click(const Step&, ui::TComponent*);
  Result Enter(const Step&, ui::TComponent*);
  Result Select(const Step&, ui::TComponent*);
  Result Key(const Step&, ui::TComponent*);
  Result Mouse(const Step&, ui::TComponent*);
  Result Close(const Step&, ui::TComponent*);
  Result Env(const Step&, ui::TComponent*);
  Result ExpectFolder(const Step&, ui::TComponent*);
  Result ExpectFile(const Step&, ui::TComponent*);
  Result AppendLine(const Step&, ui::TComponent*);
  Result CopyFolder(const Step&, ui::TComponent*);
  Result SetLine(const Step&, ui::TComponent*);
  Result RemoveRecords(const Step&, ui::TComponent*);
  Result MakeSpecialFile(const Step&, ui::TComponent*);
  Result RemoveFile(const Step&, ui::TComponent*);
  Result PrintFile(const Step&, ui::TComponent*);
  Result ExpectLine(const Step&, ui::TComponent*);
  Result ExpectSameFile(const Step&, ui::TComponent*);
  Result SetClock(const Step&, ui::TComponent*);
  Result ExpectClock(const Step&, ui::TComponent*);

  std::vector<Step> steps_;
  size_t pc_ = 0;
  int startIndex_ = -1;
  bool virtualClock_;
  std::function<bool(ui::TForm*, const std::string&)> screenshot_;
  bool failed_ = false;
  bool finished_ = false;
  std::string error_;
  // The step being waited for and when the wait started.
  size_t waitingPc_ = static_cast<size_t>(-1);
  std::uint32_t waitStart_ = 0;
  // When the waited step was first tried (seconds on the monotonic clock).
  double waitStartSeconds_ = 0;
  // What the waiting step waits for, for the time-out message.
  std::string waitReason_;
  // The forms shown since the last step was done (by class name): a form
  // that came and went while the program was busy was shown all the same.
  std::set<std::string> shownSinceStep_;
};

}  // namespace drive
