#include "store/shared_store_files.h"

#include "store/file_memory.h"

namespace tavrin {

SharedStoreFile ReadSharedStoreFile(const std::string& path) {
  const HeldBytes held = HeldBytesAt(path);
  if (held.fault.kind == FileFault::Kind::kDamaged) return {nullptr, 0, true};
  return {held.bytes, held.fault.Failed() ? held.fault.error : 0};
}

void ResetSharedStoreFiles() { DropFileMemoryBytes(); }

}  // namespace tavrin
