// The script's verbs: a table from name to handler, and the handlers.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/program_clock.h"
#include "sys/fs.h"
#include "sys/text.h"
#include "sys/whole_file.h"
#include "tools/drive/runner.h"
#include "tools/drive/targets.h"
#include "ui/application.h"
#include "ui/control.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/form.h"
#include "ui/grid.h"
#include "ui/headless/headless_host.h"
#include "ui/lists.h"
#include "ui/menus.h"
#include "ui/pages.h"
#include "ui/printers.h"
#include "ui/strings.h"

namespace drive {

namespace {

// Steps hold UTF-8, while the component names, item texts and paths handed to ui and sys are
// Shift-JIS. Messages quote the step's own UTF-8 arguments.
std::string Sjis(const std::string& utf8) { return sys::Utf8ToSjis(utf8); }

// The path a file step names, as the program's Shift-JIS.
std::string FilePath(const Step& step) { return Sjis(ExpandEnv(step.args[0])); }

// The seconds of a clock step "+N" with "d", "h" or "m" (days, hours,
// minutes); nullopt for any other text.
std::optional<std::int64_t> ClockStepSeconds(const std::string& text) {
  // The length limits leave one to six digits, so stoll cannot overflow, and even 999999 days
  // (86399913600 seconds) fits the 64-bit result. "+2h" gives 7200.
  if (text.size() < 3 || text.size() > 8 || text[0] != '+') return std::nullopt;
  const std::string digits = text.substr(1, text.size() - 2);
  if (!sys::IsAllDigits(digits)) return std::nullopt;
  const std::int64_t n = std::stoll(digits);
  switch (text.back()) {
    case 'd': return n * 86400;
    case 'h': return n * 3600;
    case 'm': return n * 60;
    default: return std::nullopt;
  }
}

// text without the blanks at its ends, ASCII or ideographic (in UTF-8: the
// driver's text is UTF-8, its literals are not).
std::string WithoutBlanks(std::string_view text) {
  constexpr std::string_view kWide = "\xE3\x80\x80";
  // Each pass takes one blank off one end of the view, so mixed runs of both kinds go too; a text
  // of blanks alone ends up empty.
  while (true) {
    if (text.starts_with(' ')) text.remove_prefix(1);
    else if (text.starts_with(kWide)) text.remove_prefix(kWide.size());
    else if (text.ends_with(' ')) text.remove_suffix(1);
    else if (text.ends_with(kWide)) text.remove_suffix(kWide.size());
    else return std::string(text);
  }
}

// text split at sep.
std::vector<std::string> Split(const std::string& text, char sep) {
  // There is one more part than there are separators: an empty text gives one empty part, and "a|"
  // gives "a" and an empty one.
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    const size_t end = text.find(sep, start);
    parts.push_back(text.substr(start, end == std::string::npos ? end : end - start));
    if (end == std::string::npos) return parts;
    start = end + 1;
  }
}

// The cells of a row split at sep, each without its blanks; empty cells at
// the end left off (a blank row has none).
std::vector<std::string> Cells(const std::string& row, char sep) {
  // With "|", the row "a | b ||" splits into four parts and ends as "a" and "b". Empty cells in
  // the middle stay, so "a||b" keeps three and the columns do not shift.
  std::vector<std::string> cells = Split(row, sep);
  for (std::string& cell : cells) cell = WithoutBlanks(cell);
  while (!cells.empty() && cells.back().empty()) cells.pop_back();
  return cells;
}

std::string Joined(const std::vector<std::string>& cells) {
  std::string out;
  for (size_t i = 0; i < cells.size(); ++i) out += (i ? " | " : "") + cells[i];
  return out;
}

}  // namespace

// One row of the verbs' table. The kind tells Execute whether to look up a component first, and
// IsFileStep whether the step may run outside the program.
struct Runner::Verb {
  enum class Kind {
    kFile,     // runs with or without the program
    kProgram,  // runs while the program runs
    kActs,     // acts on the component args[0]
    kReads,    // reads the component args[0]
  };
  std::string_view name;
  Kind kind;
  Result (Runner::*run)(const Step&, ui::TComponent*);
};

