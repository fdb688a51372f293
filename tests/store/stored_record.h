// Appends a record to the store file it belongs in (the folder of
// JraDataDir), for tests that build a small store record by record.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/folders.h"
#include "store/store_layout.h"
#include "sys/byte_file.h"
#include "sys/fs.h"

namespace tavrin::test {

inline void Store(const std::string& rec) {
  const std::string path = RecordFilePath(JraDataDir, rec);
  ASSERT_NE(path, "");
  ASSERT_TRUE(sys::ForceDirectories(path.substr(0, path.rfind('/'))));
  sys::ByteFile file;
  ASSERT_TRUE(file.Open(path, sys::ByteFile::Mode::kOpenOrCreate));
  ASSERT_TRUE(file.Seek(file.Size().value_or(0)));
  ASSERT_TRUE(file.Write(rec.data(), rec.size()));
}

}  // namespace tavrin::test
