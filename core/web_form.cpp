/*
 * Sets up the browser window and records each completed page in two globals.
 */
#include "core/web_form.h"

namespace tavrin {

TWebForm::TWebForm() : ui::TForm("TWebForm") {
  Caption = "「タヴリン」インターネットブラウザ";
  Color = ui::clGreen;
  SetClientWidth(811);
  SetClientHeight(637);
  WebB0.OnDocumentComplete = [this](const std::string& url) { WebB0DocumentComplete(url); };
}

void TWebForm::WebB0DocumentComplete(const std::string& url) {
  // Stored before the flag is set, so whoever sees the flag finds the matching address.
  WebLastUrl = url;
  WebDocComplete = true;
}

void ResetWebGlobals() {
  WebForm = nullptr;
  WebDocComplete = false;
  WebLastUrl.clear();
}

}  // namespace tavrin
