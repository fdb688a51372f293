#include "store/catalogue_pass.h"

#include <string_view>
#include <utility>

#include "core/dates.h"
#include "core/folders.h"
#include "core/settings.h"
#include "store/day_files.h"
#include "store/race_index_backfill.h"
#include "store/race_index_read.h"
#include "store/record_store.h"
#include "store/store_catalogue.h"
#include "store/store_file_checks.h"
#include "store/store_file_read.h"
#include "sys/fs.h"
#include "sys/whole_file.h"

namespace tavrin {
namespace {

// Adds the store files below folder (a path of the store) to files:
// record files and race indexes, not the catalogue itself, kept damaged
// copies or temporary files.
void ListStoreFiles(const std::string& folder, std::vector<std::string>& files) {
  for (const std::string& name : sys::ListFiles(folder)) {
    if (name.starts_with(".") || name.find(".damaged") != std::string::npos || !name.ends_with(".dat")) continue;
    const std::string path = folder + "/" + name;
    if (StoreFileKindOf(path).family != StoreFileKind::Family::kOther) files.push_back(path);
  }
  for (const std::string& name : sys::ListDirs(folder))
    if (!name.starts_with(".")) ListStoreFiles(folder + "/" + name, files);
}

// The race-day file at path: its kind, date and a racecourse of its folder.
struct DayFileOf {
  DayFileKind kind;
  std::string date;
  std::string jyoCD;
};

DayFileOf DayFileAt(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  const std::string name = path.substr(slash + 1, path.size() - slash - 1 - 4);
  const std::string date = name.substr(name.size() - 8);
  const std::string_view folder = std::string_view(name).substr(0, name.size() - 8);
  const DayFileKind kind = folder.starts_with("RA") ? kRaceFile : folder.starts_with("SE") ? kRunnerFile : kPayoutFile;
  // A folder of the courses outside the central ones ("RAb", "SEb") is
  // chosen by any code of theirs.
  return {kind, date, folder.ends_with("b") ? "30" : "01"};
}

// What keeps the file at path from being catalogued: its damage as its
// readers tell it; none when it is sound.
FileFault CheckedAsBefore(const std::string& path) {
  const StoreFileKind kind = StoreFileKindOf(path);
  if (kind.family == StoreFileKind::Family::kDayFile) {
    const DayFileOf day = DayFileAt(path);
    return CheckRaceDayFiles(day.date, day.jyoCD, day.kind).File(day.kind).fault;
  }
  if (kind.family == StoreFileKind::Family::kRaceIndex) {
    // The horse's index held against the runner files after its last entry;
    // the indexes of people and bloodlines on their own.
    const std::size_t slash = path.rfind('/');
    const std::string name = path.substr(slash + 1, path.size() - slash - 1 - 4);
    CheckedRaceIndex index = name.starts_with("UMSE") ? ReadHorseRaceIndex(name.substr(4)) : ReadRaceIndexFileAlone(path);
    if (index.state == CheckedRaceIndex::kDamaged) return DamagedFault(path, index.damage.reason);
    if (index.state == CheckedRaceIndex::kUnreadable) return index.fault;
    return {};
  }
  const StoreFileRead read = ReadStoreFile(path);
  if (read.state == StoreFileRead::State::kDamaged || read.state == StoreFileRead::State::kUnreadable) return read.fault;
  if (read.state == StoreFileRead::State::kMissing) return MissingFault(path);
  if (const std::optional<std::string> damage = StructuralDamage(path, read.bytes)) return DamagedFault(path, *damage);
  return {};
}

}  // namespace

CataloguePass PlanCataloguePass() {
  CataloguePass pass;
  if (JraDataDir.empty() || !sys::DirectoryExists(JraDataDir)) return pass;
  if (CatalogueMade()) {
    pass.files = FilesBeingWritten();
    return pass;
  }
  pass.whole = true;
  ListStoreFiles(JraDataDir, pass.files);
  return pass;
}

bool CatalogueNext(CataloguePass& pass, std::size_t count) {
  // Records an import still holds are on disk before a file is looked at.
  if (!FlushStoreFiles()) return false;
  RaceDayFilesHeld held;
  std::vector<WrittenFile> settling;
  std::vector<SeenStamp> seen;
  for (; count > 0 && !pass.Done(); --count, ++pass.next) {
    const std::string& path = pass.files[pass.next];
    if (!pass.whole || !CataloguedFile(path) || CataloguedFile(path)->writing) {
      // A file checked sound is read once more for its checksum: the bytes
      // checked are the bytes settled, the file standing still meanwhile.
      if (const FileFault fault = CheckedAsBefore(path); fault.Failed()) {
        // A file marked that is gone was never written whole: forgotten.
        if (fault.kind == FileFault::Kind::kMissing) ForgetCatalogued(path);
        else pass.left.push_back(fault);
        continue;
      }
      std::string bytes;
      const sys::IoResult<sys::FileToRead> opened = sys::OpenToRead(path);
      const int error = opened ? sys::ReadOpenedFileInto(*opened, bytes) : opened.Error();
      if (error != 0) {
        if (sys::IsNoFileError(error)) ForgetCatalogued(path);
        else pass.left.push_back(OperationFault(path, FileOperation::kRead, error));
        continue;
      }
      settling.push_back({path, bytes.size(), Crc32(bytes)});
      // A file that has stood still a while is trusted by its stamp by the
      // readers after.
      if (bytes.size() >= kStampSeenFrom && opened->size == bytes.size() && sys::Settled(opened->stamp))
        seen.push_back({path, opened->stamp, settling.back().length, settling.back().crc});
    }
  }
  if (!Settle(settling)) return false;
  NoteSeenStamps(seen);
  pass.settled += settling.size();
  // What the memory read of the files before is read again, vouched for.
  for (const WrittenFile& file : settling) ForgetStoreFile(file.path);
  if (pass.Done() && pass.whole) return NoteCatalogueMade();
  return true;
}

}  // namespace tavrin
