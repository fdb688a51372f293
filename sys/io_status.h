// What a file call of this layer hands back: that it was done, or the error
// number (an errno value, or kNotRegularFile below) of the call that failed.
// The number travels with the result, so that no caller has to read errno
// after the fact, when a later call may have changed it.
//
//   sys::IoStatus deleted = sys::DeleteFile(path);
//   if (!deleted) Report(path, deleted.Error());
//   sys::IoResult<std::string> bytes = sys::ReadWholeFile(path);
//   if (!bytes) Report(path, bytes.Error());
#pragma once

#include <cerrno>
#include <optional>
#include <utility>

namespace sys {

// The error of a read of what is not a regular file: a FIFO, a device, a
// socket (a folder is EISDIR). A file of the program is only ever a regular
// file, and one of these in its place would block the read or give bytes
// without end. The number is this layer's own, not an errno: the kernel's
// errors end at 4095, so no system call gives it.
inline constexpr int kNotRegularFile = 4096;

class IoStatus {
 public:
  // Done.
  IoStatus() = default;
  // Failed with error; 0 (a call that failed without a reason) counts as EIO.
  static IoStatus Failed(int error) {
    IoStatus status;
    status.error_ = error != 0 ? error : EIO;
    return status;
  }

  bool ok() const { return error_ == 0; }
  // As ok(): the calls that return it returned true or false before.
  operator bool() const { return ok(); }
  // The errno of the failure; 0 when done.
  int Error() const { return error_; }

 private:
  int error_ = 0;
};

// A value, or the errno of the failure that left none. Read it as the
// std::optional it is.
template <class T>
class IoResult : public std::optional<T> {
 public:
  IoResult(T value) : std::optional<T>(std::move(value)) {}
  // Failed with error; 0 counts as EIO.
  static IoResult Failed(int error) { return IoResult(IoStatus::Failed(error).Error(), Failure{}); }

  // The errno of the failure; 0 when it holds a value.
  int Error() const { return error_; }
  IoStatus Status() const { return error_ == 0 ? IoStatus() : IoStatus::Failed(error_); }

 private:
  struct Failure {};
  IoResult(int error, Failure) : error_(error) {}
  int error_ = 0;
};

// Two results are equal when they hold equal values or both hold none; so
// are a result and an optional (without this, the optional's comparison
// with a value would take the result for a value, and two empty ones would
// differ).
template <class T>
bool operator==(const IoResult<T>& a, const IoResult<T>& b) {
  return static_cast<const std::optional<T>&>(a) == static_cast<const std::optional<T>&>(b);
}
template <class T>
bool operator==(const IoResult<T>& a, const std::optional<T>& b) {
  return static_cast<const std::optional<T>&>(a) == b;
}
template <class T>
bool operator==(const std::optional<T>& a, const IoResult<T>& b) {
  return b == a;
}

}  // namespace sys
