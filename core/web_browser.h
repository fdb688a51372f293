// The browser of the hidden browser window. It loads a page as text over
// HTTPS, without history or cache, and keeps it as a document: no page is
// rendered and no script runs.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "sys/https_text.h"

namespace tavrin {

// A loaded page.
struct THtmlDocument {
  std::string Html;
  // The HTML inside the page's <body ...> element (to "</body>" or the end);
  // the whole page when it has no body tag.
  std::string BodyHtml() const;
};

// The fetch the browser uses (tests replace it, so that no network is used).
inline std::function<std::optional<std::string>(const std::string& url, long timeoutMs)> FetchPageText =
    sys::FetchHttpsText;

class TUIWebBrowser {
 public:
  // Loads url, waiting at most timeoutMs; when the page came, it becomes the
  // document and OnDocumentComplete is raised with url. On failure the
  // browser holds no document and nothing is raised.
  void Navigate(const std::string& url, long timeoutMs);

  // The document of the last completed load; nullopt when there is none.
  std::optional<THtmlDocument> GetDocument() const { return document_; }

  std::function<void(const std::string& url)> OnDocumentComplete;

 private:
  std::optional<THtmlDocument> document_;
};

}  // namespace tavrin
