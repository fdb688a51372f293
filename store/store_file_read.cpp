#include "store/store_file_read.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <utility>

#include "core/shared_files.h"
#include "store/store_catalogue.h"
#include "store/store_file_checks.h"
#include "sys/bytes_read.h"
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

// A stamp a later change would move: either time may be the later one (a
// restored modification time).
bool SettledStamp(const sys::FileStamp& stamp) {
  sys::FileStamp latest = stamp;
  latest.modifiedNs = std::max(stamp.modifiedNs, stamp.changedNs);
  return sys::Settled(latest);
}

}  // namespace

bool IsMissingFileError(int error) { return error == ENOENT || error == ENOTDIR; }

std::string DamageInPlaceOf(int error) {
  if (error == EISDIR) return "ファイルの代わりにフォルダがあります";
  if (error == ELOOP || error == sys::kNotRegularFile) return SystemErrorText(error);
  return {};
}

namespace {

// One read of the file opened at path, held against entry (what the
// catalogue holds of it; memoed: the caller's memory vouches for the file
// as opened, entry its length alone). The file is closed when it returns.
StoreFileRead ReadAgainst(const std::string& path, const sys::IoResult<sys::FileToRead>& opened, bool memoed,
                          const std::optional<CatalogueEntry>& entry, std::string& buffer) {
  StoreFileRead read;
  buffer.clear();
  const bool known = entry && !entry->writing;
  // A file large enough for its checksum to cost more than a look in the
  // catalogue: the same stamp as a reader found its settled bytes with, in
  // this run or an earlier one, vouches for it.
  const bool large = opened && opened->size >= kStampSeenFrom;
  const bool seen = !memoed && known && large && opened->size == entry->length &&
                    entry->seen == std::optional<sys::FileStamp>(opened->stamp);
  const bool unchanged = memoed || seen;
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
    if (!unchanged && large && SettledStamp(opened->stamp))
      QueueSeenStamp({path, opened->stamp, entry->length, entry->crc});
    read.vouched = true;
  }
  read.state = StoreFileRead::State::kRead;
  return read;
}

}  // namespace

StoreFileRead ReadStoreFileInto(const std::string& path, std::string& buffer, const sys::FileStamp* vouchedAt,
                                std::uint64_t look) {
  buffer.clear();
  if (path.empty()) return StoreFileRead{};
  sys::IoResult<sys::FileToRead> opened = sys::OpenToRead(path);
  const auto stamped = [&opened](StoreFileRead read) {
    if (opened) read.stamp = opened->stamp;
    return read;
  };
  // A file the caller's memory holds as vouched for with the stamp it has
  // now: neither its entry nor its checksum is looked at again.
  if (opened && vouchedAt && *vouchedAt == opened->stamp)
    return stamped(ReadAgainst(path, opened, true, CatalogueEntry{false, opened->size, 0, std::nullopt}, buffer));
  const std::optional<CatalogueEntry> entry = CataloguedFileInLook(path, look);
  StoreFileRead read = stamped(ReadAgainst(path, opened, false, entry, buffer));
  if (look == 0 || read.state != StoreFileRead::State::kDamaged) return read;
  // The answer held for the look may be older than the file (written
  // meanwhile by another process): the catalogue itself is asked.
  const std::optional<CatalogueEntry> now = CataloguedFile(path);
  if (now == entry) return read;
  opened = sys::OpenToRead(path);
  return stamped(ReadAgainst(path, opened, false, now, buffer));
}

bool ReadVouchedRecords(const std::string& path, const sys::FileStamp& stamp,
                        const std::vector<std::uint32_t>& offsets, std::size_t length, std::string& out) {
  const sys::IoResult<sys::FileToRead> opened = sys::OpenToRead(path);
  if (!opened) return false;
  const std::size_t before = out.size();
  bool whole = opened->stamp == stamp;
  // Records that follow each other are read in one call.
  for (std::size_t i = 0; whole && i < offsets.size();) {
    std::size_t last = i;
    while (last + 1 < offsets.size() && offsets[last + 1] == offsets[last] + length) ++last;
    const std::size_t size = (last - i + 1) * length;
    const std::size_t at = out.size();
    out.resize(at + size);
    const sys::IoResult<std::size_t> got = sys::ReadUpToAt(opened->fd, offsets[i], out.data() + at, size);
    whole = got && *got == size;
    if (got) sys::FileBytesRead += *got;
    i = last + 1;
  }
  close(opened->fd);
  if (!whole) out.resize(before);
  return whole;
}

StoreFileRead ReadStoreFile(const std::string& path, const sys::FileStamp* vouchedAt, std::uint64_t look) {
  std::string bytes;
  StoreFileRead read = ReadStoreFileInto(path, bytes, vouchedAt, look);
  if (read.state == StoreFileRead::State::kRead) read.bytes = std::move(bytes);
  return read;
}

}  // namespace tavrin
