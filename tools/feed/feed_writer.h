// Writing a world as a feed folder (docs/feed.md): stored data per spec,
// stamped when the service would publish them, and this weekend's
// realtime data per spec and key, stamped from when each is available.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tools/feed/progress.h"
#include "tools/feed/world.h"

namespace tavrin::feed {

// One file of the feed: its path under the feed folder and its records.
struct FeedFileOut {
  std::string path;  // "stored/RACE/20240526180000-20240526.dat"
  std::string bytes;
};

// Adds a file of records to files; records of several types become one
// file per type, as the service delivers them.
void AddFile(std::vector<FeedFileOut>& files, std::string path, const std::vector<std::string>& records);

// Hands the stored files of the world (RACE, TOKU, DIFN, BLDN, SLOP, HOSN,
// YSCH) to sink one by one, so that no more than a day's files are held at
// once; stops at the first file sink refuses (false). progress names the
// stages and counts the race days.
bool ForEachStoredFile(const World& world, const std::function<bool(const FeedFileOut&)>& sink,
                       const Progress& progress = {});

// All stored files at once, for small worlds.
std::vector<FeedFileOut> StoredFiles(const World& world);

// Writes every file of the world under dir (created when missing), each
// file atomically; progress names the stages and counts the race days and
// the realtime files. Returns false with a message in error when a file
// cannot be written.
bool WriteFeed(const World& world, const std::string& dir, std::string& error, std::uint64_t* bytesWritten = nullptr,
               const Progress& progress = {});

}  // namespace tavrin::feed
