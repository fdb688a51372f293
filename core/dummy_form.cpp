#include "core/dummy_form.h"

#include "core/companion_windows.h"
#include "core/message_forms.h"
#include "core/message_windows.h"
#include "core/wait_form.h"
#include "ui/application.h"

namespace tavrin {

namespace {
void BringBack(ui::TForm* form) {
  if (!form) return;
  form->SetWindowState(ui::wsNormal);
  form->Show();
}
}  // namespace

TDummyForm::TDummyForm() : ui::TForm("TDummyForm") {
  Caption = "DummyForm";
  handlerIndex_ = ui::Application->OnActivate.size();
  ui::Application->OnActivate.push_back([this] { ApplicationEventsActivate(); });
}

TDummyForm::~TDummyForm() {
  if (ui::Application && handlerIndex_ < ui::Application->OnActivate.size())
    ui::Application->OnActivate[handlerIndex_] = nullptr;
}

void TDummyForm::ApplicationEventsActivate() {
  ui::TForm* download = CallLink(Companions.ShownDownloadWindow);
  if (WaitDepth > 0 && !download) BringBack(WaitForm);
  BringBack(download);
  const std::pair<bool, ui::TForm*> dialogs[] = {
      {PrintShown, PrintForm}, {KakuninShown, KakuninForm}, {SelectShown, SelectForm}};
  for (const auto& [shown, form] : dialogs) {
    if (!shown) continue;
    BringBack(form);
    ui::Screen->SetCursor(ui::crDefault);
  }
}

}  // namespace tavrin
