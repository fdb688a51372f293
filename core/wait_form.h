// The busy window itself. Long work brackets itself with core/wait.h.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/wait.h"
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
  // Shows how far long work has come in place of the line below the
  // message ("少しお待ち下さい" again for an empty text, and when the busy
  // window next opens).
  void SetProgress(const std::string& text);

  void FormShow();
  void FormCloseQuery(bool& canClose);
  void FormClose(ui::TCloseAction& action);
  void FormResize();

 private:
  bool wasMinimized_ = false;
};

inline TWaitForm* WaitForm = nullptr;
inline std::array<std::string, 4> WaitMsgStack;  // levels 1..4 at index 0..3
inline bool WaitCancelArmed = false;
inline bool WaitResizeGuard = false;
inline std::int16_t WaitSavedCursor = 0;
inline bool WaitSavedUIReady = false;
inline std::uint32_t WaitRepaintTick = 0;
// When WaitPump last painted the windows; it paints them at most every
// kWaitSelfRepaintMs.
inline std::uint32_t WaitSelfRepaintTick = 0;
inline constexpr std::uint32_t kWaitSelfRepaintMs = 100;
// WaitPump asks the host for the user's input at most every kWaitInputMs
// (a click on the busy window is seen at once for the eye), and delivers
// the program's own queued messages and due timers at every call.
inline constexpr std::uint32_t kWaitInputMs = 10;
inline bool WaitFullRepaint = false;
// Brackets opened beyond the fifth level: counted, shown with no message of their own.
inline std::uint32_t WaitOverflow = 0;

void ResetWaitGlobals();

}  // namespace tavrin