// Looks the name up by binary search. Some handlers serve two verbs ("expect-file" and
// "expect-no-file", "make-link" and "make-fifo") and tell them apart by step.verb, so renaming a
// verb here means changing its handler too.
const Runner::Verb* Runner::FindVerb(const std::string& name) {
  using enum Verb::Kind;
  static constexpr auto kVerbs = std::to_array<Verb>({
      {"advance", kProgram, &Runner::Wait},
      {"answer", kProgram, &Runner::Answer},
      {"answer-file", kProgram, &Runner::AnswerFile},
      {"answer-print", kProgram, &Runner::AnswerPrint},
      {"append-line", kFile, &Runner::AppendLine},
      {"click", kActs, &Runner::Click},
      {"clock", kFile, &Runner::SetClock},
      {"close", kActs, &Runner::Close},
      {"copy-folder", kFile, &Runner::CopyFolder},
      {"enter", kActs, &Runner::Enter},
      {"env", kFile, &Runner::Env},
      {"expect", kReads, &Runner::Expect},
      {"expect-checked", kReads, &Runner::ExpectChecked},
      {"expect-clock", kFile, &Runner::ExpectClock},
      {"expect-file", kFile, &Runner::ExpectFile},
      {"expect-focus", kReads, &Runner::ExpectFocus},
      {"expect-folder", kFile, &Runner::ExpectFolder},
      {"expect-line", kFile, &Runner::ExpectLine},
      {"expect-no-file", kFile, &Runner::ExpectFile},
      {"expect-row", kReads, &Runner::ExpectRow},
      {"expect-same-file", kFile, &Runner::ExpectSameFile},
      {"key", kActs, &Runner::Key},
      {"kill", kProgram, &Runner::Kill},
      {"make-fifo", kFile, &Runner::MakeSpecialFile},
      {"make-link", kFile, &Runner::MakeSpecialFile},
      {"mouse", kActs, &Runner::Mouse},
      {"print", kReads, &Runner::Print},
      {"print-file", kFile, &Runner::PrintFile},
      {"printer", kFile, &Runner::SetPrinter},
      {"remove-file", kFile, &Runner::RemoveFile},
      {"remove-records", kFile, &Runner::RemoveRecords},
      {"screenshot", kReads, &Runner::Screenshot},
      {"screenshot-screen", kProgram, &Runner::ScreenScreenshot},
      {"select", kActs, &Runner::Select},
      {"set-line", kFile, &Runner::SetLine},
      {"start", kProgram, &Runner::Start},
      {"wait", kProgram, &Runner::Wait},
      {"wait-file", kProgram, &Runner::WaitFile},
      {"wait-form", kProgram, &Runner::WaitForm},
  });
  // The binary search needs the rows in name order; a row added out of place stops the build here
  // instead of making some verbs unfindable.
  static_assert(std::ranges::is_sorted(kVerbs, {}, &Verb::name));
  auto it = std::ranges::lower_bound(kVerbs, std::string_view(name), {}, &Verb::name);
  // lower_bound gives the first name not less than the one sought, so "wait-" would land on
  // "wait-file"; hence the test for equality.
  return it != kVerbs.end() && it->name == name ? &*it : nullptr;
}

bool Runner::IsFileStep(const std::string& verb) {
  const Verb* v = FindVerb(verb);
  return v && v->kind == Verb::Kind::kFile;
}

// Runs one try of a step. Component verbs get their target first, and the handler is called only
// when Target found one ready, so handlers of kActs and kReads may use the pointer without a null
// test. The other kinds are given null.
Runner::Result Runner::Execute(const Step& step) {
  const Verb* verb = FindVerb(step.verb);
  if (!verb) return Fail(step, "not available while the program runs");
  ui::TComponent* target = nullptr;
  if (verb->kind == Verb::Kind::kActs || verb->kind == Verb::Kind::kReads) {
    Result r = Result::kDone;
    target = Target(step, verb->kind == Verb::Kind::kReads, r);
    // r says why there is no target: kWaiting makes Idle try the step again, while kFailed comes
    // with the error already set by Fail.
    if (!target) return r;
  }
  return (this->*verb->run)(step, target);
}

// Decides whether a component can be used now. Reading works on a hidden form or one under a modal
// window; acting waits until the form is visible and no other modal window is on top. waitReason_
// is set for the time-out message in those two cases.
ui::TComponent* Runner::Target(const Step& step, bool reads, Result& r) {
  using namespace ui;
  const std::string& path = step.args[0];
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
  // A component that is no control, such as a menu item, has no OwnerForm to ask, so its form is
  // found again from the path's first part.
  TForm* form = ctl ? ctl->OwnerForm() : FindForm(path.substr(0, path.find('.')));
  if (form && !form->Visible && !reads) {
    waitReason_ = form->ClassName() + " is not shown";
    r = Result::kWaiting;
    return nullptr;
  }
  // As for a user, a window under a modal one takes no input.
  const auto& modal = Screen->ModalForms();
  // Only the last modal form, the topmost, takes input. A click on the main form while a message
  // box is up therefore waits until the box has gone, or times out.
  if (!reads && form && !modal.empty() && modal.back() != form) {
    waitReason_ = "the modal window " + modal.back()->ClassName() + " is up";
    r = Result::kWaiting;
    return nullptr;
  }
  r = Result::kDone;
  return c;
}

