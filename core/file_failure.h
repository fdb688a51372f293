// What went wrong with a file, handed back as a value by the routine that
// met it to the window that tells the user: the file, the call that failed
// with its reason (an errno value), or what a file that was read holds
// wrongly. A reader never leaves the reason in errno for its caller.
//
//   std::optional<FileFailure> failed = SaveSomething(...);
//   if (failed) ShowFileFailure(*failed);
#pragma once

#include <string>

#include "core/shared_files.h"

namespace tavrin {

struct FileFailure {
  std::string path;
  FileOperation operation = FileOperation::kOpen;  // the call that failed
  // Its errno; 0 for a read that found the file shorter than its records.
  int errorNumber = 0;
  // Set for a file that was read but does not hold what it must: what is
  // wrong with it (then operation and errorNumber say nothing).
  std::string damage;

  // The error box's text: FileErrorText, or DamagedFileText for damage.
  std::string Text() const;
};

// A failure of operation on path with the reason error.
inline FileFailure FailedFile(const std::string& path, FileOperation operation, int error) {
  return FileFailure{path, operation, error, {}};
}
// A file read whole that holds something it must not: damage says what.
inline FileFailure DamagedFile(const std::string& path, const std::string& damage) {
  return FileFailure{path, FileOperation::kRead, 0, damage};
}

// The framework's error box for failure.
void ShowFileFailure(const FileFailure& failure);

}  // namespace tavrin
