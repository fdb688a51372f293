#include "tools/drive/runner.h"

#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "sys/fs.h"
#include "sys/text.h"
#include "sys/whole_file.h"
#include "tools/drive/targets.h"
#include "ui/application.h"
#include "ui/controls.h"
#include "ui/grid.h"
#include "ui/headless/headless_host.h"
#include "ui/lists.h"
#include "ui/pages.h"

namespace drive {

namespace {

constexpr std::uint32_t kDefaultTimeoutMs = 10000;
constexpr std::uint32_t kPollMs = 10;

bool IsFileStep(const std::string& verb) {
  return verb == "expect-line" || verb == "print-file" || verb == "expect-file" ||
         verb == "expect-no-file" || verb == "expect-folder" || verb == "env";
}

std::string Sjis(const std::string& utf8) { return sys::Utf8ToSjis(utf8); }

}  // namespace

Runner::Runner(std::vector<Step> steps, bool virtualClock,
               std::function<bool(ui::TForm&, const std::string&)> screenshot)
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
    if (ExecuteFileStep(step) == Result::kFailed) return false;
  }
  if (startIndex_ >= 0) ++pc_;  // the start itself
  return true;
}

bool Runner::RunEpilogue() {
  finished_ = false;
  for (; pc_ < steps_.size() && !failed_; ++pc_) {
    const Step& step = steps_[pc_];
    if (!IsFileStep(step.verb)) {
      Fail(step, "the program has ended");
      return false;
    }
    if (ExecuteFileStep(step) == Result::kFailed) return false;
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
  Result r = IsFileStep(step.verb) ? ExecuteFileStep(step) : Execute(step);
  if (r == Result::kFailed) return true;
  if (r == Result::kDone) {
    if (pc_ == here) ++pc_;
    waitingPc_ = static_cast<size_t>(-1);
    waitReason_.clear();
    return true;
  }
  // Waiting: give up after the step's time-out.
  std::uint32_t timeout = kDefaultTimeoutMs;
  if (step.verb == "wait-form" && step.args.size() > 1) timeout = static_cast<std::uint32_t>(std::atoi(step.args[1].c_str()));
  if (step.verb == "advance" || step.verb == "wait") timeout = 0xFFFFFFFFu;
  if (waitingPc_ != here) {
    waitingPc_ = here;
    waitStart_ = Now();
  }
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

Runner::Result Runner::Execute(const Step& step) {
  using namespace ui;
  const std::string& v = step.verb;
  auto advance = [&] {
    ++pc_;
    waitingPc_ = static_cast<size_t>(-1);
  };
  // Steps that act on a component wait until its form shows.
  auto target = [&](const std::string& path, Result& r) -> TComponent* {
    std::string error;
    TComponent* c = FindTarget(path, error);
    if (!c) {
      // A missing form may still come; a missing component never will.
      if (error.rfind("no form", 0) == 0) {
        r = Result::kWaiting;
      } else {
        Fail(step, error);
        r = Result::kFailed;
      }
      return nullptr;
    }
    auto* ctl = dynamic_cast<TControl*>(c);
    TForm* form = ctl ? ctl->OwnerForm() : FindForm(path.substr(0, path.find('.')));
    bool reads = v == "print" || v == "expect" || v == "screenshot";
    if (form && !form->Visible && !reads) {
      waitReason_ = form->ClassName() + " is not shown";
      r = Result::kWaiting;
      return nullptr;
    }
    // As for a user, a window under a modal one takes no input.
    const auto& modal = Screen->ModalForms();
    if (!reads && form && !modal.empty() && modal.back() != form) {
      waitReason_ = "the modal window " + modal.back()->ClassName() + " is up";
      r = Result::kWaiting;
      return nullptr;
    }
    r = Result::kDone;
    return c;
  };

  if (v == "start") return Fail(step, "the program is already running");
  if (v == "wait-form") {
    TForm* f = FindForm(step.args[0]);
    if (f && f->Visible) return Result::kDone;
    waitReason_ = step.args[0] + (f ? " is not shown" : " does not exist");
    return Result::kWaiting;
  }
  if (v == "advance" || v == "wait") {
    std::uint32_t ms = static_cast<std::uint32_t>(std::atoi(step.args[0].c_str()));
    if (virtualClock_) {
      advance();
      static_cast<HeadlessHost&>(Application->host()).Advance(ms);
      return Result::kDone;
    }
    if (waitingPc_ != pc_) {
      waitingPc_ = pc_;
      waitStart_ = Now();
    }
    return Now() - waitStart_ >= ms ? Result::kDone : Result::kWaiting;
  }
  if (v == "answer") {
    const auto& modal = Screen->ModalForms();
    if (modal.empty() || modal.back()->ClassName() != step.args[0]) {
      waitReason_ = modal.empty() ? "no modal window is up"
                                  : "the modal window up is " + modal.back()->ClassName();
      return Result::kWaiting;
    }
    TForm* form = modal.back();
    if (step.args[1] == "close") {
      advance();
      form->UserClose();
      return Result::kDone;
    }
    auto* button = dynamic_cast<TControl*>(form->FindComponent(Sjis(step.args[1])));
    if (!button) return Fail(step, "no button " + step.args[1] + " on " + step.args[0]);
    advance();
    button->UserClick();
    return Result::kDone;
  }

  Result r = Result::kDone;
  TComponent* c = target(step.args[0], r);
  if (!c) return r;
  auto* ctl = dynamic_cast<TControl*>(c);

  if (v == "print") {
    std::cout << Describe(*c) << std::endl;
    return Result::kDone;
  }
  if (v == "expect") {
    std::string actual = Describe(*c);
    if (actual != step.args[1])
      return Fail(step, "expected \"" + step.args[1] + "\" but " + step.args[0] + " shows \"" + actual + "\"");
    return Result::kDone;
  }
  if (v == "click") {
    advance();
    if (auto* item = dynamic_cast<TMenuItem*>(c)) {
      item->UserClick();
    } else if (auto* sheet = dynamic_cast<TTabSheet*>(c)) {
      sheet->PageControl()->UserSelectPage(sheet);
    } else if (ctl) {
      ctl->UserClick();
    }
    return Result::kDone;
  }
  if (v == "enter") {
    std::string text = Sjis(step.args[1]);
    advance();
    if (auto* e = dynamic_cast<TEdit*>(c)) e->UserSetText(text);
    else if (auto* m = dynamic_cast<TMemo*>(c)) m->UserSetText(text);
    else if (auto* cb = dynamic_cast<TComboBox*>(c)) cb->UserSetText(text);
    else return Fail(step, step.args[0] + " takes no text");
    return Result::kDone;
  }
  if (v == "select") {
    std::string item = step.args[1];
    auto indexIn = [&](const TStrings& items) {
      int i = items.IndexOf(Sjis(item));
      if (i < 0 && !item.empty() && item.find_first_not_of("0123456789") == std::string::npos)
        i = std::atoi(item.c_str());
      return i < items.Count() ? i : -1;
    };
    if (auto* l = dynamic_cast<TListBox*>(c)) {
      int i = indexIn(l->Items);
      if (i < 0) return Fail(step, "no item " + item);
      advance();
      l->UserSelect(i);
    } else if (auto* cb = dynamic_cast<TComboBox*>(c)) {
      int i = indexIn(cb->Items);
      if (i < 0) return Fail(step, "no item " + item);
      advance();
      cb->UserSelect(i);
    } else if (auto* p = dynamic_cast<TPageControl*>(c)) {
      TTabSheet* sheet = p->FindPage(Sjis(item));
      if (!sheet)
        for (int i = 0; i < p->PageCount() && !sheet; ++i)
          if (p->Pages(i)->Name == item) sheet = p->Pages(i);
      if (!sheet) return Fail(step, "no tab " + item);
      advance();
      p->UserSelectPage(sheet);
    } else if (auto* g = dynamic_cast<TStringGrid*>(c)) {
      int col = 0, row = 0;
      if (std::sscanf(item.c_str(), "%d,%d", &col, &row) != 2) return Fail(step, "expected col,row");
      advance();
      g->UserClickCell(col, row);
    } else {
      return Fail(step, step.args[0] + " has nothing to select");
    }
    return Result::kDone;
  }
  if (v == "key") {
    unsigned short key = 0;
    unsigned shift = 0;
    if (!ParseKey(step.args[1], key, shift)) return Fail(step, "unknown key " + step.args[1]);
    TForm* form = ctl ? ctl->OwnerForm() : nullptr;
    if (!form) return Fail(step, step.args[0] + " is not on a form");
    advance();
    if (ctl != form) ctl->SetFocus();
    form->UserKeyDown(key, shift);
    return Result::kDone;
  }
  if (v == "close") {
    auto* form = dynamic_cast<TForm*>(c);
    if (!form) return Fail(step, step.args[0] + " is not a form");
    advance();
    form->UserClose();
    return Result::kDone;
  }
  if (v == "screenshot") {
    auto* form = ctl ? ctl->OwnerForm() : nullptr;
    if (!screenshot_) return Fail(step, "screenshots need --host offscreen or screen");
    if (!form || !screenshot_(*form, ExpandEnv(step.args[1])))
      return Fail(step, "could not save " + step.args[1]);
    return Result::kDone;
  }
  return Fail(step, "not available while the program runs");
}

Runner::Result Runner::ExecuteFileStep(const Step& step) {
  const std::string& v = step.verb;
  if (v == "env") {
    setenv(step.args[0].c_str(), ExpandEnv(step.args[1]).c_str(), 1);
    return Result::kDone;
  }
  std::string path = Sjis(ExpandEnv(step.args[0]));
  if (v == "expect-folder") {
    if (!sys::DirectoryExists(path)) return Fail(step, step.args[0] + " is not a folder");
    return Result::kDone;
  }
  if (v == "expect-file" || v == "expect-no-file") {
    bool exists = sys::FileExists(path);
    if (exists != (v == "expect-file"))
      return Fail(step, step.args[0] + (exists ? " exists" : " does not exist"));
    return Result::kDone;
  }
  auto lines = sys::ReadLines(path);
  if (!lines) return Fail(step, "cannot read " + step.args[0]);
  if (v == "print-file") {
    for (const auto& line : *lines) std::cout << sys::SjisToUtf8(line) << "\n";
    std::cout.flush();
    return Result::kDone;
  }
  int n = std::atoi(step.args[1].c_str());
  if (n < 1 || n > static_cast<int>(lines->size()))
    return Fail(step, step.args[0] + " has no line " + step.args[1]);
  std::string actual = sys::SjisToUtf8((*lines)[static_cast<size_t>(n - 1)]);
  if (actual != step.args[2])
    return Fail(step, "line " + step.args[1] + " is \"" + actual + "\", expected \"" + step.args[2] + "\"");
  return Result::kDone;
}

}  // namespace drive
