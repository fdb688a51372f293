#include "store/derived_files.h"

#include "core/folders.h"
#include "store/record.h"
#include "store/store_layout.h"

namespace tavrin {

bool UpdateRaceDayList(std::string_view, const std::string&) { return true; }
bool AddSeirekiYear(const std::string&) { return true; }

FileResult FileTKRecord(std::string_view rec) {
  const std::string path = RecordFilePath(JraDataDir, rec);
  if (path.empty()) return FileResult::kBadRecord;
  return StoreKeyedRecord(path, rec, RecordKeyParts(rec));
}

bool MarkRetiredHorse(std::string_view) { return true; }

}  // namespace tavrin
