#include "store/store_file_read.h"

#include <unistd.h>

#include <cerrno>
#include <optional>
#include <utility>

#include "core/shared_files.h"
#include "store/store_catalogue.h"
#include "store/store_file_checks.h"
#include "store/vouched_stamps.h"
#include "sys/fs.h"
#include "sys/io_status.h"
#include "sys/whole_file.h"

namespace tavrin {
namespace {

StoreFileRead Damaged(const std::string& path, const std::string& damage) {
  StoreFileRead read;
  read.state = StoreFileRead::State::kDamaged;
  read.fault = DamagedFault(path, damage);
  return read;
}

}  // namespace

bool IsMissingFileError(int error) { return error == ENOENT || error == ENOTDIR; }

std::string DamageInPlaceOf(int error) {
  if (error == EISDIR) return "ファイルの代わりにフォルダがあります";
  if (error == ELOOP || error == sys::kNotRegularFile) return SystemErrorText(error);
  return {};
}

StoreFileRead ReadStoreFileInto(const std::string& path, std::string& buffer) {
  StoreFileRead read;
  buffer.clear();
  if (path.empty()) return read;
  const sys::IoResult<sys::FileToRead> opened = sys::OpenToRead(path);
  // A file whose stamp has not moved since its bytes matched the catalogue
  // is vouched for as then: neither its entry nor its checksum is looked at
  // again.
  std::optional<CatalogueEntry> entry = opened ? VouchedBefore(path, opened->stamp) : std::nullopt;
  const bool memoed = entry.has_value();
  if (!memoed) entry = CataloguedFile(path);
  // The same stamp as a reader found it with its bytes as settled, in this
  // run or an earlier one.
  const bool seen = !memoed && opened && entry && !entry->writing && entry->seen && *entry->seen == opened->stamp;
  const bool unchanged = memoed || seen;
  const bool known = entry && !entry->writing;
  if (!opened) {
    const int error = opened.Error();
    if (IsMissingFileError(error)) {
      // A record file the store wrote is never taken away but by the store;
      // the indexes and lists a family of the program deletes whole are
      // only missing. A record file set aside for a fetch that has not
      // written it anew yet is damaged still.
      const StoreFileKind::Family family = StoreFileKindOf(path).family;
      if (family == StoreFileKind::Family::kDayFile || family == StoreFileKind::Family::kRecords) {
        if (known) return Damaged(path, "ファイルがありません（取り込んだファイルが消えています）");
        if (sys::EntryKindAt(path + ".damaged").value_or(sys::EntryKind::kNone) != sys::EntryKind::kNone)
          return Damaged(path, "ファイルがなく「.damaged」だけが残っています");
      }
      return read;
    }
    if (const std::string damage = DamageInPlaceOf(error); !damage.empty()) return Damaged(path, damage);
    read.state = StoreFileRead::State::kUnreadable;
    read.fault = OperationFault(path, FileOperation::kRead, error);
    return read;
  }
  // The length first: a file that is not as long as the store wrote it, or
  // longer than any of its kind, is not read at all.
  const std::uint64_t size = opened->size;
  if (known && size != entry->length) {
    close(opened->fd);
    return Damaged(path, size > entry->length ? "取り込んだときより長くなっています"
                                              : "取り込んだときより短くなっています");
  }
  if (!known && size > StoreFileKindOf(path).maxBytes) {
    close(opened->fd);
    return Damaged(path, "ファイルが大きすぎます");
  }
  if (const int error = sys::ReadOpenedFileInto(*opened, buffer); error != 0) {
    read.state = StoreFileRead::State::kUnreadable;
    read.fault = OperationFault(path, FileOperation::kRead, error);
    return read;
  }
  if (known) {
    // Cut meanwhile, or the same length with other bytes.
    if (buffer.size() != entry->length || (!unchanged && Crc32(buffer) != entry->crc)) {
      buffer.clear();
      return Damaged(path, "中身が取り込んだときと違います");
    }
    if (!memoed) NoteVouched(path, opened->stamp, *entry, seen ? Summed::kBefore : Summed::kNow);
    read.vouched = true;
  }
  read.state = StoreFileRead::State::kRead;
  return read;
}

StoreFileRead ReadStoreFile(const std::string& path) {
  std::string bytes;
  StoreFileRead read = ReadStoreFileInto(path, bytes);
  if (read.state == StoreFileRead::State::kRead) read.bytes = std::move(bytes);
  return read;
}

}  // namespace tavrin
