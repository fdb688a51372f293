// A store in a fresh folder on the headless host, with the busy window the
// standard-time lookups pump, the clock at noon of 20 March 2024, and verbs
// to put records and table files into it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "core/dates.h"
#include "core/folders.h"
#include "core/wait_form.h"
#include "prediction/standard_time_cache.h"
#include "store/record_layouts.h"
#include "store/record_writer.h"
#include "store/store_faults.h"
#include "store/store_layout.h"
#include "sys/byte_file.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/store/import_feed.h"
#include "tests/sys/fixtures.h"
#include "ui/application.h"
#include "ui/headless/headless_host.h"

namespace tavrin::test {

class KijunStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::Init(host_);
    ResetImportGlobals();
    JraDataDir = dir_.Path("JraData");
    ASSERT_TRUE(sys::ForceDirectories(JraDataDir));
    waitForm_ = std::make_unique<TWaitForm>();
    WaitForm = waitForm_.get();
    Clock = [] { return ClockTime{2024, 3, 20, 12, 0, 0, 0}; };
    UpdateNowStamp();
  }
  void TearDown() override {
    ResetImportGlobals();
    ResetDateGlobals();
    WaitForm = nullptr;
    waitForm_.reset();
    ui::Shutdown();
  }

  // Appends records to the store files they belong in, behind the writer's
  // back: what the program remembers of the store is dropped.
  static void Store(const std::vector<std::string>& records) {
    for (const std::string& rec : records) {
      const std::string path = RecordFilePath(JraDataDir, rec);
      ASSERT_NE(path, "");
      ASSERT_TRUE(ForgetStoreFile(path));
      ASSERT_TRUE(sys::ForceDirectories(path.substr(0, path.rfind('/'))));
      sys::ByteFile file;
      ASSERT_TRUE(file.Open(path, sys::ByteFile::Mode::kOpenOrCreate));
      ASSERT_TRUE(file.Seek(file.Size().value_or(0)));
      ASSERT_TRUE(file.Write(rec.data(), rec.size()));
    }
  }

  // Removes the store's year folder with everything in it.
  static void ClearYear(const std::string& year) {
    std::error_code ignored;
    std::filesystem::remove_all(JraDataDir + "/" + year, ignored);
  }

  // The table file of a meeting, written by hand.
  static void WriteTable(const std::string& date, const std::string& jyo, const std::string& kaiji, bool inner,
                         const std::vector<std::string>& lines) {
    const std::string path = KijunTimeFilePath(date, jyo, kaiji, inner);
    ASSERT_NE(path, "");
    ASSERT_TRUE(sys::ForceDirectories(path.substr(0, path.rfind('/'))));
    ASSERT_TRUE(sys::WriteLines(path, lines));
  }

  // The lines of a meeting's table file; nullopt when there is none.
  static std::optional<std::vector<std::string>> TableLines(const std::string& date, const std::string& jyo,
                                                            const std::string& kaiji, bool inner = false) {
    const std::string path = KijunTimeFilePath(date, jyo, kaiji, inner);
    if (!sys::FileExists(path)) return std::nullopt;
    return sys::ReadLines(path);
  }

  sys::test::TempDir dir_;
  sys::test::ScopedEnv home_{"TAVRIN_HOME", dir_.Path().c_str()};
  ui::HeadlessHost host_;
  std::unique_ptr<TWaitForm> waitForm_;
  // What the standard-time lookups met of damaged store files.
  StoreFaults faults_;
};

// A day line: day of the meeting, date, then the eight cells (turf 良 稍重
// 重 不良, dirt 良 稍重 重 不良); a cell left out or empty is "00000".
inline std::string DayLine(const std::string& nichiji, const std::string& date,
                           std::vector<std::string> cells) {
  cells.resize(8);
  std::string line = nichiji + date;
  for (const std::string& cell : cells) line += cell.empty() ? "00000" : cell;
  return line;
}

}  // namespace tavrin::test
