// Where the local data service finds its feed, and the feed's settings file
// "service.ini" (see docs/feed.md).
#pragma once

#include <string>

namespace sys {

// The feed folder: $TAVRIN_FEED when set, else ExeDir() + "/Feed".
// Not created.
std::string FeedDir();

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
