#include "sys/feed_files.h"

#include <algorithm>

#include "sys/fs.h"

namespace sys {
namespace {

bool IsAsciiAlnum(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// A data file's name starts with its time stamp, 14 digits.
bool IsDataFileName(const std::string& name) {
  return name.size() >= 14 && name.find_first_not_of("0123456789") >= 14;
}

// Appends the data files of folder, by name.
void AddDataFiles(const std::string& folder, std::vector<FeedFile>& files) {
  for (const std::string& name : ListFiles(folder)) {
    if (IsDataFileName(name)) files.push_back({folder + "/" + name, name, name.substr(0, 14)});
  }
}

}  // namespace

bool IsFeedSpec(const std::string& spec) {
  if (spec.size() != 4) return false;
  for (char c : spec) {
    if (!IsAsciiAlnum(c)) return false;
  }
  return true;
}

std::vector<FeedFile> ListStoredFiles(const std::string& feedDir, const std::string& spec) {
  std::vector<FeedFile> files;
  AddDataFiles(feedDir + "/stored/" + spec, files);
  return files;
}

std::optional<StoredSpan> StoredDataSpan(const std::string& feedDir) {
  std::optional<StoredSpan> span;
  for (const std::string& spec : ListDirs(feedDir + "/stored")) {
    std::vector<FeedFile> files;
    if (IsFeedSpec(spec)) AddDataFiles(feedDir + "/stored/" + spec, files);
    if (files.empty()) continue;
    // A folder's files are in name order, so in stamp order.
    if (!span) span = StoredSpan{files.front().stamp, files.back().stamp};
    span->first = std::min(span->first, files.front().stamp);
    span->last = std::max(span->last, files.back().stamp);
  }
  return span;
}

bool HoldsStoredData(const std::string& feedDir) {
  // Asked at every open of stored data: the first data file answers it.
  for (const std::string& spec : ListDirs(feedDir + "/stored")) {
    if (!IsFeedSpec(spec)) continue;
    const std::vector<std::string> names = ListFiles(feedDir + "/stored/" + spec);
    if (std::any_of(names.begin(), names.end(), IsDataFileName)) return true;
  }
  return false;
}

std::vector<FeedFile> ListRealtimeFiles(const std::string& feedDir, const std::string& spec,
                                        const std::string& keyPrefix) {
  std::vector<FeedFile> files;
  const std::string specFolder = feedDir + "/realtime/" + spec;
  for (const std::string& key : ListDirs(specFolder)) {
    if (key.starts_with(keyPrefix)) AddDataFiles(specFolder + "/" + key, files);
  }
  return files;
}

}  // namespace sys
