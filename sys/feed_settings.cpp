#include "sys/feed_settings.h"

#include <cstdlib>
#include <optional>
#include <vector>

#include "sys/folders.h"
#include "sys/text.h"
#include "sys/whole_file.h"

namespace sys {
namespace {

// Text without leading and trailing blanks and tabs.
std::string Trim(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  const size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

// A whole number of 1 to 3 digits; empty otherwise.
std::optional<int> SmallNumber(const std::string& text) {
  if (text.size() > 3 || !IsAllDigits(text)) {
    return std::nullopt;
  }
  return std::atoi(text.c_str());
}

}  // namespace

std::string FeedDir() {
  const char* feed = std::getenv("TAVRIN_FEED");
  if (feed != nullptr && *feed != '\0') return Utf8ToSjis(feed);
  return ExeDir() + "/Feed";
}

FeedSettings ReadFeedSettings(const std::string& feedDir) {
  FeedSettings settings;
  const std::optional<std::vector<std::string>> lines = ReadLines(feedDir + "/service.ini");
  if (!lines) return settings;
  for (const std::string& line : *lines) {
    const size_t equals = line.find('=');
    if (equals == std::string::npos) continue;
    const std::string name = Trim(line.substr(0, equals));
    const std::string value = Trim(line.substr(equals + 1));
    if (name == "Installed" && (value == "0" || value == "1")) {
      settings.installed = value == "1";
    } else if (name == "Version" && !value.empty()) {
      settings.version = value;
    } else if (name == "StatusSteps") {
      if (std::optional<int> steps = SmallNumber(value); steps && *steps >= 1) settings.statusSteps = *steps;
    }
  }
  return settings;
}

}  // namespace sys
