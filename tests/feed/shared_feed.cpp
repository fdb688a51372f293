#include "tests/feed/shared_feed.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include "tools/feed/feed_writer.h"

// The build folder's fixtures; empty when the build names none.
#ifndef TAVRIN_FEED_FIXTURES_DIR
#define TAVRIN_FEED_FIXTURES_DIR ""
#endif

namespace tavrin::feed::test {
namespace {

namespace fs = std::filesystem;

// FNV-1a of the running program's bytes: a new build of the generator is a
// new program.
std::string GeneratorVersion() {
  std::ifstream in("/proc/self/exe", std::ios::binary);
  std::uint64_t h = 14695981039346656037ull;
  std::vector<char> buffer(1 << 16);
  while (in) {
    in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    for (std::streamsize i = 0; i < in.gcount(); ++i) {
      h ^= static_cast<unsigned char>(buffer[static_cast<size_t>(i)]);
      h *= 1099511628211ull;
    }
  }
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
  return text;
}

// Holds an exclusive lock on a file while it lives.
class FolderLock {
 public:
  explicit FolderLock(const std::string& path) : fd_(::open(path.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0644)) {
    if (fd_ >= 0) ::flock(fd_, LOCK_EX);
  }
  ~FolderLock() {
    if (fd_ >= 0) ::close(fd_);  // closing releases the lock
  }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  bool Held() const { return fd_ >= 0; }

 private:
  int fd_;
};

}  // namespace

std::string SharedFeed(const World& world, const std::string& name, const std::string& fallback,
                       std::string& error) {
  const char* set = std::getenv("TAVRIN_FEED_FIXTURES");
  const std::string root = set != nullptr && *set != '\0' ? set : TAVRIN_FEED_FIXTURES_DIR;
  if (root.empty()) return WriteFeed(world, fallback, error) ? fallback : "";
  std::error_code ec;
  fs::create_directories(root, ec);
  FolderLock lock(root + "/" + name + ".lock");
  if (!lock.Held()) {
    error = "cannot lock " + root + "/" + name + ".lock";
    return "";
  }
  const std::string prefix = name + "-";
  const std::string folder = root + "/" + prefix + GeneratorVersion();
  if (fs::is_directory(folder, ec)) return folder;
  // Older versions, and a version left half-written by a process that died.
  for (const fs::directory_entry& entry : fs::directory_iterator(root, ec)) {
    const std::string file = entry.path().filename().string();
    if (entry.is_directory(ec) && file.rfind(prefix, 0) == 0) fs::remove_all(entry.path(), ec);
  }
  const std::string partial = folder + ".partial";
  if (!WriteFeed(world, partial, error)) return "";
  fs::rename(partial, folder, ec);
  if (ec) {
    error = "cannot rename " + partial + ": " + ec.message();
    return "";
  }
  return folder;
}

}  // namespace tavrin::feed::test
