#include "store/day_records.h"

#include <cerrno>
#include <functional>
#include <map>

#include "core/folders.h"
#include "core/keibajou_codes.h"
#include "core/race_key.h"
#include "store/record.h"
#include "store/record_layouts.h"
#include "store/record_writer.h"
#include "store/store_layout.h"
#include "sys/fs.h"
#include "sys/whole_file.h"

namespace tavrin {
namespace {

// The race key's date and racecourse, and its race number: what the race
// finders compare (not the meeting and day).
constexpr Field kRaceDateJyo{RA::RaceKey.pos, 10, FieldKind::kDigits};

bool IsWholeRecord(std::string_view rec, std::string_view type) {
  return RecordType(rec) == type && rec.ends_with("\r\n");
}

// The races of ra (whole race records) whose live runners in se (whole
// runner records) are fewer than they register: the first as the damage
// text, empty when there is none.
std::string ShortRace(std::string_view ra, std::string_view se) {
  // Live runners by race: date, racecourse and race number.
  std::map<std::string, int, std::less<>> runners;
  for (std::size_t at = 0; at + SE::kLength <= se.size(); at += SE::kLength) {
    const std::string_view rec = se.substr(at, SE::kLength);
    if (DataKind(rec) == '0') continue;
    ++runners[std::string(FieldText(rec, kRaceDateJyo)) + std::string(FieldText(rec, SE::RaceNum))];
  }
  for (std::size_t at = 0; at + RA::kLength <= ra.size(); at += RA::kLength) {
    const std::string_view rec = ra.substr(at, RA::kLength);
    const std::string jyo(FieldText(rec, RA::JyoCD));
    if (DataKind(rec) == '0' || !IsCentralJyo(jyo)) continue;
    const auto found = runners.find(std::string(FieldText(rec, kRaceDateJyo)) + std::string(FieldText(rec, RA::RaceNum)));
    const int held = found == runners.end() ? 0 : found->second;
    const int registered = FieldInt(rec, RA::TorokuTosu);
    // Before the draw the runners may not be published yet.
    if (held >= registered || (held == 0 && DataKind(rec) == '1')) continue;
    return GetKeibajouName(jyo) + std::to_string(FieldInt(rec, RA::RaceNum)) + "Rの出走馬のレコードが" +
           std::to_string(registered) + "頭のうち" + std::to_string(held) + "頭分しかありません";
  }
  return "";
}

}  // namespace

DayRecords ReadDayRecords(const std::string& path, std::string_view type, int length) {
  DayRecords read;
  read.status = MissingFault(path);
  // Records an import still holds go to their files first.
  FlushStoreFiles();
  if (path.empty()) return read;
  std::string bytes;
  if (const int error = sys::ReadWholeFileInto(path, bytes); error != 0) {
    // A folder in the file's place is no missing file: it is told.
    if (error == ENOENT || error == ENOTDIR) return read;
    read.status = OperationFault(path, FileOperation::kRead, error);
    read.error = read.status.Text();
    return read;
  }
  // The store makes a file with its first record: an empty one is damaged.
  if (bytes.empty()) {
    read.status = DamagedFault(path, "レコードが1件もありません");
    read.error = read.status.Text();
    return read;
  }
  const std::size_t size = static_cast<std::size_t>(length);
  std::size_t at = 0;
  for (; at + size <= bytes.size(); at += size) {
    if (!IsWholeRecord(std::string_view(bytes).substr(at, size), type)) {
      read.status = DamagedFault(path, std::to_string(at / size + 1) + "件目のレコードが正しくありません");
      read.error = read.status.Text();
      return read;
    }
  }
  if (at != bytes.size()) {
    read.status = OperationFault(path, FileOperation::kRead, 0);
    read.error = read.status.Text();
    return read;
  }
  read.status.kind = FileFault::Kind::kNone;
  read.found = true;
  read.bytes = std::move(bytes);
  return read;
}

DayRecords ReadRunnerDayRecords(const std::string& date, std::string_view jyoCD) {
  const DayRecords ra = ReadDayRecords(DayFilePath(JraDataDir, "RA", date, jyoCD), "RA", RA::kLength);
  return ReadRunnerDayRecords(date, jyoCD, ra.bytes);
}

DayRecords ReadRunnerDayRecords(const std::string& date, std::string_view jyoCD, std::string_view raceRecords) {
  const std::string path = DayFilePath(JraDataDir, "SE", date, jyoCD);
  DayRecords se = ReadDayRecords(path, "SE", SE::kLength);
  if (!se.found) return se;
  const std::string shortRace = ShortRace(raceRecords, se.bytes);
  if (shortRace.empty()) return se;
  se.found = false;
  se.bytes.clear();
  se.status = DamagedFault(path, shortRace);
  se.error = se.status.Text();
  return se;
}

std::string_view RaceRecordIn(std::string_view records, int length, const std::string& raceKey) {
  if (raceKey.size() < 16 || length <= 0) return {};
  const RaceKey key(raceKey);
  const std::string dateJyo = key.DateJyo(), raceNum = key.RaceNum();
  const std::size_t size = static_cast<std::size_t>(length);
  for (std::size_t at = 0; at + size <= records.size(); at += size) {
    const std::string_view rec = records.substr(at, size);
    if (FieldText(rec, kRaceDateJyo) == dateJyo && FieldText(rec, RA::RaceNum) == raceNum && DataKind(rec) != '0')
      return rec;
  }
  return {};
}

}  // namespace tavrin
