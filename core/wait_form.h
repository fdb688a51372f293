// The busy window and the brackets around long work. BeginWait/EndWait
// nest; WaitPump keeps the windows painted inside long loops; closing the
// busy window during work raises WaitCancel, which the loops poll.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ui/controls.h"
#include "ui/form.h"

namespace tavrin {

class TWaitForm : public ui::TForm {
 public:
  TWaitForm();
  ui::TLabel MessageLbl{this, "MessageLbl"};
  ui::TLabel Label2{this, "Label2"};

  // Puts a message into MessageLbl and centres the label.
  void SetMessage(const std::string& text);

  void FormShow();
  void FormCloseQuery(bool& canClose);
  void FormClose(ui::TCloseAction& action);
  void FormResize();

 private:
  bool wasMinimized_ = false;
};

inline TWaitForm* WaitForm = nullptr;
inline std::uint8_t WaitDepth = 0;
inline std::array<std::string, 4> WaitMsgStack;  // levels 1..4 at index 0..3
inline bool WaitCancel = false;
inline bool WaitCancelArmed = false;
inline bool WaitResizeGuard = false;
inline std::int16_t WaitSavedCursor = 0;
inline bool WaitSavedUIReady = false;
inline std::uint32_t WaitRepaintTick = 0;
// When WaitPump last painted the windows; it paints them at most every
// kWaitSelfRepaintMs.
inline std::uint32_t WaitSelfRepaintTick = 0;
inline constexpr std::uint32_t kWaitSelfRepaintMs = 100;
inline bool WaitFullRepaint = false;
// Brackets opened beyond the fifth level: counted, shown with no message of their own.
inline std::uint32_t WaitOverflow = 0;

void BeginWait(const std::string& message);
void EndWait();

// The busy window for the life of a scope: BeginWait on entry, EndWait on
// every way out.
class WaitScope {
 public:
  explicit WaitScope(const std::string& message) { BeginWait(message); }
  ~WaitScope() { EndWait(); }
  WaitScope(const WaitScope&) = delete;
  WaitScope& operator=(const WaitScope&) = delete;
};
void WaitPump();
// Minimise / restore the main window with its open companions; the
// download window too unless keepDownload.
void MinimizeAllForms(bool keepDownload);
void RestoreAllForms(bool keepDownload);

// A resize of the busy or yes/no window: minimising it minimises the main
// window with its companions (download window included), restoring it from
// minimised restores them. Nothing while guard is set.
void FollowDialogResize(const ui::TForm& dialog, bool guard, bool& wasMinimized);

void ResetWaitGlobals();

}  // namespace tavrin
