// The started program for the tests of the results explorers: 5 December
// 2024, the person indexes reaching back to 2000, the store's day files
// read afresh; records stored one by one and race index files written
// whole.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/dates.h"
#include "core/folders.h"
#include "core/run_state.h"
#include "core/settings.h"
#include "racecard/day_file_cache.h"
#include "store/race_index_entries.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/app/program_fixture.h"
#include "tests/store/stored_record.h"

namespace tavrin::test {

class ResultsExplorerTest : public StartedProgramTest {
 protected:
  void SetUp() override {
    StartedProgramTest::SetUp();
    ClearDayFileCache();
    TodayStr = "20241205";
    PersonIndexStart = "20000101";
    UIReady = true;
  }
  void TearDown() override {
    ClearDayFileCache();
    StartedProgramTest::TearDown();
  }

  static void Store(const std::string& rec) { test::Store(rec); }

  // The race index file of code, holding entries.
  static void Index(RaceIndexKind kind, const std::string& code, const std::string& entries) {
    const std::string path = RaceIndexPath(JraDataDir, kind, code);
    ASSERT_TRUE(sys::ForceDirectories(path.substr(0, path.rfind('/'))));
    ASSERT_TRUE(sys::WriteWholeFile(path, entries));
  }
};

}  // namespace tavrin::test