// Call this after the arguments are checked and before the action itself. A modal loop started by
// the action calls Idle again, and with pc_ unmoved that would run the same step a second time.
// Clearing waitingPc_ gives the following step a time-out of its own.
void Runner::Next() {
  ++pc_;
  waitingPc_ = static_cast<size_t>(-1);
}

// Reached by a second "start": the constructor notes only the first, and RunPrelude steps over
// that one.
Runner::Result Runner::Start(const Step& step, ui::TComponent*) {
  return Fail(step, "the program is already running");
}

Runner::Result Runner::WaitForm(const Step& step, ui::TComponent*) {
  ui::TForm* f = FindForm(step.args[0]);
  // FindForm also takes a form's Name, but shownSinceStep_ holds class names, so a form that has
  // already gone is recognised only when the script gives its class name.
  if ((f && f->Visible) || shownSinceStep_.count(step.args[0])) return Result::kDone;
  waitReason_ = step.args[0] + (f ? " is not shown" : " does not exist");
  // What stands in its way, when a box is up instead.
  if (const auto& modal = ui::Screen->ModalForms(); !modal.empty())
    waitReason_ += "; the modal window up is " + modal.back()->ClassName();
  return Result::kWaiting;
}

// Looks once at each idle call, and is done as soon as the file exists, whatever is in it yet.
Runner::Result Runner::WaitFile(const Step& step, ui::TComponent*) {
  if (sys::FileExists(FilePath(step))) return Result::kDone;
  waitReason_ = step.args[0] + " does not exist";
  return Result::kWaiting;
}

// Ends the process at once, as a kill -9 would: nothing is closed or saved.
Runner::Result Runner::Kill(const Step&, ui::TComponent*) {
  // SIGKILL cannot be caught and runs no exit handlers, so output still in the buffer would be
  // lost without this flush.
  std::cout.flush();
  std::raise(SIGKILL);
  return Result::kFailed;
}

// Serves "advance" and "wait" alike. On the virtual clock the whole time passes within one try; on
// the real one the step is tried again at each idle call until the milliseconds have gone by.
Runner::Result Runner::Wait(const Step& step, ui::TComponent*) {
  std::uint32_t ms = static_cast<std::uint32_t>(std::atoi(step.args[0].c_str()));
  if (virtualClock_) {
    // Comes before Advance, so that if program code run by the moving clock opens a modal window,
    // its idle calls go on with the next step and do not advance the clock again.
    Next();
    static_cast<ui::HeadlessHost&>(ui::Application->host()).Advance(ms);
    return Result::kDone;
  }
  // The start is noted at the first try, here and not in Idle, because the comparison below needs
  // it at once. "wait 0" is done on that first try.
  if (waitingPc_ != pc_) {
    waitingPc_ = pc_;
    waitStart_ = Now();
  }
  return Now() - waitStart_ >= ms ? Result::kDone : Result::kWaiting;
}

// Answers the topmost modal window, and only when its class is the one the script names; until
// then the step waits. Args[1] is a component's name on that form, or "close" to close the window
// as its user would.
Runner::Result Runner::Answer(const Step& step, ui::TComponent*) {
  const auto& modal = ui::Screen->ModalForms();
  if (modal.empty() || modal.back()->ClassName() != step.args[0]) {
    waitReason_ = modal.empty() ? "no modal window is up"
                                : "the modal window up is " + modal.back()->ClassName();
    return Result::kWaiting;
  }
  ui::TForm* form = modal.back();
  if (step.args[1] == "close") {
    Next();
    form->UserClose();
    return Result::kDone;
  }
  auto* button = dynamic_cast<ui::TControl*>(form->FindComponent(Sjis(step.args[1])));
  // The window is already up, so a missing button is an error at once and not something to wait
  // for.
  if (!button) return Fail(step, "no button " + step.args[1] + " on " + step.args[0]);
  // The click may open a further modal window before it returns, so the step is passed first.
  Next();
  button->UserClick();
  return Result::kDone;
}

// What print and expect read of the target: what it shows, or the texts
// drawn on it ("@"); false with the step failed.
bool Runner::Read(const Step& step, ui::TComponent& target, std::string& text) {
  std::string error;
  const std::optional<DrawnArea> area = DrawnAreaOf(step.args[0], error);
  // DrawnAreaOf returns nullopt both for a path without "@" and for a bad area; only error tells
  // them apart, so it is tested before area is.
  if (!error.empty()) {
    Fail(step, error);
    return false;
  }
  text = area ? DescribeDrawn(target, *area, error) : Describe(target);
  if (!error.empty()) {
    Fail(step, step.args[0] + ": " + error);
    return false;
  }
  return true;
}

