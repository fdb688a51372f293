#include "store/odds_snapshot.h"

#include <time.h>

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "core/data_service.h"
#include "core/folders.h"
#include "core/file_fault.h"
#include "core/race_key.h"
#include "store/download_request.h"
#include "store/record.h"
#include "store/record_layouts.h"
#include "store/store_error.h"
#include "sys/atomic_file.h"
#include "sys/fs.h"
#include "sys/jvlink.h"
#include "sys/text.h"

namespace tavrin {
namespace {

constexpr std::uint32_t kSnapshotWaitMs = 2000;
constexpr int kSnapshotRetries = 4;

// Writes the snapshot file; false on a file error, which is shown.
bool WriteSnapshot(const std::string& path, std::string_view odds) {
  const std::string folder = path.substr(0, path.find_last_of('/'));
  sys::AtomicFile file;
  sys::IoStatus status = sys::ForceDirectories(folder);
  if (!status) {
    FailStore(folder, FileOperation::kCreateFolder, status.Error());
  } else if (!(status = file.Open(path))) {
    FailStore(path, FileOperation::kOpen, status.Error());
  } else if (!(status = file.Write(odds)) || !(status = file.Commit())) {
    FailStore(path, FileOperation::kWrite, status.Error());
  } else {
    return true;
  }
  ShowFileFault(LastStoreError());
  return false;
}

}  // namespace

std::string OddsSnapshotFilePath(const std::string& jraDataDir, const std::string& raceKey, int n) {
  if (raceKey.size() != 16 || !sys::IsAllDigits(raceKey)) return "";
  const RaceKey key(raceKey);
  return jraDataDir + "/" + key.Year() + "/Osp/Osp" + key.FileKey() + std::to_string(n) + ".dat";
}

void BlockFor(std::uint32_t ms) {
  timespec left{static_cast<time_t>(ms / 1000), static_cast<long>(ms % 1000) * 1000000};
  // A valid time fails only when a signal cuts the sleep short: the rest is
  // in left.
  while (nanosleep(&left, &left) != 0) {
  }
}

SnapshotResult FetchOddsSnapshot(int n) {
  sys::JVLink* link = DataService();
  const std::string key = RaceKey(JVRealtimeKey).Text();
  const std::string path = OddsSnapshotFilePath(JraDataDir, key, n);
  if (!link || path.empty()) return SnapshotResult::kFailed;

  // The open, tried again while it fails for a reason that may pass.
  int result = link->JVRTOpen(JVRealtimeSpec, JVRealtimeKey);
  for (int round = 0; round < kSnapshotRetries && result != 0 && result != -1 && result != -504; ++round) {
    SnapshotWait(kSnapshotWaitMs);
    result = link->JVRTOpen(JVRealtimeSpec, JVRealtimeKey);
  }
  if (result != 0) {
    link->JVClose();
    return result == -1 ? SnapshotResult::kNoOdds : SnapshotResult::kFailed;
  }

  // Other records may come first: the reads go on to the race's O1, and
  // failed reads share one allowance of waits.
  std::vector<char> buffer;
  std::string fileName;
  std::optional<std::string_view> odds;
  bool failed = false;
  int failedReads = 0;
  for (;;) {
    const int read = link->JVRead(buffer, sys::kJVReadSize, fileName);
    if (read < -1) {
      if (++failedReads > kSnapshotRetries) {
        failed = true;
        break;
      }
      SnapshotWait(kSnapshotWaitMs);
      continue;
    }
    if (read == 0) break;
    if (read == -1) continue;
    const std::string_view rec(buffer.data(), std::min<size_t>(read, buffer.size()));
    if (RecordType(rec) != "O1" || FieldText(rec, O1::RaceKey) != key) continue;
    // A record cut short is not the race's odds.
    if (rec.size() >= static_cast<size_t>(O1::kLength))
      odds = rec.substr(0, O1::kLength);
    else
      failed = true;
    break;
  }
  link->JVClose();
  if (odds) return WriteSnapshot(path, *odds) ? SnapshotResult::kTaken : SnapshotResult::kFailed;
  return failed ? SnapshotResult::kFailed : SnapshotResult::kNoOdds;
}

}  // namespace tavrin
