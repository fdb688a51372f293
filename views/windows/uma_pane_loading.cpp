#include "views/windows/uma_pane_loading.h"

#include "ui/application.h"
#include "views/uma_career.h"
#include "views/windows/uma_form.h"
#include "views/windows/uma_pages.h"

namespace tavrin {

void LoadUmaPaneWithMessages(int pane) {
  LoadUmaPane(pane, [] {
    if (ui::Application) ui::Application->ProcessMessages();
  });
}

void ReloadUmaPanes(int firstPane) {
  UmaPageTop = {1, 1, 1};
  LoadUmaPaneWithMessages(firstPane);
  LoadUmaPaneWithMessages(3 - firstPane);
  FillUmaLabels();
  PaintSenrekiPage(2);
  PaintSenrekiPage(1);
}

}  // namespace tavrin
