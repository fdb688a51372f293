/*
 * Walks a parsed script with one counter, pc_, shared by three phases that must run in order:
 * RunPrelude takes the file steps before "start", Idle tries one step a call while the program
 * runs, and RunEpilogue takes the file steps left over. In Idle a step that has to wait leaves pc_
 * alone and is tried again on the next call, until it is done or its time-out passes. Fail and
 * running out of steps in Idle both end the program through Finish.
 */
#include "tools/drive/runner.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <utility>

#include "ui/application.h"
#include "ui/headless/headless_host.h"

namespace drive {

namespace {

constexpr std::uint32_t kDefaultTimeoutMs = 10000;
constexpr std::uint32_t kPollMs = 10;

double MonotonicSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

// With TAVRIN_DRIVE_TIMES naming a file, each step that ran while the
// program ran is added to it as a line: the script's line, the verb, and
// when the step was first tried and when it was done (ms on the monotonic
// clock). A step that opens a modal window is done when that window closes.
void NoteStepTime(const Step& step, double started) {
  // Read once, at the first step done while the program runs, so an "env" step before "start" can
  // still set it and a later change has no effect.
  static const char* path = std::getenv("TAVRIN_DRIVE_TIMES");
  if (!path || !*path) return;
  if (std::FILE* f = std::fopen(path, "a")) {
    std::fprintf(f, "%d\t%s\t%.1f\t%.1f\n", step.line, step.verb.c_str(), started * 1000,
                 MonotonicSeconds() * 1000);
    std::fclose(f);
  }
}

}  // namespace

Runner::Runner(std::vector<Step> steps, bool virtualClock,
               std::function<bool(ui::TForm*, const std::string&)> screenshot)
    : steps_(std::move(steps)), virtualClock_(virtualClock), screenshot_(std::move(screenshot)) {
  for (size_t i = 0; i < steps_.size(); ++i)
    if (steps_[i].verb == "start") {
      startIndex_ = static_cast<int>(i);
      break;
    }
}

std::uint32_t Runner::Now() const {
  if (ui::Application) return ui::Application->TickCount();
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<std::uint32_t>(ts.tv_sec * 1000 + ts.tv_nsec / 1000000);
}

Runner::Result Runner::Fail(const Step& step, const std::string& message) {
  failed_ = true;
  error_ = "line " + std::to_string(step.line) + " (" + step.verb + "): " + message;
  Finish();
  return Result::kFailed;
}

void Runner::Finish() {
  finished_ = true;
  if (ui::Application) ui::Application->Terminate();
}

bool Runner::RunPrelude() {
  size_t end = startIndex_ >= 0 ? static_cast<size_t>(startIndex_) : steps_.size();
  for (; pc_ < end; ++pc_) {
    const Step& step = steps_[pc_];
    if (!IsFileStep(step.verb)) {
      Fail(step, "needs the program: put it after \"start\"");
      return false;
    }
    if (Execute(step) == Result::kFailed) return false;
  }
  if (startIndex_ >= 0) ++pc_;  // the start itself
  return true;
}

bool Runner::RunEpilogue() {
  // Finish may have set this when the program's steps ran out; failed_ is kept, so after a failure
  // nothing more runs and the result is false.
  finished_ = false;
  for (; pc_ < steps_.size() && !failed_; ++pc_) {
    const Step& step = steps_[pc_];
    if (!IsFileStep(step.verb)) {
      Fail(step, "the program has ended");
      return false;
    }
    if (Execute(step) == Result::kFailed) return false;
  }
  return !failed_;
}

bool Runner::Idle() {
  if (finished_ || failed_) return false;
  if (ui::Application->Terminated()) return false;
  if (pc_ >= steps_.size()) {
    Finish();
    return true;
  }
  const size_t here = pc_;
  const Step step = steps_[here];
  const double started = waitingPc_ == here ? waitStartSeconds_ : MonotonicSeconds();
  Result r = Execute(step);
  if (r == Result::kFailed) return true;
  if (r == Result::kDone) {
    NoteStepTime(step, started);
    // An action step has already called Next, and steps run from its modal loop may have moved pc_
    // further; adding one here as well would skip a step.
    if (pc_ == here) ++pc_;
    shownSinceStep_.clear();
    waitingPc_ = static_cast<size_t>(-1);
    waitReason_.clear();
    return true;
  }
  // Waiting: give up after the step's time-out.
  std::uint32_t timeout = kDefaultTimeoutMs;
  if ((step.verb == "wait-form" || step.verb == "wait-file") && step.args.size() > 1)
    timeout = static_cast<std::uint32_t>(std::atoi(step.args[1].c_str()));
  // These two end by their own count in Wait, so the general limit must not cut a long one short.
  if (step.verb == "advance" || step.verb == "wait") timeout = 0xFFFFFFFFu;
  if (waitingPc_ != here) {
    waitingPc_ = here;
    waitStart_ = Now();
    waitStartSeconds_ = started;
  }
  // Unsigned subtraction stays right when the 32-bit tick count wraps: from 0xFFFFFFF0 to 0x10 is
  // 32 ms.
  if (Now() - waitStart_ >= timeout) {
    Fail(step, "timed out after " + std::to_string(timeout) + " ms" +
                   (waitReason_.empty() ? std::string() : ": " + waitReason_));
    return true;
  }
  if (virtualClock_) {
    static_cast<ui::HeadlessHost&>(ui::Application->host()).Advance(kPollMs);
    return true;
  }
  return false;
}

}  // namespace drive
