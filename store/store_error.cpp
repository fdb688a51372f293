/*
 * One record serves the whole program: each failure overwrites the one before, and the reference
 * LastStoreError hands out shows later failures too.
 */
#include "store/store_error.h"

namespace tavrin {
namespace {

StoreError lastError;

}  // namespace

const StoreError& LastStoreError() { return lastError; }

bool FailStore(const std::string& path, FileOperation operation, int errorNumber) {
  lastError = OperationFault(path, operation, errorNumber);
  return false;
}

bool FailStore(const FileFault& failure) {
  lastError = failure;
  return false;
}

void ClearStoreError() { lastError = {}; }

}  // namespace tavrin