// answer-file save|open FILE: waits for an open or save dialog and answers
// it with FILE, or cancels it when FILE is empty.
Runner::Result Runner::AnswerFile(const Step& step, ui::TComponent*) {
  const std::string& kind = step.args[0];
  // Checked before any waiting, so a misspelt kind fails at once and does not run into the
  // time-out.
  if (kind != "save" && kind != "open") return Fail(step, "expected save or open, not " + kind);
  const ui::FileDialogRequest* up = ui::ScriptedFileDialogUp();
  // A dialog of the other kind is left alone: "answer-file save" keeps waiting while an open
  // dialog is up, and the reason names the one it saw.
  if (!up || up->save != (kind == "save")) {
    waitReason_ = up ? std::string("the dialog up is an ") + (up->save ? "save" : "open") + " dialog"
                     : "no " + kind + " dialog is up";
    return Result::kWaiting;
  }
  // Expanded before the test for empty, so a FILE made only of an unset variable cancels the
  // dialog as well.
  const std::string file = ExpandEnv(step.args[1]);
  Next();
  ui::AnswerFileDialog(file.empty() ? std::nullopt : std::optional<std::string>(Sjis(file)));
  return Result::kDone;
}

// answer-print ok|cancel: waits for the print dialog and confirms or
// cancels it.
Runner::Result Runner::AnswerPrint(const Step& step, ui::TComponent*) {
  const std::string& answer = step.args[0];
  if (answer != "ok" && answer != "cancel") return Fail(step, "expected ok or cancel, not " + answer);
  if (!ui::PrintDialogWaiting()) {
    waitReason_ = "no print dialog is up";
    return Result::kWaiting;
  }
  // Passed before the answer, as the program goes on from its dialog and may open another window
  // that the following steps must deal with.
  Next();
  ui::AnswerPrintDialog(answer == "ok");
  return Result::kDone;
}

// printer FOLDER|none: print jobs go as PDF files (A4) into FOLDER; with
// none, no printer is installed.
Runner::Result Runner::SetPrinter(const Step& step, ui::TComponent*) {
  // This is a file step, so it may stand before "start" and be in force when the program comes up.
  if (step.args[0] == "none")
    ui::ScriptPrinting(true);
  else
    ui::ScriptPrinting(true, FilePath(step));
  return Result::kDone;
}

Runner::Result Runner::Print(const Step& step, ui::TComponent* target) {
  std::string text;
  if (!Read(step, *target, text)) return Result::kFailed;
  // endl flushes, so the text is out before the next step runs.
  std::cout << text << std::endl;
  return Result::kDone;
}

// The whole text must match exactly, and args[1] is taken as written, without ExpandEnv. A script
// line holds no line break, so a list or grid showing several lines cannot match here; expect-row
// compares a single line of it.
Runner::Result Runner::Expect(const Step& step, ui::TComponent* target) {
  std::string actual;
  if (!Read(step, *target, actual)) return Result::kFailed;
  if (actual != step.args[1])
    return Fail(step, "expected \"" + step.args[1] + "\" but " + step.args[0] + " shows \"" + actual + "\"");
  return Result::kDone;
}

// Line N (from 1; -1 the last) of what print prints, its tab-separated
// cells against TEXT's "|"-separated ones, blanks at the ends of each aside.
Runner::Result Runner::ExpectRow(const Step& step, ui::TComponent* target) {
  std::string text;
  if (!Read(step, *target, text)) return Result::kFailed;
  const std::vector<std::string> lines = Split(text, '\n');
  const int n = std::atoi(step.args[1].c_str());
  const int count = static_cast<int>(lines.size());
  // With 5 lines, 2 gives index 1, -1 gives index 4, and -6 gives -1, which is refused below. Text
  // that is no number reads as 0 and is refused too.
  const int index = n < 0 ? count + n : n - 1;
  if (n == 0 || index < 0 || index >= count)
    return Fail(step, step.args[0] + " shows " + std::to_string(count) + " lines, not a line " + step.args[1]);
  const std::vector<std::string> actual = Cells(lines[static_cast<size_t>(index)], '\t');
  // Both sides go through Cells, so "a | b" in the script matches a grid row whose cells are "a"
  // and "b", and trailing empty columns need not be written.
  if (actual != Cells(step.args[2], '|'))
    return Fail(step, "line " + step.args[1] + " of " + step.args[0] + " is \"" + Joined(actual) + "\", expected \"" +
                          step.args[2] + "\"");
  return Result::kDone;
}

// Reads the state once and does not wait for it to change; a target that is neither kind of button
// fails the step.
Runner::Result Runner::ExpectChecked(const Step& step, ui::TComponent* target) {
  const std::string& want = step.args[1];
  if (want != "yes" && want != "no") return Fail(step, "expect-checked takes yes or no, not " + want);
  bool checked = false;
  if (auto* box = dynamic_cast<ui::TCheckBox*>(target)) {
    checked = box->Checked();
  } else if (auto* radio = dynamic_cast<ui::TRadioButton*>(target)) {
    checked = radio->Checked();
  } else {
    return Fail(step, step.args[0] + " is no check box or radio button");
  }
  if (checked != (want == "yes")) return Fail(step, step.args[0] + (checked ? " is checked" : " is not checked"));
  return Result::kDone;
}

