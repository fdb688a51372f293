// Where the local data service finds its feed, and its settings: its own
// file "JVLink.ini" in the program folder (the feed folder the user chose
// and the service key) and the feed's "service.ini" (see docs/feed.md).
#pragma once

#include <string>

namespace sys {

// The feed folder: $TAVRIN_FEED when set, else the folder of JVLink.ini when
// it names one, else DefaultFeedDir(). Not created.
std::string FeedDir();

// True when $TAVRIN_FEED sets the feed folder.
bool FeedDirFromEnvironment();

// ExeDir() + "/Feed".
std::string DefaultFeedDir();

// The stand-in's own settings, kept in ServiceSettingsPath(). The service
// key is a secret: the file is readable by the user only.
struct ServiceSettings {
  std::string feedDir;     // "" = DefaultFeedDir()
  std::string serviceKey;  // "" = none entered
  bool operator==(const ServiceSettings&) const = default;
};

// ExeDir() + "/JVLink.ini".
std::string ServiceSettingsPath();

// The settings of ServiceSettingsPath(); empty ones when it cannot be read.
ServiceSettings ReadServiceSettings();

// Replaces ServiceSettingsPath() atomically with mode 0600. False when it
// cannot be written or a value holds a line break; the old file stays then.
bool WriteServiceSettings(const ServiceSettings& settings);

// The feed's settings; a missing file or a missing or malformed line leaves
// the default.
struct FeedSettings {
  bool installed = true;
  std::string version = "0490";
  int statusSteps = 3;  // status calls until a download is complete, at least 1
};

// Reads feedDir + "/service.ini"; the defaults when it cannot be read.
FeedSettings ReadFeedSettings(const std::string& feedDir);

}  // namespace sys
