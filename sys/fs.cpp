/*
 * Wraps the Linux file calls for a program whose paths are Shift-JIS text: ToNativePath converts
 * them on the way in, and names found on disk go back through Utf8ToSjis. Most failures travel as
 * errno values inside IoStatus or IoResult, so errno has to be saved before a further call can
 * change it. Larger operations build on the small ones: MoveFile falls back on CopyFile, which
 * reads through OpenToRead and writes through an AtomicFile.
 */
#include "sys/fs.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <system_error>
#include <unistd.h>

#include "sys/atomic_file.h"
#include "sys/temp_files.h"
#include "sys/text.h"

namespace sys {
namespace {

// Follows links, so a link to a folder passes for a folder and a dangling one fails. *st is filled
// only when this returns true.
bool StatNative(const std::string& nativePath, struct stat* st) {
  return !nativePath.empty() && stat(nativePath.c_str(), st) == 0;
}

// Works without the locale, on a to z alone. SameChar passes it one-byte characters only.
char FoldAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// True when the characters at name[n] and pattern[p] are the same.
bool SameChar(std::string_view name, size_t n, std::string_view pattern, size_t p) {
  const int length = SjisCharLength(name, n);
  if (length != SjisCharLength(pattern, p)) return false;
  if (length == 1) return FoldAscii(name[n]) == FoldAscii(pattern[p]);
  // Two-byte characters must match exactly: their second byte can have the value of an ASCII
  // letter, and folding it would make different characters equal.
  return name.substr(n, 2) == pattern.substr(p, 2);
}

// Wildcard match by characters; a '*' that fails to match takes one more character.
bool Wildcard(std::string_view name, std::string_view pattern) {
  size_t n = 0;
  size_t p = 0;
  // starP is the pattern position after the last '*' met, starN the place in the name where that
  // star's share ends. Going back to the last star is enough; earlier ones need no second try.
  // With "abcab" and "*ab", the first "ab" matches but leaves "cab" over, so the star grows until
  // it covers "abc".
  size_t starP = std::string_view::npos;
  size_t starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      starP = ++p;
      starN = n;
    } else if (p < pattern.size() && (pattern[p] == '?' || SameChar(name, n, pattern, p))) {
      p += pattern[p] == '?' ? 1 : SjisCharLength(pattern, p);
      n += SjisCharLength(name, n);
    } else if (starP != std::string_view::npos) {
      // Steps by a whole character, so a retry does not start on the second byte of one.
      starN += SjisCharLength(name, starN);
      n = starN;
      p = starP;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  // The name is used up; whatever pattern remains after the stars has nothing to match, as with
  // "ab" against "abc".
  return p == pattern.size();
}


// Entries of folder that are folders (wantDirs) or not, matching pattern.
std::vector<std::string> List(const std::string& folder, const std::string& pattern, bool wantDirs) {
  std::vector<std::string> names;
  DIR* dir = opendir(ToNativePath(folder).c_str());
  // A folder that cannot be opened gives the same empty list as one without matches.
  if (dir == nullptr) return names;
  while (const dirent* entry = readdir(dir)) {
    const std::string_view raw = entry->d_name;
    if (raw == "." || raw == "..") continue;
    bool isDir = entry->d_type == DT_DIR;
    // For a link the entry type tells nothing of its target, and some file systems give no type at
    // all. The flags of 0 make fstatat follow the link; a dangling one counts as no folder and is
    // listed among the files.
    if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
      struct stat st;
      isDir = fstatat(dirfd(dir), entry->d_name, &st, 0) == 0 && S_ISDIR(st.st_mode);
    }
    if (isDir != wantDirs) continue;
    std::string name = Utf8ToSjis(raw);
    if (NameMatches(name, pattern)) names.push_back(std::move(name));
  }
  closedir(dir);
  // readdir promises no order; sorting by bytes gives callers a stable one.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

bool NameMatches(std::string_view name, std::string_view pattern) {
  if (Wildcard(name, pattern)) return true;
  // As on Windows, a final ".*" also accepts a name without an extension: "README" has no dot for
  // "*.*", but matches the shortened "*".
  return pattern.ends_with(".*") && Wildcard(name, pattern.substr(0, pattern.size() - 2));
}

bool FileExists(const std::string& path) {
  struct stat st;
  // Anything but a folder counts, devices and FIFOs included.
  return StatNative(ToNativePath(path), &st) && !S_ISDIR(st.st_mode);
}

bool DirectoryExists(const std::string& path) {
  struct stat st;
  return StatNative(ToNativePath(path), &st) && S_ISDIR(st.st_mode);
}

IoStatus CreateDir(const std::string& path) {
  // Makes one level only: the parent must exist, and a path already taken fails with EEXIST. The
  // process's umask narrows the 0777.
  return mkdir(ToNativePath(path).c_str(), 0777) == 0 ? IoStatus() : IoStatus::Failed(errno);
}

IoStatus ForceDirectories(const std::string& path) {
  const std::string native = ToNativePath(path);
  // Starts at 1 to pass over the root's slash: "/a/b/c" makes "/a", then "/a/b". Results are
  // ignored here because most levels usually exist; a level that could not be made shows in the
  // last mkdir.
  for (size_t slash = native.find('/', 1); slash != std::string::npos;
       slash = native.find('/', slash + 1)) {
    mkdir(native.substr(0, slash).c_str(), 0777);
  }
  if (mkdir(native.c_str(), 0777) == 0) return IoStatus();
  // EEXIST: the folder is there, or a file has its name.
  const int error = errno;
  struct stat st;
  if (StatNative(native, &st) && S_ISDIR(st.st_mode)) return IoStatus();
  return IoStatus::Failed(error);
}

// Returns 0 when writing works, else the errno. It tries a real file because permissions alone
// would not show a full or read-only file system. The folder is created if missing and stays.
int FolderWriteError(const std::string& folder) {
  if (const IoStatus made = ForceDirectories(folder); !made) return made.Error();
  const std::string probe = ToNativePath(folder) + "/" + TempFileName();
  const int fd = open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return errno;
  int error = 0;
  // A short write sets no errno, so it is cleared first and EIO stands in when it is still 0. The
  // fsync brings out errors that appear only when the data goes to storage.
  errno = 0;
  if (write(fd, "0", 1) != 1 || fsync(fd) != 0) error = errno != 0 ? errno : EIO;
  close(fd);
  unlink(probe.c_str());
  return error;
}

IoStatus DeleteFile(const std::string& path) {
  return unlink(ToNativePath(path).c_str()) == 0 ? IoStatus() : IoStatus::Failed(errno);
}

IoStatus RemoveDir(const std::string& path) {
  // Removes an empty folder only; one with entries fails.
  return rmdir(ToNativePath(path).c_str()) == 0 ? IoStatus() : IoStatus::Failed(errno);
}

std::vector<std::string> ListFiles(const std::string& folder, const std::string& pattern) {
  return List(folder, pattern, false);
}

std::vector<std::string> ListDirs(const std::string& folder, const std::string& pattern) {
  return List(folder, pattern, true);
}

// On success the caller owns the descriptor and must close it; on failure none is left open.
IoResult<FileToRead> OpenToRead(const std::string& path) {
  const std::string native = ToNativePath(path);
  // Without waiting: the open of a FIFO would wait for a writer. A terminal
  // opened is not made the program's own. O_NONBLOCK stays set: it changes
  // nothing in the reads of a regular file.
  constexpr int kFlags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
  int fd = open(native.c_str(), kFlags | O_NOATIME);
  // Only a file's owner may leave its access time alone.
  if (fd < 0 && errno == EPERM) fd = open(native.c_str(), kFlags);
  if (fd < 0) {
    const int error = errno;
    // A socket, or a device without its driver, refuses the open itself.
    return IoResult<FileToRead>::Failed(error == ENXIO || error == ENODEV ? kNotRegularFile : error);
  }
  struct stat info {};
  int error = 0;
  // Asks the open descriptor, not the path, so type, size and stamp belong to the file actually
  // opened even if the path is replaced meanwhile.
  if (fstat(fd, &info) != 0) error = errno;
  else if (S_ISDIR(info.st_mode)) error = EISDIR;
  else if (!S_ISREG(info.st_mode)) error = kNotRegularFile;
  if (error != 0) {
    close(fd);
    return IoResult<FileToRead>::Failed(error);
  }
  // Must be computed as StampOfStat does, or stamps from the two would not compare equal. The
  // folder flag keeps its default, as folders were refused above.
  FileStamp stamp;
  stamp.modifiedNs = static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec;
  stamp.changedNs = static_cast<std::int64_t>(info.st_ctim.tv_sec) * 1'000'000'000 + info.st_ctim.tv_nsec;
  stamp.size = static_cast<std::uint64_t>(info.st_size);
  stamp.inode = info.st_ino;
  stamp.device = info.st_dev;
  return FileToRead{fd, static_cast<std::size_t>(info.st_size), stamp};
}

// Repeats because one read may deliver less than asked. A result below size therefore means the
// file ended; after an error the buffer may be partly filled.
IoResult<std::size_t> ReadUpTo(int fd, char* into, std::size_t size) {
  std::size_t got = 0;
  while (got < size) {
    const ssize_t n = read(fd, into + got, size - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return IoResult<std::size_t>::Failed(errno);
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  return got;
}

IoResult<std::size_t> ReadUpToAt(int fd, std::uint64_t offset, char* into, std::size_t size) {
  std::size_t got = 0;
  while (got < size) {
    // pread leaves the descriptor's own position alone, so reads at various offsets do not disturb
    // each other.
    const ssize_t n = pread(fd, into + got, size - got, static_cast<off_t>(offset + got));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return IoResult<std::size_t>::Failed(errno);
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  return got;
}

IoStatus CopyFile(const std::string& src, const std::string& dst, bool failIfExists) {
  if (failIfExists && (FileExists(dst) || DirectoryExists(dst))) return IoStatus::Failed(EEXIST);
  const IoResult<FileToRead> opened = OpenToRead(src);
  if (!opened) return opened.Status();
  const int in = opened->fd;
  struct stat st;
  AtomicFile out;
  // Carries the first failure through all steps: once it is set, the loop stops and Commit is
  // skipped.
  IoStatus status;
  if (fstat(in, &st) != 0) status = IoStatus::Failed(errno);
  else status = out.Open(dst);
  char buffer[65536];
  while (status) {
    const ssize_t n = read(in, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) status = IoStatus::Failed(errno);
    if (n <= 0) break;
    status = out.Write(buffer, static_cast<size_t>(n));
  }
  close(in);
  if (status) status = out.Commit();
  if (!status) return status;
  // These times were taken before the first read. A failure to set them is ignored, as the content
  // is already in place.
  const timespec times[2] = {st.st_atim, st.st_mtim};
  utimensat(AT_FDCWD, ToNativePath(dst).c_str(), times, 0);
  return IoStatus();
}

IoStatus MoveFile(const std::string& src, const std::string& dst) {
  const std::string from = ToNativePath(src);
  const std::string to = ToNativePath(dst);
  // The kernel checks and renames in one step, so an existing target yields EEXIST and is not
  // overwritten.
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return IoStatus();
  const int error = errno;
  if (error == EINVAL || error == ENOSYS) {
    // This file system cannot rename without replacing: check, then rename.
    struct stat st;
    // lstat, so that even a dangling link counts as a taken name.
    if (lstat(to.c_str(), &st) == 0) return IoStatus::Failed(EEXIST);
    return rename(from.c_str(), to.c_str()) == 0 ? IoStatus() : IoStatus::Failed(errno);
  }
  // EXDEV means the two paths lie on different file systems. Only files are then moved by copying;
  // a folder fails with that error.
  if (error != EXDEV || !FileExists(src)) return IoStatus::Failed(error);
  if (const IoStatus copied = CopyFile(src, dst, true); !copied) return copied;
  const IoStatus deleted = DeleteFile(src);
  // If the source cannot be deleted, the copy is taken back so that the file does not end up in
  // both places, and the deletion's error is returned.
  if (!deleted) DeleteFile(dst);
  return deleted;
}

IoStatus ReplaceFile(const std::string& from, const std::string& to) {
  // An existing target file is replaced; both paths must lie on one file system.
  return rename(ToNativePath(from).c_str(), ToNativePath(to).c_str()) == 0 ? IoStatus() : IoStatus::Failed(errno);
}

IoResult<std::uint64_t> FreeSpace(const std::string& folder) {
  std::filesystem::path path = ToNativePath(folder);
  std::error_code error;
  // Climbs to the nearest existing folder, so space can be asked for before a folder is made:
  // "/data/a/b" is measured at "/data" if only that exists. The root is its own parent, which ends
  // the climb.
  while (path.has_parent_path() && path != path.parent_path() && !std::filesystem::exists(path, error))
    path = path.parent_path();
  struct statvfs fs;
  if (statvfs(path.c_str(), &fs) != 0) return IoResult<std::uint64_t>::Failed(errno);
  // Counts the blocks open to ordinary users, without the system's reserve. The cast comes first
  // so the product is formed in 64 bits.
  return static_cast<std::uint64_t>(fs.f_bavail) * fs.f_frsize;
}

IoResult<std::uint64_t> FileSize(const std::string& path) {
  struct stat st;
  const std::string native = ToNativePath(path);
  if (native.empty()) return IoResult<std::uint64_t>::Failed(ENOENT);
  if (stat(native.c_str(), &st) != 0) return IoResult<std::uint64_t>::Failed(errno);
  if (S_ISDIR(st.st_mode)) return IoResult<std::uint64_t>::Failed(EISDIR);
  return static_cast<std::uint64_t>(st.st_size);
}

IoResult<std::time_t> FileModifiedTime(const std::string& path) {
  struct stat st;
  const std::string native = ToNativePath(path);
  if (native.empty()) return IoResult<std::time_t>::Failed(ENOENT);
  if (stat(native.c_str(), &st) != 0) return IoResult<std::time_t>::Failed(errno);
  return st.st_mtime;
}

IoStatus SetFileModifiedTime(const std::string& path, std::time_t time) {
  // Sets the access time as well, both to whole seconds.
  const timespec times[2] = {{time, 0}, {time, 0}};
  return utimensat(AT_FDCWD, ToNativePath(path).c_str(), times, 0) == 0 ? IoStatus() : IoStatus::Failed(errno);
}

std::optional<std::string> ResolvedPath(const std::string& path) {
  char resolved[PATH_MAX];
  // realpath resolves links and needs the whole path to exist, so a missing file gives nothing.
  if (path.empty() || realpath(ToNativePath(path).c_str(), resolved) == nullptr) return std::nullopt;
  return Utf8ToSjis(resolved);
}

IoResult<EntryKind> EntryKindAt(const std::string& path) {
  struct stat info {};
  if (lstat(ToNativePath(path).c_str(), &info) != 0) {
    // ENOTDIR means a file stands where a parent folder should be, so nothing can exist there.
    // Other errors, such as a refused search of the parent, leave the answer unknown and are
    // failures.
    if (errno == ENOENT || errno == ENOTDIR) return EntryKind::kNone;
    return IoResult<EntryKind>::Failed(errno);
  }
  if (S_ISREG(info.st_mode)) return EntryKind::kRegular;
  if (S_ISDIR(info.st_mode)) return EntryKind::kFolder;
  if (S_ISLNK(info.st_mode)) return EntryKind::kLink;
  return EntryKind::kOther;
}

std::string HomeFolder() {
  const char* home = std::getenv("HOME");
  // Unlike HomeDir, does not turn to the account entry when HOME is unset and keeps trailing
  // slashes.
  return home != nullptr ? Utf8ToSjis(home) : "";
}

}  // namespace sys
