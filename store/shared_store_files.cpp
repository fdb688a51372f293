#include "store/shared_store_files.h"

#include "store/day_files.h"
#include "store/file_memory.h"

namespace tavrin {

SharedStoreFile ReadSharedStoreFile(const std::string& path) {
  HeldBytes held = HeldBytesAt(path);
  if (held.fault.Failed()) return {nullptr, std::move(held.fault)};
  return {std::move(held.bytes), {}};
}

void ResetSharedStoreFiles() {
  DropFileMemoryBytes();
  // What the day readers answered stood on those bytes.
  ForgetRaceDayAnswers();
}

}  // namespace tavrin
