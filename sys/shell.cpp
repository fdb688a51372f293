/*
 * Opens targets with xdg-open and deletes, copies and moves paths. The path operations convert
 * their Shift-JIS arguments first and report failures as errno values. MovePath tries a rename
 * and, between file systems, falls back on CopyPath followed by DeletePath.
 */
#include "sys/shell.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <string_view>
#include <sys/stat.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

#include "sys/fs.h"
#include "sys/text.h"

extern char** environ;

namespace sys {
namespace {

namespace fs = std::filesystem;

// True for "scheme://..." with a scheme as RFC 3986 spells it.
bool IsAddress(std::string_view target) {
  const size_t colon = target.find("://");
  if (colon == std::string_view::npos || colon == 0) return false;
  for (size_t i = 0; i < colon; ++i) {
    const char c = target[i];
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    const bool other = (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
    if (!letter && !(i > 0 && other)) return false;
  }
  return true;
}

bool Exists(const std::string& native) {
  struct stat st;
  // lstat does not follow links, so a link whose target is gone still exists here.
  return lstat(native.c_str(), &st) == 0;
}

IoStatus Fail(const std::error_code& error) { return IoStatus::Failed(error.value()); }

}  // namespace

bool ShellOpen(const std::string& target) {
  if (target.empty()) return false;
  std::string argument = IsAddress(target) ? SjisToUtf8(target) : ToNativePath(target);
  if (argument.starts_with('-')) argument = "./" + argument;
  char program[] = "xdg-open";
  char* argv[] = {program, argument.data(), nullptr};
  // A child starts xdg-open and ends at once, so the handler is no child of
  // ours and leaves no zombie however long it runs.
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    pid_t handler;
    // _exit skips the exit handlers and stdio buffers inherited from the parent. The status tells
    // the parent whether the start worked.
    _exit(posix_spawnp(&handler, program, nullptr, nullptr, argv, environ) == 0 ? 0 : 127);
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return false;
  }
  // True means that xdg-open started, not that it found a handler.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

IoStatus DeletePath(const std::string& path) {
  const std::string native = ToNativePath(path);
  // remove_all counts a missing path as success, hence the check.
  if (!Exists(native)) return IoStatus::Failed(ENOENT);
  std::error_code error;
  fs::remove_all(native, error);
  return error ? Fail(error) : IoStatus();
}

IoStatus CopyPath(const std::string& src, const std::string& dst) {
  const std::string from = ToNativePath(src);
  const std::string to = ToNativePath(dst);
  struct stat st;
  if (lstat(from.c_str(), &st) != 0) return IoStatus::Failed(errno);
  if (Exists(to)) return IoStatus::Failed(EEXIST);
  // CopyFile gets the unconverted paths, as it takes Shift-JIS itself.
  if (S_ISREG(st.st_mode)) return CopyFile(src, dst, true);
  std::error_code error;
  fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::copy_symlinks, error);
  if (!error) return IoStatus();
  // Leave nothing half-copied behind.
  std::error_code ignored;
  // dst did not exist before, so this removes only what the copy made. The separate error code
  // keeps the first failure for the caller.
  fs::remove_all(to, ignored);
  return Fail(error);
}

IoStatus MovePath(const std::string& src, const std::string& dst) {
  const std::string from = ToNativePath(src);
  const std::string to = ToNativePath(dst);
  // Checks and renames in one step, so a dst created in the meantime is not overwritten.
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return IoStatus();
  // Saved before later calls can change errno.
  const int error = errno;
  if (error == EINVAL || error == ENOSYS) {
    // This file system cannot rename without replacing: check, then rename.
    if (Exists(to)) return IoStatus::Failed(EEXIST);
    return rename(from.c_str(), to.c_str()) == 0 ? IoStatus() : IoStatus::Failed(errno);
  }
  if (error != EXDEV) return IoStatus::Failed(error);
  if (const IoStatus copied = CopyPath(src, dst); !copied) return copied;
  // Reached only after a complete copy. If deleting fails, the copy stays and the error is
  // returned.
  return DeletePath(src);
}

}  // namespace sys
