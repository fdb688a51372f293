// The store's catalogue in tests: a store made before it, and the files
// marked as being written before a test lowers the file-size limit (the
// catalogue is written to before the files it tells of: under a limit of a
// few bytes its own write would be the one to fail).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/folders.h"
#include "store/store_catalogue.h"
#include "sys/fs.h"

namespace tavrin::test {

// Marks paths as being written, making the catalogue when there is none.
inline void MarkBeforeTheLimit(const std::vector<std::string>& paths) { ASSERT_TRUE(MarkWriting(paths)); }

// The store of JraDataDir as one made before the catalogue: every file
// unknown, checked by its readers as before.
inline void ForgetTheCatalogue() {
  CloseStoreCatalogue();
  for (const char* end : {"", "-wal", "-shm"}) sys::DeleteFile(JraDataDir + "/" + kCatalogueFileName + end);
}

}  // namespace tavrin::test
