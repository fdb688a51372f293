#include "sys/temp_files.h"

#include <atomic>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "sys/native_path.h"

namespace sys {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPrefix = ".tavrin-";
constexpr std::string_view kSuffix = ".tmp";
constexpr std::string_view kOldProbePrefix = ".tavrin-probe-";

// The start time of process pid in clock ticks after the machine started
// (field 22 of /proc/<pid>/stat); empty when no such process runs.
std::optional<unsigned long long> StartTicks(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string stat;
  if (!in || !std::getline(in, stat)) return std::nullopt;
  // The command name in parentheses may hold blanks and parentheses.
  const size_t close = stat.rfind(')');
  if (close == std::string::npos) return std::nullopt;
  std::istringstream fields(stat.substr(close + 1));
  std::string field;
  for (int n = 3; n <= 22 && fields >> field; ++n) {
    if (n == 22) {
      unsigned long long ticks = 0;
      const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), ticks);
      if (error == std::errc() && end == field.data() + field.size()) return ticks;
    }
  }
  return std::nullopt;
}

bool ProcessRuns(pid_t pid) { return pid > 0 && (kill(pid, 0) == 0 || errno == EPERM); }

// When the machine started, in seconds of the epoch (btime of /proc/stat).
std::optional<long long> BootTime() {
  std::ifstream in("/proc/stat");
  std::string key;
  long long value = 0;
  while (in >> key) {
    if (key == "btime" && in >> value) return value;
    in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
  }
  return std::nullopt;
}

// When process pid started, in seconds of the epoch; empty when unknown.
std::optional<long long> StartSeconds(pid_t pid) {
  const std::optional<unsigned long long> ticks = StartTicks(pid);
  const std::optional<long long> boot = BootTime();
  const long hertz = sysconf(_SC_CLK_TCK);
  if (!ticks || !boot || hertz <= 0) return std::nullopt;
  return *boot + static_cast<long long>(*ticks / static_cast<unsigned long long>(hertz));
}

// When this process began, read from the same clock as the files' times
// when the program was loaded: the machine's start time the system keeps
// may be off by seconds (a suspended or moved virtual machine), and then a
// file cut off moments before this start looked written after it.
const long long kLoadedAt = static_cast<long long>(time(nullptr));

unsigned long long OwnStartTicks() {
  static const unsigned long long ticks = StartTicks(getpid()).value_or(0);
  return ticks;
}

// The numbers of a name made of digit runs split by '-'; empty when any
// part is not digits.
std::optional<std::vector<unsigned long long>> Numbers(std::string_view text) {
  std::vector<unsigned long long> numbers;
  while (true) {
    const size_t dash = text.find('-');
    const std::string_view part = text.substr(0, dash);
    unsigned long long value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    if (part.empty() || error != std::errc() || end != part.data() + part.size()) return std::nullopt;
    numbers.push_back(value);
    if (dash == std::string_view::npos) return numbers;
    text.remove_prefix(dash + 1);
  }
}

// The seconds of the epoch when the file at path was last written.
std::optional<long long> WrittenAt(const fs::path& path) {
  struct stat st;
  if (lstat(path.c_str(), &st) != 0) return std::nullopt;
  return static_cast<long long>(st.st_mtim.tv_sec);
}

// The command name of process pid (as /proc keeps it, cut to 15 bytes);
// empty when it cannot be read.
std::string CommandName(const std::string& pid) {
  std::ifstream in("/proc/" + pid + "/comm");
  std::string name;
  std::getline(in, name);
  return name;
}

// True when process pid may be one of the program's (the program, its
// driver, a test or benchmark of it: this process's own name, or a name
// starting with "tavrin"), or when its name cannot be read.
bool MayBeOurs(pid_t pid) {
  static const std::string own = CommandName("self");
  const std::string name = CommandName(std::to_string(pid));
  return name.empty() || own.empty() || name == own || name.starts_with("tavrin");
}

// A name of an earlier form, with a pid only, is another's when a process
// of that pid runs that started before the file was last written (with a
// second's grace for the clocks' grain), or, for a file last written before
// this process began, when that process is none of the program's: a
// program's file it cannot be (pid 1 always runs, and so may any other
// that took the pid of a program ended long ago).
bool OldFormIsStale(pid_t pid, const fs::path& path) {
  if (!ProcessRuns(pid)) return true;
  const std::optional<long long> written = WrittenAt(path);
  if (written && *written + 1 < kLoadedAt && !MayBeOurs(pid)) return true;
  const std::optional<long long> started = StartSeconds(pid);
  return started && written && *written + 1 < *started;
}

// True when the file at path is a temporary file of the program whose
// process no longer runs.
bool IsStale(const fs::path& path) {
  const std::string name = path.filename().native();
  std::string_view view = name;
  if (view.starts_with(kOldProbePrefix)) {
    const std::optional<std::vector<unsigned long long>> pid = Numbers(view.substr(kOldProbePrefix.size()));
    return pid && pid->size() == 1 && OldFormIsStale(static_cast<pid_t>(pid->front()), path);
  }
  if (!view.starts_with(kPrefix) || !view.ends_with(kSuffix)) return false;
  view = view.substr(kPrefix.size(), view.size() - kPrefix.size() - kSuffix.size());
  const std::optional<std::vector<unsigned long long>> numbers = Numbers(view);
  if (!numbers || numbers->front() == 0) return false;
  const auto pid = static_cast<pid_t>(numbers->front());
  if (numbers->size() == 2) return OldFormIsStale(pid, path);
  if (numbers->size() != 3) return false;
  // Without the system's process table only the pid can tell.
  if (OwnStartTicks() == 0) return !ProcessRuns(pid);
  return StartTicks(pid) != (*numbers)[1];
}

// True when the file at path is "<name>.tmp" beside a file "<name>" and was
// last written before started.
bool IsLeftRewrite(const fs::path& path, std::optional<long long> started) {
  const std::string name = path.filename().native();
  if (!started || name.size() <= kSuffix.size() || !name.ends_with(kSuffix) || name.starts_with(kPrefix)) {
    return false;
  }
  std::error_code error;
  const fs::path target = path.parent_path() / name.substr(0, name.size() - kSuffix.size());
  const std::optional<long long> written = WrittenAt(path);
  return fs::is_regular_file(target, error) && written && *written + 1 < *started;
}

}  // namespace

std::string TempFileName() {
  static std::atomic<unsigned> counter{0};
  return std::string(kPrefix) + std::to_string(getpid()) + "-" + std::to_string(OwnStartTicks()) + "-" +
         std::to_string(counter++) + std::string(kSuffix);
}

size_t RemoveStaleTempFiles(const std::string& folder, const std::string& rewrites) {
  const std::optional<long long> started = kLoadedAt;
  const std::string rewriteRoot = rewrites.empty() ? "" : ToNativePath(rewrites) + "/";
  size_t removed = 0;
  std::error_code error;
  fs::recursive_directory_iterator it(ToNativePath(folder), fs::directory_options::skip_permission_denied, error);
  for (; !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
    if (it->symlink_status(error).type() != fs::file_type::regular) continue;
    const fs::path& path = it->path();
    const bool rewrite = !rewriteRoot.empty() && path.native().starts_with(rewriteRoot) && IsLeftRewrite(path, started);
    if (!rewrite && !IsStale(path)) continue;
    if (fs::remove(path, error)) ++removed;
    error.clear();
  }
  return removed;
}

}  // namespace sys
