/*
 * Reads and writes small text files of "Name=Value" lines and chooses the feed folder from them.
 * Both readers start from a struct of defaults and pass a lambda to ReadSettingLines, which calls
 * it for each pair in file order, so a later accepted line overrides an earlier one. The names
 * written by WriteServiceSettings must stay those that ReadServiceSettings looks for. Nothing is
 * cached: a changed variable or file counts from the next call.
 */
#include "sys/feed_settings.h"

#include <cstdlib>
#include <functional>
#include <optional>
#include <vector>

#include "sys/atomic_file.h"
#include "sys/folders.h"
#include "sys/text.h"
#include "sys/whole_file.h"

namespace sys {
namespace {

// Text without leading and trailing blanks and tabs.
std::string Trim(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t");
  // Blank text ends here, since substr would throw on npos. For " a b " first is 1 and last is 3,
  // so 3 characters remain.
  if (first == std::string::npos) return "";
  const size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

// A whole number of 1 to 3 digits; empty otherwise.
std::optional<int> SmallNumber(const std::string& text) {
  // Three digits at most keep the result within 999, so atoi cannot overflow.
  if (text.size() > 3 || !IsAllDigits(text)) {
    return std::nullopt;
  }
  return std::atoi(text.c_str());
}

// Hands each line "Name=Value" of the file at path to take, both trimmed;
// other lines are passed over.
void ReadSettingLines(const std::string& path,
                      const std::function<void(const std::string& name, const std::string& value)>& take) {
  const std::optional<std::vector<std::string>> lines = ReadLines(path);
  if (!lines) return;
  for (const std::string& line : *lines) {
    // The first '=' splits the line, so a value may hold more of them: "ServiceKey=a=b" gives
    // "a=b".
    const size_t equals = line.find('=');
    if (equals != std::string::npos) take(Trim(line.substr(0, equals)), Trim(line.substr(equals + 1)));
  }
}

const char* EnvironmentFeedDir() {
  const char* feed = std::getenv("TAVRIN_FEED");
  // A variable set to nothing counts as unset.
  return feed != nullptr && *feed != '\0' ? feed : nullptr;
}

}  // namespace

std::string FeedDir() {
  if (const char* feed = EnvironmentFeedDir()) return Utf8ToSjis(feed);
  const ServiceSettings settings = ReadServiceSettings();
  return settings.feedDir.empty() ? DefaultFeedDir() : settings.feedDir;
}

bool FeedDirFromEnvironment() { return EnvironmentFeedDir() != nullptr; }

std::string DefaultFeedDir() { return ExeDir() + "/Feed"; }

std::string ServiceSettingsPath() { return ExeDir() + "/JVLink.ini"; }

ServiceSettings ReadServiceSettings() {
  ServiceSettings settings;
  ReadSettingLines(ServiceSettingsPath(), [&](const std::string& name, const std::string& value) {
    if (name == "FeedDir") {
      settings.feedDir = value;
    } else if (name == "ServiceKey") {
      settings.serviceKey = value;
    }
  });
  return settings;
}

bool WriteServiceSettings(const ServiceSettings& settings) {
  for (const std::string* value : {&settings.feedDir, &settings.serviceKey}) {
    // A line break would end the value early and let its rest be read back as another setting.
    if (value->find_first_of("\r\n") != std::string::npos) return false;
  }
  AtomicFile file;
  return file.Open(ServiceSettingsPath(), FileAccess::kOwnerOnly) &&
         file.Write("FeedDir=" + settings.feedDir + "\r\n") &&
         file.Write("ServiceKey=" + settings.serviceKey + "\r\n") && file.Commit();
}

FeedSettings ReadFeedSettings(const std::string& feedDir) {
  FeedSettings settings;
  ReadSettingLines(feedDir + "/service.ini", [&](const std::string& name, const std::string& value) {
    if (name == "Installed" && (value == "0" || value == "1")) {
      settings.installed = value == "1";
    } else if (name == "Version" && !value.empty()) {
      settings.version = value;
    } else if (name == "StatusSteps") {
      // "0" and "1000" are both refused, the first by the lower bound, the second by its length;
      // the earlier count then stays.
      if (std::optional<int> steps = SmallNumber(value); steps && *steps >= 1) settings.statusSteps = *steps;
    }
  });
  return settings;
}

}  // namespace sys
