/*
 * Lays out a message as a modal form with one label per line and a centred OK button below, sized
 * to the text.
 */
#include "ui/message_box.h"

#include <algorithm>

#include "ui/application.h"

namespace ui {

TMessageForm::TMessageForm(const std::string& text, const std::string& caption)
    : TForm("TMessageForm") {
  Caption = caption.empty() ? Application->Title : caption;
  BorderStyle = bsDialog;
  BorderIcons = biSystemMenu;
  Position = poScreenCenter;
  std::vector<std::string> lines;
  size_t start = 0;
  while (true) {
    size_t end = text.find('\n', start);
    // "a\r\nb" gives "a" and "b". Empty text still gives one empty line, and a trailing line break
    // adds one.
    std::string line = text.substr(start, end == std::string::npos ? end : end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  int width = 120;
  int top = 16;
  for (size_t i = 0; i < lines.size(); ++i) {
    auto label = std::make_unique<TLabel>(this, "Line" + std::to_string(i + 1));
    label->Left = 16;
    label->Top = top;
    label->SetCaption(lines[i]);
    // The 32 is the left margin of 16 repeated on the right; the form never gets narrower than
    // 120.
    width = std::max(width, label->Width + 32);
    top += std::max(label->Height, 12) + 4;
    Lines.push_back(std::move(label));
  }
  SetClientWidth(width);
  OKBtn.Caption = "OK";
  OKBtn.ModalResult = mrOk;
  OKBtn.Default = true;
  OKBtn.Cancel = true;
  // At the least width of 120 the button starts at (120 - 75) / 2 = 22.
  OKBtn.SetBounds((width - 75) / 2, top + 12, 75, 25);
  SetClientHeight(top + 12 + 25 + 12);
  ActiveControl = &OKBtn;
}

TModalResult MessageBox(const std::string& text, const std::string& caption) {
  TMessageForm form(text, caption);
  return form.ShowModal();
}

}  // namespace ui
