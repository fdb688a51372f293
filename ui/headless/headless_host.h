// The headless host: no windows. Time is a virtual clock that only moves
// when a test or the driver advances it, timers firing in time order on the
// way. Modal windows, popup menus and file dialogs take their answers from
// queues that tests fill; one that finds no answer throws UnansweredModal.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/host.h"

namespace ui {

class TForm;

// The class of a modal answer that takes a window of any class.
inline constexpr const char* kAnyModal = "*";

class HeadlessHost : public Host {
 public:
  std::uint32_t TickCount() override { return now_; }
  void DeliverPending() override { ++InputPolls; }
  bool WaitForInput(std::optional<std::uint32_t> timeoutMs) override;
  void RemoveKeyboardInput() override {}
  void FormShown(TForm&) override {}
  void FormHidden(TForm&) override {}
  void FormDestroyed(TForm&) override {}
  void Sync() override {}
  void Activate(TForm&) override {}
  void SetCursor(TCursor cursor) override { cursor_ = cursor; }
  TRect ScreenRect() override { return TRect{0, 0, ScreenWidth, ScreenHeight}; }
  void RunPopup(TPopupMenu& menu, int x, int y) override;
  std::optional<std::string> RunFileDialog(const FileDialogRequest& request) override;
  std::optional<std::string> RunFolderDialog(const std::string& title,
                                             const std::string& initialDir) override;

  // Printing: with a folder, the printer installed writes each job as a PDF
  // file there (StartPdfJob) on PrintPaper; without one, no printer is
  // installed. The print dialog takes its answers from PrintAnswers (true =
  // print) and counts how often it came up.
  std::optional<TPrinterSetup> DefaultPrinter() override;
  std::optional<TPrinterSetup> RunPrintDialog(const TPrinterSetup& current) override;
  std::unique_ptr<PrintJob> StartPrintJob(const TPrinterSetup& setup, const std::string& title) override;
  std::optional<std::string> PrintFolder;
  TPaperSize PrintPaper{"A4", 210, 297};
  std::deque<bool> PrintAnswers;
  int PrintDialogs = 0;

  // Moves the clock by ms, firing due timers (and the messages they post)
  // in time order on the way.
  void Advance(std::uint32_t ms);
  void SetTime(std::uint32_t now) { now_ = now; }
  TCursor Cursor() const { return cursor_; }

  // How often the program asked for pending input (DeliverPending).
  int InputPolls = 0;

  int ScreenWidth = 1920;
  int ScreenHeight = 1080;

  struct ModalAnswer {
    std::string formClass;  // kAnyModal answers a window of any class
    std::function<void(TForm&)> action;
  };
  // Answers for modal windows, in the order the windows come up.
  std::deque<ModalAnswer> ModalAnswers;
  // Item names picked in the next popups (empty name = dismiss).
  std::deque<std::string> PopupAnswers;
  // Answers of file and folder dialogs (nullopt = cancel).
  std::deque<std::optional<std::string>> DialogAnswers;
  // The file dialogs asked for, in order.
  std::vector<FileDialogRequest> FileDialogs;
  // The folders the folder dialogs asked for started in, in order.
  std::vector<std::string> FolderDialogStarts;

  // Every keep-awake hold taken, in order: the reason, and whether it has
  // been released.
  struct AwakeHold {
    std::uint64_t id = 0;
    std::string why;
    bool released = false;
  };
  std::vector<AwakeHold> AwakeHolds;
  std::uint64_t HoldAwake(const std::string& who, const std::string& why) override;
  void ReleaseAwake(std::uint64_t hold) override;
  // How many holds are taken and not released.
  std::size_t AwakeHeld() const;

 private:
  std::uint32_t now_ = 0;
  TCursor cursor_ = crDefault;
};

// What a form says, for failure messages: class, caption and the captions
// of its showing labels, in UTF-8.
std::string DescribeForm(const TForm& form);

}  // namespace ui