// A read, so it does not wait: if the focus is still elsewhere when the step is tried, it fails.
Runner::Result Runner::ExpectFocus(const Step& step, ui::TComponent* target) {
  auto* ctl = dynamic_cast<ui::TControl*>(target);
  if (!ctl || !ctl->Focused()) return Fail(step, step.args[0] + " does not have the focus");
  return Result::kDone;
}

// Takes the whole form the target sits on, even when the path names one control. A target that is
// no control has no form here and ends in the "could not save" error.
Runner::Result Runner::Screenshot(const Step& step, ui::TComponent* target) {
  auto* ctl = dynamic_cast<ui::TControl*>(target);
  ui::TForm* form = ctl ? ctl->OwnerForm() : nullptr;
  if (!screenshot_) return Fail(step, "screenshots need --host offscreen or screen");
  if (!form || !screenshot_(form, ExpandEnv(step.args[1])))
    return Fail(step, "could not save " + step.args[1]);
  return Result::kDone;
}

Runner::Result Runner::ScreenScreenshot(const Step& step, ui::TComponent*) {
  if (!screenshot_) return Fail(step, "screenshots need --host offscreen or screen");
  if (!screenshot_(nullptr, ExpandEnv(step.args[0]))) return Fail(step, "could not save " + step.args[0]);
  return Result::kDone;
}

Runner::Result Runner::Click(const Step&, ui::TComponent* target) {
  using namespace ui;
  // The click returns only when a modal window it opens has closed, and the steps that answer that
  // window run meanwhile; so the step is passed first.
  Next();
  if (auto* item = dynamic_cast<TMenuItem*>(target)) {
    item->UserClick();
  } else if (auto* sheet = dynamic_cast<TTabSheet*>(target)) {
    sheet->PageControl()->UserSelectPage(sheet);
  } else if (auto* ctl = dynamic_cast<TControl*>(target)) {
    ctl->UserClick();
  }
  return Result::kDone;
}

// Gives the text to the control through its user-input call. The text is not run through
// ExpandEnv, and a step without text passes an empty string.
Runner::Result Runner::Enter(const Step& step, ui::TComponent* target) {
  using namespace ui;
  std::string text = Sjis(step.args[1]);
  Next();
  if (auto* e = dynamic_cast<TEdit*>(target)) e->UserSetText(text);
  else if (auto* m = dynamic_cast<TMemo*>(target)) m->UserSetText(text);
  else if (auto* cb = dynamic_cast<TComboBox*>(target)) cb->UserSetText(text);
  else return Fail(step, step.args[0] + " takes no text");
  return Result::kDone;
}

// Picks a list item, a tab or a grid cell, whichever the target has. In each branch the item is
// resolved before Next, and the selection comes last because its handlers may open a modal window.
Runner::Result Runner::Select(const Step& step, ui::TComponent* target) {
  using namespace ui;
  const std::string& item = step.args[1];
  // Text comes first, then an index from 0. With the items "10", "20" and "30", "20" gives 1 by
  // its text, "2" gives 2 as an index, and "3" gives -1 because it is past the end.
  auto indexIn = [&](const TStrings& items) {
    int i = items.IndexOf(Sjis(item));
    if (i < 0 && !item.empty() && item.find_first_not_of("0123456789") == std::string::npos)
      i = std::atoi(item.c_str());
    return i < items.Count() ? i : -1;
  };
  if (auto* l = dynamic_cast<TListBox*>(target)) {
    int i = indexIn(l->Items);
    if (i < 0) return Fail(step, "no item " + item);
    Next();
    l->UserSelect(i);
  } else if (auto* cb = dynamic_cast<TComboBox*>(target)) {
    int i = indexIn(cb->Items);
    if (i < 0) return Fail(step, "no item " + item);
    Next();
    cb->UserSelect(i);
  } else if (auto* p = dynamic_cast<TPageControl*>(target)) {
    // A tab is sought by FindPage first; only when that finds none is the item compared with each
    // page's Name.
    TTabSheet* sheet = p->FindPage(Sjis(item));
    if (!sheet)
      for (int i = 0; i < p->PageCount() && !sheet; ++i)
        if (p->Pages(i)->Name == item) sheet = p->Pages(i);
    if (!sheet) return Fail(step, "no tab " + item);
    Next();
    p->UserSelectPage(sheet);
  } else if (auto* g = dynamic_cast<TStringGrid*>(target)) {
    int col = 0, row = 0;
    // Column first, then row: "2,0" is the third column of the top row.
    if (std::sscanf(item.c_str(), "%d,%d", &col, &row) != 2) return Fail(step, "expected col,row");
    Next();
    g->UserClickCell(col, row);
  } else {
    return Fail(step, step.args[0] + " has nothing to select");
  }
  return Result::kDone;
}

