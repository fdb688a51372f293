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

}  // namespace

FileFault CheckDayRecords(const std::string& path, std::string_view bytes, std::string_view type, int length) {
  // The store makes a file with its first record: an empty one is damaged.
  if (bytes.empty()) return DamagedFault(path, "レコードが1件もありません");
  const std::size_t size = static_cast<std::size_t>(length);
  std::size_t at = 0;
  for (; at + size <= bytes.size(); at += size) {
    if (!IsWholeRecord(bytes.substr(at, size), type))
      return DamagedFault(path, std::to_string(at / size + 1) + "件目のレコードが正しくありません");
  }
  if (at != bytes.size()) return OperationFault(path, FileOperation::kRead, 0);
  return FileFault{};
}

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
  read.status = CheckDayRecords(path, bytes, type, length);
  if (read.status.Failed()) {
    read.error = read.status.Text();
    return read;
  }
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
