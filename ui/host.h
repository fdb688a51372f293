// The host draws forms on some screen and brings the user's input to the
// controls. The program never talks to it: the UI layer does. Two hosts
// exist: the headless host (tests, virtual clock) and the Qt host (desktop).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "ui/graphics.h"
#include "ui/print_job.h"
#include "ui/types.h"

namespace ui {

class TForm;
class TPopupMenu;

struct FileDialogRequest {
  bool save = false;
  std::string title;       // Shift-JIS
  std::string initialDir;  // Shift-JIS
  std::string fileName;    // Shift-JIS
  std::string filter;      // "説明|*.txt|..." as the framework writes it
};

// A modal window, dialog or message box came up that nobody was there to
// answer (a headless host with nothing scripted). The text names the window
// and what it says, in UTF-8.
struct UnansweredModal : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Host {
 public:
  virtual ~Host() = default;

  // Milliseconds since some start, wrapping like the system tick counter.
  virtual std::uint32_t TickCount() = 0;

  // Delivers pending native input without waiting.
  virtual void DeliverPending() = 0;
  // Waits for input for at most timeoutMs (none = no timer pending) and
  // delivers it. Returns false when no input can ever come (a headless host
  // with nothing scripted).
  virtual bool WaitForInput(std::optional<std::uint32_t> timeoutMs) = 0;
  // Drops keyboard input that has not been delivered yet.
  virtual void RemoveKeyboardInput() = 0;

  // A form was shown (modally or not), hidden, or changed state; the host
  // brings its window in step. Sync updates every shown window from its
  // controls; the layer calls it after each delivered event.
  virtual void FormShown(TForm& form) = 0;
  virtual void FormHidden(TForm& form) = 0;
  virtual void FormDestroyed(TForm& form) = 0;
  virtual void Sync() = 0;
  virtual void Activate(TForm& form) = 0;

  virtual void SetCursor(TCursor cursor) = 0;
  virtual TRect ScreenRect() = 0;

  // Runs a popup menu at a screen point until the user picks an item or
  // dismisses it; fires the picked item.
  virtual void RunPopup(TPopupMenu& menu, int x, int y) = 0;
  // Common dialogs; nullopt when the user cancels.
  virtual std::optional<std::string> RunFileDialog(const FileDialogRequest& request) = 0;
  virtual std::optional<std::string> RunFolderDialog(const std::string& title,
                                                     const std::string& initialDir) = 0;
  // Printers: the system's default printer (nullopt when none is
  // installed); the print dialog starting from current (nullopt when the
  // user cancels); a job on a printer the dialog or DefaultPrinter gave,
  // named title (throws EPrinter when it cannot start).
  virtual std::optional<TPrinterSetup> DefaultPrinter() { return std::nullopt; }
  virtual std::optional<TPrinterSetup> RunPrintDialog(const TPrinterSetup& current) {
    (void)current;
    return std::nullopt;
  }
  virtual std::unique_ptr<PrintJob> StartPrintJob(const TPrinterSetup& setup, const std::string& title);
  // Keeps the machine from going to sleep or idling until ReleaseAwake is
  // called with the returned hold (never 0). who names the program, why the
  // work. Where the platform offers no such hold, nothing is held and the
  // call still returns a hold.
  virtual std::uint64_t HoldAwake(const std::string& who, const std::string& why) {
    (void)who;
    (void)why;
    return ++lastAwakeHold_;
  }
  virtual void ReleaseAwake(std::uint64_t hold) { (void)hold; }

  // Called when the host is idle (no input, no timer due): the driver runs
  // its next script step here. Returns true when it did something.
  std::function<bool()> IdleHandler;
  // Called with each form shown: the driver notes a form that came and went
  // while the program was busy between two of its steps.
  std::function<void(TForm&)> ShownHandler;

 protected:
  std::uint64_t lastAwakeHold_ = 0;
};

}  // namespace ui
