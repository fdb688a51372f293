// Whole store files shared by the readers that keep them (the race card's
// files, the index computation's day files, the standard times): a file is
// read once while no store file changes (StoreGeneration), the store folder
// stays and the file's stamp stays, so that readers of the same file in one
// run pay for one read. Each reader keeps the bytes it took for as long as it needs them,
// whatever is dropped here.
#pragma once

#include <memory>
#include <string>

namespace tavrin {

// What a read of a store file gave.
struct SharedStoreFile {
  // The whole file; null when it does not exist or could not be read.
  std::shared_ptr<const std::string> bytes;
  // The read failed: the error number of the read (the caller shows it).
  int error = 0;
  // A folder stands in the file's place (bytes null, no error).
  bool folder = false;
};

// The store file at path, read whole at its first call (records an import
// still holds written to their files first), and again once its stamp has
// moved or while it is too new to be trusted. Past 256 MB shared,
// everything is dropped before the next file.
SharedStoreFile ReadSharedStoreFile(const std::string& path);

// Drops every shared file.
void ResetSharedStoreFiles();

}  // namespace tavrin