// Sends a key to the target's form after giving the target the focus. The key name is checked
// before the form, and both before Next.
Runner::Result Runner::Key(const Step& step, ui::TComponent* target) {
  unsigned short key = 0;
  unsigned shift = 0;
  if (!ParseKey(step.args[1], key, shift)) return Fail(step, "unknown key " + step.args[1]);
  auto* ctl = dynamic_cast<ui::TControl*>(target);
  ui::TForm* form = ctl ? ctl->OwnerForm() : nullptr;
  if (!form) return Fail(step, step.args[0] + " is not on a form");
  Next();
  // With the form itself as target the focus stays where the program or an earlier step put it.
  if (ctl != form) ctl->SetFocus();
  form->UserKeyDown(key, shift);
  return Result::kDone;
}

Runner::Result Runner::Mouse(const Step& step, ui::TComponent* target) {
  using namespace ui;
  auto* ctl = dynamic_cast<TControl*>(target);
  if (!ctl) return Fail(step, step.args[0] + " is not a control");
  const std::string& action = step.args[1];
  int x = 0, y = 0;
  char extra = 0;
  // As in DrawnAreaOf, %c catches a tail: "3,4" converts two items and "3,4x" three, which is
  // refused.
  if (std::sscanf(step.args[2].c_str(), "%d,%d%c", &x, &y, &extra) != 2) return Fail(step, "bad point " + step.args[2]);
  if (action != "move" && action != "click" && action != "dblclick" && action != "right")
    return Fail(step, "unknown mouse action " + action);
  Next();
  // The pointer arrives before it presses, so handlers that follow the mouse see the point first.
  // "move" ends here.
  ctl->UserMouseMove(0, x, y);
  if (action == "move") return Result::kDone;
  const TMouseButton button = action == "right" ? mbRight : mbLeft;
  // "dblclick" sends move, down, up, click and then the double click; "right" sends move, down, up
  // and then the context popup, with no click.
  ctl->UserMouseDown(button, 0, x, y);
  ctl->UserMouseUp(button, 0, x, y);
  if (button == mbLeft) ctl->UserClick();
  if (button == mbRight) ctl->UserContextPopup(x, y);
  if (action == "dblclick") ctl->UserDblClick();
  return Result::kDone;
}

Runner::Result Runner::Close(const Step& step, ui::TComponent* target) {
  auto* form = dynamic_cast<ui::TForm*>(target);
  if (!form) return Fail(step, step.args[0] + " is not a form");
  // Closing may ask a question in a modal window, which the following steps have to answer before
  // UserClose returns.
  Next();
  form->UserClose();
  return Result::kDone;
}

Runner::Result Runner::Env(const Step& step, ui::TComponent*) {
  // The last argument 1 replaces an existing value. The value is expanded before it is set, so
  // "env A ${A}x" adds to the old one, and later steps with ${A} see the result.
  setenv(step.args[0].c_str(), ExpandEnv(step.args[1]).c_str(), 1);
  return Result::kDone;
}

Runner::Result Runner::ExpectFolder(const Step& step, ui::TComponent*) {
  if (!sys::DirectoryExists(FilePath(step))) return Fail(step, step.args[0] + " is not a folder");
  return Result::kDone;
}

// Also "expect-no-file".
Runner::Result Runner::ExpectFile(const Step& step, ui::TComponent*) {
  bool exists = sys::FileExists(FilePath(step));
  // Fails when the file's presence is not what the verb wants: for "expect-no-file" the right side
  // is false, so an existing file is the mismatch.
  if (exists != (step.verb == "expect-file"))
    return Fail(step, step.args[0] + (exists ? " exists" : " does not exist"));
  return Result::kDone;
}

// Reads all lines, adds one and writes the file back whole. A missing file starts out empty, and
// its folders are made; a file that exists but cannot be read fails the step and is left alone.
Runner::Result Runner::AppendLine(const Step& step, ui::TComponent*) {
  const std::string path = FilePath(step);
  std::vector<std::string> lines;
  if (sys::FileExists(path)) {
    auto old = sys::ReadLines(path);
    if (!old) return Fail(step, "cannot read " + step.args[0]);
    lines = std::move(*old);
  }
  lines.push_back(Sjis(ExpandEnv(step.args[1])));
  // The search for "/" is sound on Shift-JIS bytes, since 0x2F is never the second byte of a
  // character. A path without one needs no folder made.
  const std::size_t slash = path.rfind('/');
  if ((slash != std::string::npos && !sys::ForceDirectories(path.substr(0, slash))) || !sys::WriteLines(path, lines))
    return Fail(step, "cannot write " + step.args[0]);
  return Result::kDone;
}

