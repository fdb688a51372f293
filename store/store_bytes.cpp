/*
 * Gives a store file's bytes either shared from the file memory or read into the caller's own
 * buffer, noting a failed read in the caller's faults with the date.
 */
#include "store/store_bytes.h"

#include "store/file_memory.h"
#include "store/store_file_read.h"
#include "store/record_store.h"

namespace tavrin {

std::shared_ptr<const std::string> StoreBytesAt(const std::string& path, StoreFaults& faults,
                                                const std::string& date) {
  HeldBytes held = HeldBytesAt(path);
  // A missing file is no fault, so null can come back with nothing noted.
  if (held.fault.Failed()) {
    faults.Note(held.fault, date);
    return nullptr;
  }
  return std::move(held.bytes);
}

bool ReadStoreBytesInto(const std::string& path, std::string& buffer, StoreFaults& faults, const std::string& date) {
  // Records an import still holds go to their files first.
  FlushStoreFiles();
  const StoreFileRead read = ReadStoreFileInto(path, buffer);
  if (read.state == StoreFileRead::State::kRead) return true;
  // The buffer is emptied so that the caller cannot mistake leftovers for the file.
  buffer.clear();
  faults.Note(read.fault, date);
  return false;
}

}  // namespace tavrin
