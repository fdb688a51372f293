#include "sys/file_stamp.h"

#include <sys/stat.h>
#include <time.h>

#include "sys/fs.h"

namespace sys {
namespace {

// File systems stamp changes from a coarse clock (and some to the second):
// a change this close to the present may share its stamp with the next.
constexpr std::int64_t kSettleNs = 2'000'000'000;

// How far a writer sets a file's modification time back: past the coarsest
// tick of a file system's times (two seconds).
constexpr std::int64_t kSetBackNs = 4'000'000'000;

std::int64_t Ns(const timespec& t) { return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec; }

}  // namespace

std::optional<FileStamp> StampOfNative(const std::string& nativePath) {
  struct stat st;
  if (nativePath.empty() || stat(nativePath.c_str(), &st) != 0) return std::nullopt;
  return StampOfStat(st);
}

FileStamp StampOfStat(const struct stat& st) {
  FileStamp s;
  s.modifiedNs = Ns(st.st_mtim);
  s.changedNs = Ns(st.st_ctim);
  s.size = static_cast<std::uint64_t>(st.st_size);
  s.inode = static_cast<std::uint64_t>(st.st_ino);
  s.device = static_cast<std::uint64_t>(st.st_dev);
  s.folder = S_ISDIR(st.st_mode);
  return s;
}

std::optional<FileStamp> StampSetBack(int fd) {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  const std::int64_t back = Ns(now) - kSetBackNs;
  const timespec times[2] = {{0, UTIME_OMIT}, {back / 1'000'000'000, back % 1'000'000'000}};
  struct stat st;
  if (futimens(fd, times) != 0 || fstat(fd, &st) != 0) return std::nullopt;
  return StampOfStat(st);
}

std::optional<FileStamp> StampOf(const std::string& path) { return StampOfNative(ToNativePath(path)); }

std::int64_t SteadyMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<std::int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

bool Settled(const FileStamp& stamp) {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  // The modification time alone: a change of the entries or the content
  // always sets it to the present, whereas attributes (a restored time)
  // move only the change time, which the comparison of stamps still sees.
  return Ns(now) - stamp.modifiedNs >= kSettleNs;
}

}  // namespace sys
