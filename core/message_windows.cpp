/*
 * Shows the dialogs and returns their answers. Each call stores its parameters in the shared
 * message variables, runs the window modally and then has the active window repaint. The versions
 * taking a count expect the message lines to be filled already; those taking text fill them
 * through SetMessageLines first. The three form pointers are used unchecked, so the windows must
 * exist before the first call.
 */
#include "core/message_windows.h"

#include "core/message_forms.h"
#include "core/welcome_form.h"
#include "ui/application.h"

namespace tavrin {

namespace {
// After a dialog the window that is active repaints its invalid parts at once.
void UpdateActiveWindow() {
  // ActiveForm can be null, for instance when another program is in front.
  if (ui::TForm* active = ui::Screen->ActiveForm()) active->Update();
}
}  // namespace

void ShowMessageLines(std::int32_t n) {
  MsgCount = n;
  PrintForm->ShowModal();
  UpdateActiveWindow();
}

std::int32_t AskYesNo(std::int32_t n) {
  MsgCount = n;
  ui::TModalResult result = KakuninForm->ShowModal();
  UpdateActiveWindow();
  return result == 1 ? 1 : 2;
}

std::int32_t AskChoice(std::int32_t n, std::int32_t count, std::int32_t defaultButton,
                       std::uint8_t yesAnswer, std::uint8_t noAnswer) {
  MsgCount = n;
  SelCount = count;
  SelDefault = defaultButton;
  SelYesAnswer = yesAnswer;
  SelNoAnswer = noAnswer;
  SelectForm->ShowModal();
  UpdateActiveWindow();
  // The answer is what the window's handlers left in DialogResult; the modal result would only
  // tell answered from closed.
  return DialogResult;
}

void ShowMessage(std::initializer_list<std::string> lines) {
  ShowMessageLines(SetMessageLines({lines.begin(), lines.size()}));
}

void ShowMessage(const std::vector<std::string>& lines) { ShowMessageLines(SetMessageLines(lines)); }

std::int32_t AskYesNo(std::initializer_list<std::string> lines) {
  return AskYesNo(SetMessageLines({lines.begin(), lines.size()}));
}

void ResetMessageGlobals() {
  ResetMessageState();
  WelcomeForm = nullptr;
}

void ShowMessageText(const std::string& text) {
  if (text.empty()) return;
  std::vector<std::string> lines;
  std::size_t from = 0;
  // Empty lines are kept: "a\n\nb" gives "a", "" and "b". The text after the last line break is
  // added below the loop, so a text ending in a break gets an empty last line.
  for (std::size_t at; (at = text.find('\n', from)) != std::string::npos; from = at + 1)
    lines.push_back(text.substr(from, at - from));
  lines.push_back(text.substr(from));
  ShowMessage(lines);
}

}  // namespace tavrin
