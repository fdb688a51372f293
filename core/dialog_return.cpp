/*
 * Restores and shows whichever windows are up, one after another, through a helper that ignores a
 * null pointer.
 */
#include "core/dialog_return.h"

#include <utility>

#include "core/companion_windows.h"
#include "core/message_forms.h"
#include "core/message_state.h"
#include "core/wait.h"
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

void BringBackDialogs() {
  ui::TForm* download = CallLink(Companions.ShownDownloadWindow);
  // The download window takes the place of the busy one: with WaitDepth 1 and a download window
  // up, WaitForm is left alone.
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
