// The framework's plain message box: the text (lines split at line breaks),
// an OK button, the application title as caption unless one is given. It is
// an ordinary modal form, so every host shows it and tests answer it like
// any other window ("TMessageForm", button "OKBtn").
#pragma once

#include <string>
#include <vector>

#include "ui/controls.h"
#include "ui/form.h"

namespace ui {

class TMessageForm : public TForm {
 public:
  TMessageForm(const std::string& text, const std::string& caption);
  std::vector<std::unique_ptr<TLabel>> Lines;
  TButton OKBtn{this, "OKBtn"};
};

TModalResult MessageBox(const std::string& text, const std::string& caption = {});

}  // namespace ui
