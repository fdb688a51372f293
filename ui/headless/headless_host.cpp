/*
 * Plays the user and the desktop from queues filled beforehand: modal windows, popup menus and the
 * file, folder and print dialogs take the front answer of their queue. A modal window or dialog
 * that finds no answer, or a modal window of another class than expected, throws UnansweredModal
 * instead of waiting. Time is the counter now_, which Advance moves from timer to timer.
 */
#include "ui/headless/headless_host.h"

#include "sys/text.h"
#include "ui/application.h"
#include "ui/controls.h"
#include "ui/printers.h"
#include "ui/timer.h"

namespace ui {

std::string DescribeForm(const TForm& form) {
  std::string text = form.ClassName() + " \"" + sys::SjisToUtf8(form.Caption) + "\"";
  for (TComponent* c : form.Components()) {
    auto* label = dynamic_cast<TLabel*>(c);
    if (label && label->Showing() && !label->Caption.empty())
      text += " | " + sys::SjisToUtf8(label->Caption);
  }
  return text;
}

bool HeadlessHost::WaitForInput(std::optional<std::uint32_t>) {
  if (IdleHandler && IdleHandler()) return true;
  const auto& modal = Screen->ModalForms();
  if (modal.empty()) return false;
  TForm& form = *modal.back();
  if (ModalAnswers.empty())
    throw UnansweredModal("unanswered modal window: " + DescribeForm(form));
  // The answer leaves the queue before its action runs, because the action may open another modal
  // window, which then takes the next answer.
  ModalAnswer answer = std::move(ModalAnswers.front());
  ModalAnswers.pop_front();
  if (answer.formClass != kAnyModal && answer.formClass != form.ClassName())
    throw UnansweredModal("expected modal window " + answer.formClass + " but got: " +
                          DescribeForm(form));
  answer.action(form);
  return true;
}

std::uint64_t HeadlessHost::HoldAwake(const std::string&, const std::string& why) {
  AwakeHolds.push_back({++lastAwakeHold_, why, false});
  return lastAwakeHold_;
}

// A released hold is only flagged and stays in AwakeHolds, so AwakeHeld has to skip it; an unknown
// id changes nothing.
void HeadlessHost::ReleaseAwake(std::uint64_t hold) {
  for (AwakeHold& h : AwakeHolds)
    if (h.id == hold) h.released = true;
}

std::size_t HeadlessHost::AwakeHeld() const {
  std::size_t held = 0;
  for (const AwakeHold& h : AwakeHolds)
    if (!h.released) ++held;
  return held;
}

void HeadlessHost::Advance(std::uint32_t ms) {
  std::uint32_t target = now_ + ms;
  while (true) {
    Application->ProcessMessages();
    auto next = Application->MillisecondsToNextTimer();
    // The signed difference stays right when the 32-bit clock wraps: from 0xFFFFFFF0, advancing by
    // 0x20 gives the target 0x10, and a timer due in 8 yields -24, so it still fires. A timer due
    // exactly at the target fires too.
    if (!next || static_cast<std::int32_t>(now_ + *next - target) > 0) break;
    now_ += *next;
    Application->FireDueTimers();
  }
  // A handler may have moved the clock past the target itself.
  if (static_cast<std::int32_t>(target - now_) > 0) now_ = target;
  Application->ProcessMessages();
}

void HeadlessHost::RunPopup(TPopupMenu& menu, int, int) {
  // Unlike the dialogs, a popup with no answer or an empty one closes without a choice.
  if (PopupAnswers.empty()) return;
  std::string name = PopupAnswers.front();
  PopupAnswers.pop_front();
  if (name.empty()) return;
  TMenuItem* item = menu.Items.Find(name);
  if (!item) throw UnansweredModal("popup menu " + menu.Name + " has no item " + name);
  item->UserClick();
}

std::optional<std::string> HeadlessHost::RunFileDialog(const FileDialogRequest& request) {
  FileDialogs.push_back(request);
  if (DialogAnswers.empty())
    throw UnansweredModal(std::string("unanswered ") + (request.save ? "save" : "open") +
                          " dialog \"" + sys::SjisToUtf8(request.title) + "\"");
  auto answer = DialogAnswers.front();
  DialogAnswers.pop_front();
  return answer;
}

std::optional<TPrinterSetup> HeadlessHost::DefaultPrinter() {
  // Without a PrintFolder there is no printer, and StartPrintJob throws EPrinter to match.
  if (!PrintFolder) return std::nullopt;
  return WholePaperSetup("PDF", PrintPaper, 300);
}

std::optional<TPrinterSetup> HeadlessHost::RunPrintDialog(const TPrinterSetup& current) {
  ++PrintDialogs;
  if (PrintAnswers.empty()) throw UnansweredModal("unanswered print dialog");
  const bool print = PrintAnswers.front();
  PrintAnswers.pop_front();
  if (!print) return std::nullopt;
  return current;
}

std::unique_ptr<PrintJob> HeadlessHost::StartPrintJob(const TPrinterSetup& setup, const std::string&) {
  if (!PrintFolder) throw EPrinter(NoPrinterText());
  return StartPdfJob(*PrintFolder, setup);
}

std::optional<std::string> HeadlessHost::RunFolderDialog(const std::string& title,
                                                         const std::string& initialDir) {
  // File and folder dialogs share DialogAnswers, so answers must be queued in the order the
  // dialogs open.
  FolderDialogStarts.push_back(initialDir);
  if (DialogAnswers.empty())
    throw UnansweredModal("unanswered folder dialog \"" + sys::SjisToUtf8(title) + "\"");
  auto answer = DialogAnswers.front();
  DialogAnswers.pop_front();
  return answer;
}

}  // namespace ui
