// The last failure of a store file, kept for the message that reports it.
// Every part of the store that writes or reads store files records its
// failures here, at the call that failed, so one message path serves the
// whole import.
#pragma once

#include <string>

#include "core/shared_files.h"

namespace tavrin {

struct StoreError {
  std::string path;
  FileOperation operation = FileOperation::kOpen;  // the call that failed
  int errorNumber = 0;  // its errno; 0 for a read that found the file shorter than its records
};

// The last failure recorded (empty path when none since ClearStoreError).
const StoreError& LastStoreError();

// Records a failure of operation on path with errorNumber (errno of the
// failed call); returns false, so a caller can
// `return FailStore(path, FileOperation::kWrite, errno);`.
bool FailStore(const std::string& path, FileOperation operation, int errorNumber);

void ClearStoreError();

}  // namespace tavrin
