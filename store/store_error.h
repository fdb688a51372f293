// The last failure of a store file, kept for the message that reports it.
// Every part of the store that writes or reads store files records its
// failures here, at the call that failed, so one message path serves the
// whole import.
#pragma once

#include <string>

#include "core/file_fault.h"

namespace tavrin {

// The file, the call that failed and its errno (0 for a read that found
// the file shorter than its records).
using StoreError = FileFault;

// The last failure recorded (empty path when none since ClearStoreError).
const StoreError& LastStoreError();

// Records a failure of operation on path with errorNumber (the error
// number a sys call handed back); returns false, so a caller can
// `return FailStore(path, FileOperation::kWrite, written.Error());`.
bool FailStore(const std::string& path, FileOperation operation, int errorNumber);
// Records failure as it is; returns false.
bool FailStore(const FileFault& failure);

void ClearStoreError();

}  // namespace tavrin
