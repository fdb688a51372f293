// A feed folder that a test of the import fills by hand, and builders of the
// records it puts there.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/data_service.h"
#include "core/folders.h"
#include "core/message_windows.h"
#include "core/settings.h"
#include "core/wait_form.h"
#include "racecard/race_card_state.h"
#include "racecard/race_day_state.h"
#include "store/download_request.h"
#include "store/import_state_machine.h"
#include "store/race_index.h"
#include "store/realtime_passes.h"
#include "store/record_builder.h"
#include "store/record_layouts.h"
#include "store/record_writer.h"
#include "sys/fs.h"
#include "sys/whole_file.h"

namespace tavrin {

// Puts back everything an import touches: the writer and its held files,
// the request, the engine, the pass lists, the settings, the busy and
// message windows' state, the folders, the loaded day and card, the
// data-service control.
inline void ResetImportGlobals() {
  ResetRecordWriter();
  ResetDownloadRequest();
  ResetImportState();
  ResetRaceIndexGlobals();
  ResetRealtimePassGlobals();
  ResetSettingsGlobals();
  ResetWaitGlobals();
  ResetMessageGlobals();
  ResetFolderGlobals();
  ResetRaceDayState();
  ResetRaceCardState();
  ClearStoreError();
  JVLinkObj.reset();
}

inline constexpr char kRaceA[] = "2024052605020811";
inline constexpr char kRaceB[] = "2024052605020812";

// An RA record of a race key registering 16 runners; kind is its data kind.
inline std::string RaRecord(const std::string& key, char kind = '1') {
  return RecordBuilder("RA", kind).Set(RA::RaceKey, key).Set(RA::TorokuTosu, 16).Build();
}
// A UM record of a horse code.
inline std::string UmRecord(const char* code) {
  return RecordBuilder("UM").Set(UM::KettoNum, code).SetZen(UM::Bamei, "アイ").Build();
}
// An O1 record of a race key.
inline std::string O1Record(const std::string& key) { return RecordBuilder("O1", '1').Set(O1::RaceKey, key).Build(); }

// The message lines followed by what the feed's service says of a broken
// data file at path.
inline std::vector<std::string> WithBrokenFeedFile(std::vector<std::string> lines, const std::string& path) {
  lines.insert(lines.end(), {"データ提供サービスの代わりのフォルダのファイルが壊れています。", path,
                             "tavrin-feed でデータを作り直してください。"});
  return lines;
}

// Data files, service settings and faults under one folder (docs/feed.md).
class TestFeed {
 public:
  explicit TestFeed(std::string folder) : folder_(std::move(folder)) {}

  const std::string& Folder() const { return folder_; }

  void Stored(const std::string& spec, const std::string& name, const std::vector<std::string>& records) const {
    Write("/stored/" + spec, name, records);
  }
  void Realtime(const std::string& spec, const std::string& key, const std::string& name,
                const std::vector<std::string>& records) const {
    Write("/realtime/" + spec + "/" + key, name, records);
  }
  void Faults(const std::string& lines) const {
    ASSERT_TRUE(sys::ForceDirectories(folder_));
    ASSERT_TRUE(sys::WriteWholeFile(folder_ + "/faults.txt", lines));
  }
  // The fault lines that have not fired yet.
  std::string FaultsLeft() const { return sys::ReadWholeFile(folder_ + "/faults.txt").value_or(""); }
  // Downloads complete after this many status polls.
  void StatusSteps(int polls) const {
    ASSERT_TRUE(sys::ForceDirectories(folder_));
    ASSERT_TRUE(sys::WriteWholeFile(folder_ + "/service.ini", "StatusSteps=" + std::to_string(polls) + "\r\n"));
  }

 private:
  void Write(const std::string& sub, const std::string& name, const std::vector<std::string>& records) const {
    std::string bytes;
    for (const std::string& rec : records) bytes += rec;
    ASSERT_TRUE(sys::ForceDirectories(folder_ + sub));
    ASSERT_TRUE(sys::WriteWholeFile(folder_ + sub + "/" + name, bytes));
  }

  std::string folder_;
};

}  // namespace tavrin
