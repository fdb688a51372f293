// Test helpers: a temporary folder, a scoped environment variable, UTF-8 literals.
#pragma once

#include <sys/mount.h>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

namespace sys::test {

// A fresh folder under /tmp for one test, removed with everything in it.
class TempDir {
 public:
  TempDir() {
    char pattern[] = "/tmp/tavrin-test-XXXXXX";
    path_ = mkdtemp(pattern);
  }
  ~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  // The folder's path: ASCII, so it is both Shift-JIS and UTF-8.
  const std::string& Path() const { return path_; }
  // The path of name (Shift-JIS) inside the folder.
  std::string Path(const std::string& name) const { return path_ + "/" + name; }
  // The folder for std::filesystem checks of what is on disk.
  std::filesystem::path Native() const { return path_; }

 private:
  std::string path_;
};

// Sets (or with nullptr unsets) an environment variable for one scope.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    Set(value);
  }
  ~ScopedEnv() { Set(old_ ? old_->c_str() : nullptr); }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  void Set(const char* value) {
    if (value != nullptr) {
      setenv(name_.c_str(), value, 1);
    } else {
      unsetenv(name_.c_str());
    }
  }

  std::string name_;
  std::optional<std::string> old_;
};

// Makes writes past limit bytes fail (EFBIG) for one scope, even as root.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t limit) {
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &old_);
    rlimit lowered = old_;
    lowered.rlim_cur = limit;
    setrlimit(RLIMIT_FSIZE, &lowered);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldHandler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit old_;
  void (*oldHandler_)(int);
};

// Makes allocations fail (std::bad_alloc) for one scope once the process
// holds headroom bytes of data more than at its start: a reader that came
// to read a device or a grown file on without end fails its test instead
// of taking the machine's memory. Nothing is limited under the address
// sanitizer, which maps its shadow as data.
class MemoryLimit {
 public:
  explicit MemoryLimit(rlim_t headroom) {
#if !defined(__SANITIZE_ADDRESS__)
    const rlim_t inUse = DataInUse();
    if (inUse == 0 || getrlimit(RLIMIT_DATA, &old_) != 0) return;
    rlimit lowered = old_;
    lowered.rlim_cur = std::min(old_.rlim_cur, inUse + headroom);
    set_ = setrlimit(RLIMIT_DATA, &lowered) == 0;
#else
    (void)headroom;
#endif
  }
  ~MemoryLimit() {
    if (set_) setrlimit(RLIMIT_DATA, &old_);
  }
  MemoryLimit(const MemoryLimit&) = delete;
  MemoryLimit& operator=(const MemoryLimit&) = delete;

 private:
  // The bytes of data the process holds now (VmData).
  static rlim_t DataInUse() {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (status == nullptr) return 0;
    char line[256];
    rlim_t kb = 0;
    while (std::fgets(line, sizeof line, status) != nullptr)
      if (std::sscanf(line, "VmData: %lu kB", &kb) == 1) break;
    std::fclose(status);
    return kb * 1024;
  }

  rlimit old_{};
  bool set_ = false;
};

// A folder on a small file system of its own that is already full: a write
// into a file of it fails as on a full disk (ENOSPC), while the files of the
// other folders are written as ever. A tmpfs is mounted there (the folder is
// made when missing) and taken by a filler file; Made() is false where the
// process may not mount one, and a test then skips.
class FullFolder {
 public:
  explicit FullFolder(const std::string& folder) : folder_(folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder_, ignored);
    made_ = mount("tmpfs", folder_.c_str(), "tmpfs", 0, "size=4k") == 0;
    if (!made_) return;
    // The one page the file system holds, taken.
    if (FILE* filler = std::fopen((folder_ + "/.filler").c_str(), "wb")) {
      const std::string page(4096, 'x');
      std::fwrite(page.data(), 1, page.size(), filler);
      std::fclose(filler);
    }
  }
  ~FullFolder() {
    if (made_) umount2(folder_.c_str(), MNT_DETACH);
  }
  FullFolder(const FullFolder&) = delete;
  FullFolder& operator=(const FullFolder&) = delete;

  bool Made() const { return made_; }

 private:
  std::string folder_;
  bool made_ = false;
};

// A UTF-8 literal as the std::string that Linux calls take.
inline std::string Utf8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

}  // namespace sys::test
