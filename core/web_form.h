// The hidden browser window: created at start-up and never shown; only its
// browser is used, by the title window's version check.
#pragma once

#include <string>

#include "core/web_browser.h"
#include "ui/form.h"

namespace tavrin {

class TWebForm : public ui::TForm {
 public:
  TWebForm();
  TUIWebBrowser WebB0;

  void WebB0DocumentComplete(const std::string& url);
};

inline TWebForm* WebForm = nullptr;

// Set by every completed page, with its address.
inline bool WebDocComplete = false;
inline std::string WebLastUrl;

void ResetWebGlobals();

}  // namespace tavrin
