/*
 * Replaces open() and open64() for the whole test binary. Both read the optional mode and hand
 * over to one function, which asks the armed fault whether this call fails and otherwise goes to
 * the kernel. The armed fault is a single global that an OpenFault sets and clears.
 */
#include "tests/core/open_faults.h"

#include <cerrno>
#include <cstdarg>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <utility>

#include "sys/fs.h"

namespace {

struct Armed {
  tavrin::test::OpenFault::Match fails;
  int errorNumber = 0;
  int failed = 0;
};

Armed* armed = nullptr;

int OpenOrFail(const char* path, int flags, mode_t mode) {
  if (armed != nullptr && armed->fails(path, flags)) {
    ++armed->failed;
    errno = armed->errorNumber;
    return -1;
  }
  // Goes to the kernel directly, since a call to open() would come back to this function.
  return static_cast<int>(syscall(SYS_openat, AT_FDCWD, path, flags, mode));
}

mode_t ModeOf(int flags, va_list args) {
  // The mode may be read only when the caller passed one. O_TMPFILE shares a bit with O_DIRECTORY,
  // so all its bits are compared.
  return (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE ? static_cast<mode_t>(va_arg(args, int)) : 0;
}

std::string FolderOf(const std::string& path) { return path.substr(0, path.rfind('/')); }

}  // namespace

extern "C" int open(const char* path, int flags, ...) {
  va_list args;
  va_start(args, flags);
  const mode_t mode = ModeOf(flags, args);
  va_end(args);
  return OpenOrFail(path, flags, mode);
}

extern "C" int open64(const char* path, int flags, ...) {
  va_list args;
  va_start(args, flags);
  const mode_t mode = ModeOf(flags, args);
  va_end(args);
  return OpenOrFail(path, flags, mode);
}

namespace tavrin::test {

OpenFault::OpenFault(Match fails, int errorNumber) { armed = new Armed{std::move(fails), errorNumber, 0}; }

OpenFault::~OpenFault() {
  delete armed;
  armed = nullptr;
}

// Valid only while a fault is armed, as the count lives in that object.
int OpenFault::Failed() const { return armed->failed; }

OpenFault::Match WritingTo(const std::string& path) {
  return [native = sys::ToNativePath(path)](const std::string& p, int flags) {
    return p == native && (flags & O_ACCMODE) != O_RDONLY;
  };
}

OpenFault::Match ReadingFrom(const std::string& path) {
  return [native = sys::ToNativePath(path)](const std::string& p, int flags) {
    return p == native && (flags & O_ACCMODE) == O_RDONLY;
  };
}

OpenFault::Match CreatingIn(const std::string& folder) {
  return [native = sys::ToNativePath(folder)](const std::string& p, int flags) {
    return (flags & O_CREAT) != 0 && FolderOf(p) == native;
  };
}

}  // namespace tavrin::test
