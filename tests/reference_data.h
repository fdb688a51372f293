// The real data that no one here wrote (data-service records, LHA archives
// of other archivers), kept in shared/reference beside the checkout. CTest
// hands its folder to the tests as TAVRIN_REFERENCE_DIR. A test that needs
// it fails when it is missing, unless TAVRIN_NO_REFERENCE is set (a
// checkout without it): then the test skips.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "sys/fs.h"

namespace test_reference {

// The reference folder's sub-folder sub ("lha", "jvdata"); empty when the
// variable is not set.
inline std::string ReferenceDir(const std::string& sub) {
  const char* dir = std::getenv("TAVRIN_REFERENCE_DIR");
  return dir != nullptr && *dir != '\0' ? std::string(dir) + "/" + sub : std::string();
}

// True when the folder holds file.
inline bool HaveReference(const std::string& sub, const std::string& file) {
  const std::string dir = ReferenceDir(sub);
  return !dir.empty() && sys::FileExists(dir + "/" + file);
}

// Where the file was looked for, or that the variable is not set.
inline std::string ReferencePlace(const std::string& sub, const std::string& file) {
  const std::string dir = ReferenceDir(sub);
  return dir.empty() ? "TAVRIN_REFERENCE_DIR is not set" : dir + "/" + file + " (TAVRIN_REFERENCE_DIR)";
}

inline bool ReferenceMayBeMissing() {
  const char* missing = std::getenv("TAVRIN_NO_REFERENCE");
  return missing != nullptr && *missing != '\0';
}

}  // namespace test_reference

// Ends the test unless shared/reference/SUB holds FILE: a skip where the
// checkout says it has no reference data, a failure otherwise.
#define REQUIRE_REFERENCE(sub, file)                                                          \
  if (!test_reference::HaveReference(sub, file)) {                                            \
    if (test_reference::ReferenceMayBeMissing()) GTEST_SKIP() << "no reference data";         \
    FAIL() << "reference data missing: " << test_reference::ReferencePlace(sub, file)         \
           << "; set TAVRIN_NO_REFERENCE=1 where it is missing";                              \
  }
