// The hidden owner window of the message, yes/no, choice, busy and download
// windows: never shown. When the program becomes the active application
// again it runs the work it was made with, which brings those windows back
// (BringBackDialogs, core/dialog_return.h).
#pragma once

#include <cstddef>
#include <functional>

#include "ui/form.h"

namespace tavrin {

class TDummyForm : public ui::TForm {
 public:
  explicit TDummyForm(std::function<void()> onAppActivate);
  ~TDummyForm() override;
  void ApplicationEventsActivate();

 private:
  std::function<void()> onAppActivate_;
  size_t handlerIndex_;
};

inline TDummyForm* DummyForm = nullptr;

}  // namespace tavrin
