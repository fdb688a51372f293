// The last failure of a store file, kept for the message that reports it.
// Every part of the store that writes or reads store files records its
// failures here, so one message path serves the whole import.
#pragma once

#include <string>

namespace tavrin {

struct StoreError {
  std::string path;
  int errorNumber = 0;  // errno of the failed call
};

// The last failure recorded (empty path when none since ClearStoreError).
const StoreError& LastStoreError();

// Records a failure of path with errorNumber (errno of the failed call);
// returns false, so a caller can `return FailStore(path, errno);`.
bool FailStore(const std::string& path, int errorNumber);

void ClearStoreError();

}  // namespace tavrin
