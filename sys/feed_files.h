// The data files of a feed folder (see docs/feed.md): stored data under
// "stored/<spec>/", realtime data under "realtime/<spec>/<key>/". A data
// file's name begins with its 14-digit time stamp yyyymmddhhnnss; other
// names are not data files.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace sys {

struct FeedFile {
  std::string path;   // the whole path
  std::string name;   // the name without folder
  std::string stamp;  // the first 14 characters of the name
};

// True for a stored or realtime spec of 4 ASCII letters and digits.
bool IsFeedSpec(const std::string& spec);

// The stored data files of spec, by name (so by time stamp).
// REQUIRES: IsFeedSpec(spec).
std::vector<FeedFile> ListStoredFiles(const std::string& feedDir, const std::string& spec);

// The time stamps of the oldest and the newest stored data file of the feed.
struct StoredSpan {
  std::string first;
  std::string last;
};

// The span of every stored spec folder's data files; none when the feed
// holds no stored data.
std::optional<StoredSpan> StoredDataSpan(const std::string& feedDir);

// True when any stored spec folder of the feed holds a data file.
bool HoldsStoredData(const std::string& feedDir);

// The realtime files of spec in every key folder whose name begins with
// keyPrefix, by folder name, then by file name.
// REQUIRES: IsFeedSpec(spec); keyPrefix of ASCII letters and digits only.
std::vector<FeedFile> ListRealtimeFiles(const std::string& feedDir, const std::string& spec,
                                        const std::string& keyPrefix);

}  // namespace sys
