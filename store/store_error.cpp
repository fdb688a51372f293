#include "store/store_error.h"

namespace tavrin {
namespace {

StoreError lastError;

}  // namespace

const StoreError& LastStoreError() { return lastError; }

bool FailStore(const std::string& path, int errorNumber) {
  lastError = {path, errorNumber};
  return false;
}

void ClearStoreError() { lastError = {}; }

}  // namespace tavrin
