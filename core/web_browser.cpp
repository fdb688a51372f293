#include "core/web_browser.h"

#include <cctype>

namespace tavrin {
namespace {

// A lower-case copy: only ASCII letters change, so positions stay, and a tag
// found after '<' starts at a character (never a Shift-JIS trail byte).
std::string AsciiLower(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

}  // namespace

std::string THtmlDocument::BodyHtml() const {
  const std::string lower = AsciiLower(Html);
  size_t open = lower.find("<body");
  while (open != std::string::npos && std::isalnum(static_cast<unsigned char>(lower[open + 5])))
    open = lower.find("<body", open + 1);
  if (open == std::string::npos) return Html;
  const size_t start = lower.find('>', open);
  if (start == std::string::npos) return {};
  const size_t end = lower.find("</body", start + 1);
  return Html.substr(start + 1, end == std::string::npos ? std::string::npos : end - start - 1);
}

void TUIWebBrowser::Navigate(const std::string& url, long timeoutMs) {
  document_.reset();
  std::optional<std::string> text = FetchPageText ? FetchPageText(url, timeoutMs) : std::nullopt;
  if (!text) return;
  document_ = THtmlDocument{std::move(*text)};
  if (OnDocumentComplete) OnDocumentComplete(url);
}

}  // namespace tavrin
