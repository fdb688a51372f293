// The two routes by which the store's memory (store/file_memory.h) tells
// that a file stands: trusting the folder watch where the kernel tells
// every change, or looking at every file's stamp once per action. A test
// of the memory's readers runs on both, with this as its parameter.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "store/file_memory.h"

namespace tavrin::test {

// Sets the route for one scope (and forgets what the memory held).
class FileMemoryRoute {
 public:
  explicit FileMemoryRoute(bool trustWatch) : old_(FileMemorySettingsNow()) {
    FileMemorySettings settings = old_;
    settings.trustWatch = trustWatch;
    SetFileMemorySettings(settings);
  }
  ~FileMemoryRoute() { SetFileMemorySettings(old_); }
  FileMemoryRoute(const FileMemoryRoute&) = delete;
  FileMemoryRoute& operator=(const FileMemoryRoute&) = delete;

 private:
  FileMemorySettings old_;
};

inline auto FileMemoryRoutes() { return ::testing::Bool(); }

inline std::string FileMemoryRouteName(const ::testing::TestParamInfo<bool>& info) {
  return info.param ? "TrustingTheWatch" : "LookingAtStamps";
}

}  // namespace tavrin::test
