/*
 * Keeps at most one modeless box: ShowWelcome creates it or reuses the open one, and closing it
 * frees it and clears WelcomeForm.
 */
#include "core/welcome_form.h"

#include "core/message_state.h"
#include "core/shared_files.h"
#include "ui/application.h"

namespace tavrin {

TWelcomeForm::TWelcomeForm() : TMessageLinesForm("TWelcomeForm", 10) {
  SetupButton(TojiruBtn, "閉じる", 364, ui::mrNone);
  TojiruBtn.Default = true;
  TojiruBtn.Cancel = true;
  TojiruBtn.OnClick = [this] { Close(); };
  OnShow = [this] {
    ShowLines();
    FocusIfVisible(TojiruBtn);
  };
  OnClose = [this](ui::TCloseAction& action) {
    action = ui::caFree;
    // The form is about to be freed; a pointer left here would be used by the next ShowWelcome.
    if (WelcomeForm == this) WelcomeForm = nullptr;
  };
  OnDestroy = [this] {
    if (WelcomeForm == this) WelcomeForm = nullptr;
  };
}

void ShowWelcome(const std::vector<std::string>& lines) {
  if (!WelcomeForm) WelcomeForm = ui::Application->CreateForm<TWelcomeForm>();
  MsgCount = SetMessageLines(lines);
  // Hiding first makes Show raise OnShow again, so an open box takes the new lines.
  WelcomeForm->Hide();
  WelcomeForm->Show();
}

void CloseWelcome() {
  if (WelcomeForm && WelcomeForm->Visible) WelcomeForm->Close();
}

}  // namespace tavrin
