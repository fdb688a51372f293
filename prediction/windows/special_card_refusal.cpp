/*
 * Tells the user once about a refused prediction and turns the race card to the past-runs page.
 */
#include "prediction/windows/special_card_refusal.h"

#include <utility>

#include "core/main_form.h"
#include "core/message_windows.h"
#include "prediction/prediction_file_state.h"

namespace tavrin {

void RefuseSpecialRegistrationCard() {
  // Clears the flag before the page test, so a refusal that arises on another page is dropped, not
  // told later.
  if (!std::exchange(TokuYosouRefused, false)) return;
  if (MainForm == nullptr || MainForm->ShutsuPage.ActivePage() != &MainForm->YosouSht) return;
  MsgLine1 = "すでに、出走馬確定後の予想データがあります。";
  MsgLine2 = "確定した出馬表を開いて予想してください。";
  ShowMessageLines(2);
  MainForm->ShutsuPage.SetActivePage(&MainForm->GosouSht);
}

}  // namespace tavrin
