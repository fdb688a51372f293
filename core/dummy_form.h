// The hidden owner window of the message, yes/no, choice, busy and download
// windows: never shown; brings them back when the program becomes the
// active application again.
#pragma once

#include "ui/form.h"

namespace tavrin {

class TDummyForm : public ui::TForm {
 public:
  TDummyForm();
  ~TDummyForm() override;
  void ApplicationEventsActivate();

 private:
  size_t handlerIndex_;
};

inline TDummyForm* DummyForm = nullptr;

}  // namespace tavrin