// Copies the names ListFiles gives for the source into the target folder, which is made if
// missing. It stops at the first failure, and the files copied until then stay.
Runner::Result Runner::CopyFolder(const Step& step, ui::TComponent*) {
  const std::string from = FilePath(step);
  const std::string to = Sjis(ExpandEnv(step.args[1]));
  if (!sys::DirectoryExists(from)) return Fail(step, step.args[0] + " is not a folder");
  if (!sys::ForceDirectories(to)) return Fail(step, "cannot make " + step.args[1]);
  for (const std::string& name : sys::ListFiles(from)) {
    if (!sys::CopyFile(from + "/" + name, to + "/" + name, false)) return Fail(step, "cannot copy " + name);
  }
  return Result::kDone;
}

// Also "make-fifo": what is at PATH (a file, a link) is replaced by a
// symbolic link to TARGET, or by a FIFO, as no program of the user's would
// leave it but a user or another program may.
Runner::Result Runner::MakeSpecialFile(const Step& step, ui::TComponent*) {
  // The POSIX calls below take the path directly and not through sys, so it has to be converted to
  // the native form first.
  const std::string path = sys::ToNativePath(FilePath(step));
  // symlink and mkfifo refuse a path that already exists, so it is cleared first. unlink removes a
  // link itself, not the file it points to, and finding nothing there (ENOENT) is no error.
  if (unlink(path.c_str()) != 0 && errno != ENOENT) return Fail(step, "cannot remove " + step.args[0]);
  // symlink takes the target first and the new path second, the reverse of the step's arguments.
  // The target need not exist, so a dangling link can be made.
  const bool made = step.verb == "make-link"
                        ? symlink(sys::ToNativePath(Sjis(ExpandEnv(step.args[1]))).c_str(), path.c_str()) == 0
                        : mkfifo(path.c_str(), 0600) == 0;
  if (!made) return Fail(step, "cannot make " + step.args[0]);
  return Result::kDone;
}

// What is at PATH (a file, a link, a FIFO) removed; nothing there is fine.
Runner::Result Runner::RemoveFile(const Step& step, ui::TComponent*) {
  // unlink does not remove folders, so a folder at PATH fails the step.
  if (unlink(sys::ToNativePath(FilePath(step)).c_str()) != 0 && errno != ENOENT)
    return Fail(step, "cannot remove " + step.args[0]);
  return Result::kDone;
}

// Cuts records FIRST to LAST, numbered from 1, out of a file of fixed-length records. The
// arguments are file, record length, FIRST and an optional LAST, which may be "end"; without it
// only record FIRST goes.
Runner::Result Runner::RemoveRecords(const Step& step, ui::TComponent*) {
  const std::string path = FilePath(step);
  sys::IoResult<std::string> bytes = sys::ReadWholeFile(path);
  if (!bytes) return Fail(step, "cannot read " + step.args[0]);
  const std::size_t length = std::strtoul(step.args[1].c_str(), nullptr, 10);
  // Length 0 is refused only further down, so the division has to be guarded here.
  const std::size_t count = length == 0 ? 0 : bytes->size() / length;
  const std::size_t first = std::strtoul(step.args[2].c_str(), nullptr, 10);
  const std::string lastText = step.args.size() > 3 ? step.args[3] : step.args[2];
  const std::size_t last = lastText == "end" ? count : std::strtoul(lastText.c_str(), nullptr, 10);
  if (length == 0 || bytes->size() % length != 0)
    return Fail(step, step.args[0] + " is not whole records of " + step.args[1] + " bytes");
  // Together these keep the erase within the file and the unsigned subtractions from wrapping. An
  // empty file has count 0, so no range passes.
  if (first < 1 || last < first || last > count)
    return Fail(step, step.args[0] + " has no records " + step.args[2] + " to " + lastText);
  // With records of 100 bytes in a 500-byte file, 2 to 3 erases 200 bytes from offset 100 and
  // leaves 300.
  bytes->erase((first - 1) * length, (last - first + 1) * length);
  if (!sys::WriteWholeFile(path, *bytes)) return Fail(step, "cannot write " + step.args[0]);
  return Result::kDone;
}

