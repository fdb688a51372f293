#include "store/day_records.h"

#include <cerrno>

#include "core/race_key.h"
#include "store/record.h"
#include "store/record_layouts.h"
#include "store/record_writer.h"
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