// Replaces line N, counted from 1, and writes the whole file back. N must already exist; adding a
// line is the work of append-line.
Runner::Result Runner::SetLine(const Step& step, ui::TComponent*) {
  const std::string path = FilePath(step);
  auto lines = sys::ReadLines(path);
  if (!lines) return Fail(step, "cannot read " + step.args[0]);
  const int n = std::atoi(step.args[1].c_str());
  if (n < 1 || n > static_cast<int>(lines->size())) return Fail(step, step.args[0] + " has no line " + step.args[1]);
  // "\0" stands for a NUL byte, to damage a file as a disk may; the text
  // around it is converted piece by piece.
  const std::string utf8 = ExpandEnv(step.args[2]);
  std::string text;
  // For the text ab\0cd, at is 2: "ab" is added, then a NUL, and from becomes 4; the next search
  // finds nothing, adds "cd" and ends the loop.
  for (size_t from = 0;;) {
    const size_t at = utf8.find("\\0", from);
    text += Sjis(utf8.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) break;
    text += '\0';
    from = at + 2;
  }
  (*lines)[static_cast<size_t>(n - 1)] = text;
  if (!sys::WriteLines(path, *lines)) return Fail(step, "cannot write " + step.args[0]);
  return Result::kDone;
}

// Converts each line to UTF-8, as the driver's output is, and ends it with "\n" whatever the file
// uses.
Runner::Result Runner::PrintFile(const Step& step, ui::TComponent*) {
  auto lines = sys::ReadLines(FilePath(step));
  if (!lines) return Fail(step, "cannot read " + step.args[0]);
  for (const auto& line : *lines) std::cout << sys::SjisToUtf8(line) << "\n";
  std::cout.flush();
  return Result::kDone;
}

Runner::Result Runner::ExpectLine(const Step& step, ui::TComponent*) {
  auto lines = sys::ReadLines(FilePath(step));
  if (!lines) return Fail(step, "cannot read " + step.args[0]);
  int n = std::atoi(step.args[1].c_str());
  if (n < 1 || n > static_cast<int>(lines->size()))
    return Fail(step, step.args[0] + " has no line " + step.args[1]);
  // Compared as UTF-8, the form the script's text has. The match is exact, and the expected text
  // is not expanded.
  std::string actual = sys::SjisToUtf8((*lines)[static_cast<size_t>(n - 1)]);
  if (actual != step.args[2])
    return Fail(step, "line " + step.args[1] + " is \"" + actual + "\", expected \"" + step.args[2] + "\"");
  return Result::kDone;
}

// The bytes decide whether the files are the same; the lines read first serve to name the first
// difference in a readable way.
Runner::Result Runner::ExpectSameFile(const Step& step, ui::TComponent*) {
  const auto lines = sys::ReadLines(FilePath(step));
  if (!lines) return Fail(step, "cannot read " + step.args[0]);
  const auto golden = sys::ReadLines(Sjis(ExpandEnv(step.args[1])));
  if (!golden) return Fail(step, "cannot read " + step.args[1]);
  const auto bytes = sys::ReadWholeFile(FilePath(step));
  const auto goldenBytes = sys::ReadWholeFile(Sjis(ExpandEnv(step.args[1])));
  if (bytes == goldenBytes) return Result::kDone;
  for (size_t i = 0; i < std::max(lines->size(), golden->size()); ++i) {
    // The loop runs to the longer file's end, so a line that only one side has is reported against
    // "(none)".
    const std::string actual = i < lines->size() ? sys::SjisToUtf8((*lines)[i]) : "(none)";
    const std::string expected = i < golden->size() ? sys::SjisToUtf8((*golden)[i]) : "(none)";
    if (actual != expected)
      return Fail(step, "line " + std::to_string(i + 1) + " is \"" + actual + "\", expected \"" + expected + "\"");
  }
  // Reached when no line differs in its text though the bytes do.
  return Fail(step, step.args[0] + " differs from " + step.args[1] + " in its line ends");
}

Runner::Result Runner::SetClock(const Step& step, ui::TComponent*) {
  const std::string& arg = step.args[0];
  // The relative form is tried first: "+1d" moves the clock on by 86400 seconds, and text that
  // does not fit it is read as a moment to start the clock at.
  if (const std::optional<std::int64_t> seconds = ClockStepSeconds(arg)) {
    tavrin::MoveClockOn(*seconds);
  } else if (const std::optional<tavrin::ClockTime> moment = tavrin::ParseClockMoment(arg)) {
    tavrin::StartClockAt(*moment);
  } else {
    return Fail(step, "expected yyyymmddhhmm or +N with d, h or m, not " + arg);
  }
  return Result::kDone;
}

Runner::Result Runner::ExpectClock(const Step& step, ui::TComponent*) {
  // Checking the argument's form first reports a mistyped moment as such and not as a clock that
  // is wrong.
  if (!tavrin::ParseClockMoment(step.args[0])) return Fail(step, "expected yyyymmddhhmm, not " + step.args[0]);
  // The first twelve characters are yyyymmddhhmm, so the comparison goes to the minute and
  // anything after them is ignored.
  const std::string reading = tavrin::ClockStamp().substr(0, 12);
  if (reading != step.args[0]) return Fail(step, "the clock reads " + reading + ", expected " + step.args[0]);
  return Result::kDone;
}

}  // namespace drive
