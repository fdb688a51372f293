#include "store/store_files.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <iterator>
#include <optional>
#include <utility>

#include "store/damaged_copies.h"
#include "store/store_file_checks.h"
#include "sys/fs.h"
#include "sys/temp_files.h"
#include "sys/whole_file.h"

namespace tavrin {
namespace {

bool SameParts(const KeyParts& a, const KeyParts& b) {
  if (a.count != b.count) return false;
  for (int i = 0; i < a.count; ++i)
    if (a.part[i].pos != b.part[i].pos || a.part[i].width != b.part[i].width) return false;
  return true;
}

std::string FolderOf(const std::string& path) {
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// Records read at once while a file's keys are collected.
constexpr std::uint64_t kScanBytes = 1 << 20;

// The folder of path, created when missing. False on failure (LastStoreError).
bool CreateFolderOf(const std::string& path) {
  const std::string folder = FolderOf(path);
  if (folder.empty() || sys::DirectoryExists(folder)) return true;
  const sys::IoStatus made = sys::ForceDirectories(folder);
  return made || FailStore(folder, FileOperation::kCreateFolder, made.Error());
}

// Sees that what stands at path, when anything does, is a regular file the
// writer may write: a link is replaced by a regular file of its target's
// bytes (written beside, renamed over it), anything else that is no regular
// file and no folder (a device, a FIFO, a socket, a link that leads
// nowhere or to no regular file) is kept beside as ".damaged" and the file
// is begun afresh by its first write. A folder is left for the open to
// fail on. False on a failure (LastStoreError).
bool RegularFileInPlace(const std::string& path) {
  const sys::IoResult<sys::EntryKind> kind = sys::EntryKindAt(path);
  if (!kind) return FailStore(path, FileOperation::kOpen, kind.Error());
  if (*kind == sys::EntryKind::kNone || *kind == sys::EntryKind::kRegular || *kind == sys::EntryKind::kFolder)
    return true;
  if (*kind == sys::EntryKind::kLink) {
    const sys::IoResult<sys::FileToRead> target = sys::OpenToRead(path);
    if (target) {
      close(target->fd);
      const std::string copy = FolderOf(path) + "/" + sys::TempFileName();
      if (const sys::IoStatus copied = sys::CopyFile(path, copy, true); !copied) {
        sys::DeleteFile(copy);
        return FailStore(copy, FileOperation::kWrite, copied.Error());
      }
      if (const sys::IoStatus renamed = sys::ReplaceFile(copy, path); !renamed) {
        sys::DeleteFile(copy);
        return FailStore(path, FileOperation::kRename, renamed.Error());
      }
      return true;
    }
  }
  std::string keptAs;
  if (const FileFault kept = KeepDamaged(path, keptAs); kept.Failed()) return FailStore(kept);
  return true;
}

}  // namespace

std::string HoldBuffers::Take() {
  if (kept_.empty()) return {};
  std::string buffer = std::move(kept_.back());
  kept_.pop_back();
  keptBytes_ -= buffer.capacity();
  return buffer;
}

void HoldBuffers::Give(std::string buffer) {
  // A small buffer is as cheap to grow again.
  if (buffer.capacity() < 4096 || keptBytes_ + buffer.capacity() > kKeptBytes) return;
  buffer.clear();
  keptBytes_ += buffer.capacity();
  kept_.push_back(std::move(buffer));
}

StoreFile::StoreFile(std::string path, sys::ByteFile file, int length, std::uint64_t count,
                     FreeDescriptor freeDescriptor, HoldBuffers* buffers, Prior prior,
                     std::optional<CatalogueEntry> entry)
    : path_(std::move(path)),
      file_(std::move(file)),
      length_(length),
      count_(count),
      written_(count),
      freeDescriptor_(std::move(freeDescriptor)),
      buffers_(buffers),
      prior_(prior),
      entry_(entry),
      trailKept_(prior == Prior::kNew) {}

bool StoreFile::BeforeChange() {
  if (changed_) return true;
  // A file changed from outside is never settled: its entry stays, and so
  // it is not marked either; one marked already stays so.
  if (NeedsMark() && !MarkWriting(path_)) return false;
  changed_ = true;
  return true;
}

bool StoreFile::NeedsMark() const { return !changed_ && prior_ != Prior::kChanged && !(entry_ && entry_->writing); }

bool StoreFile::FlushNeedsMark() const { return !held_.empty() && NeedsMark(); }

bool StoreFile::Fail(FileOperation operation, int error) { return FailStore(path_, operation, error); }

bool StoreFile::Create() {
  if (file_.IsOpen()) return true;
  bool folderChecked = false;
  for (sys::IoStatus opened; !(opened = file_.Open(path_, sys::ByteFile::Mode::kOpenOrCreate));) {
    const int error = opened.Error();
    const bool outOfDescriptors = error == EMFILE || error == ENFILE;
    if (!outOfDescriptors && !folderChecked) {
      // Most often the folder is there (Open made it): it is looked at, and
      // made when missing, only when the file cannot be made.
      if (!CreateFolderOf(path_)) return false;
      folderChecked = true;
      if (error == ENOENT) continue;
    }
    // The file is opened to be written: a failure is a write's.
    if (!outOfDescriptors || !freeDescriptor_ || !freeDescriptor_(this))
      return FailStore(path_, FileOperation::kWrite, error);
  }
  return true;
}

void StoreFile::AddKeys(KeyMap& map, std::string_view rec) {
  const KeyText key = KeyOf(rec, map.parts);
  if (key.size == map.index.Width()) {
    map.index.Add(key.View());
  } else {
    // A record too short for the key (a cut-off file): a key no record has.
    map.index.Add(std::string(map.index.Width(), '\0'));
  }
}

bool StoreFile::Scan(KeyMap* map) {
  const bool loadKinds = !kindsLoaded_;
  if (loadKinds) {
    kinds_.clear();
    kinds_.reserve(count_);
  }
  auto take = [&](std::string_view rec) {
    if (map) AddKeys(*map, rec);
    if (loadKinds) kinds_.push_back(rec[2]);
  };
  const std::uint64_t perChunk = std::max<std::uint64_t>(1, kScanBytes / length_);
  // The bytes as they were opened are held against the catalogue on the way,
  // before anything of the file changed.
  const bool checkPrior = prior_ == Prior::kUnchecked && !changed_ && entry_ &&
                          entry_->length == written_ * static_cast<std::uint64_t>(length_);
  std::uint32_t crc = 0;
  std::string chunk;
  for (std::uint64_t slot = 0; slot < written_;) {
    std::uint64_t n = std::min(perChunk, written_ - slot);
    chunk.resize(n * length_);
    if (const sys::IoStatus moved = file_.Seek(slot * length_); !moved) return Fail(FileOperation::kSeek, moved.Error());
    // A short read without a system error: the file was cut behind our back.
    if (file_.Read(chunk.data(), chunk.size()) != chunk.size()) return Fail(FileOperation::kRead, file_.ReadError());
    if (checkPrior) crc = Crc32(chunk, crc);
    for (std::uint64_t i = 0; i < n; ++i) take(std::string_view(chunk).substr(i * length_, length_));
    slot += n;
  }
  if (checkPrior) {
    prior_ = crc == entry_->crc ? Prior::kVouched : Prior::kChanged;
    crc_ = crc;
  }
  for (std::uint64_t slot = written_; slot < count_; ++slot)
    take(std::string_view(held_).substr((slot - written_) * length_, length_));
  kindsLoaded_ = true;
  return true;
}

StoreFile::KeyMap* StoreFile::MapFor(const KeyParts& parts) {
  for (auto& map : maps_)
    if (SameParts(map->parts, parts)) return map.get();
  auto map = std::make_unique<KeyMap>();
  map->parts = parts;
  map->index.Reset(KeyWidth(parts));
  map->index.Reserve(count_);
  if (!Scan(map.get())) return nullptr;
  maps_.push_back(std::move(map));
  return maps_.back().get();
}

std::int64_t StoreFile::Find(const KeyParts& parts, std::string_view key) {
  KeyMap* map = MapFor(parts);
  if (!map) return -2;
  return map->index.Find(key);
}

std::int64_t StoreFile::FindNext(const KeyParts& parts, std::string_view key, std::uint64_t after) {
  KeyMap* map = MapFor(parts);
  if (!map) return -2;
  return map->index.FindNext(key, after);
}

std::string_view StoreFile::KeyAt(const KeyParts& parts, std::uint64_t slot) {
  const KeyMap* map = MapFor(parts);
  if (!map) return {};
  return map->index.Key(slot);
}

std::optional<char> StoreFile::StoredKind(std::uint64_t slot) {
  if (!kindsLoaded_ && !Scan(nullptr)) return std::nullopt;
  return kinds_[slot];
}

bool StoreFile::Replace(std::uint64_t slot, std::string_view rec) {
  ++StoreGeneration;
  if (slot < written_) {
    if (!BeforeChange()) return false;
    replaced_ = true;
  }
  if (slot >= written_) {
    held_.replace((slot - written_) * length_, rec.size(), rec);
  } else if (const sys::IoStatus moved = file_.Seek(slot * length_); !moved) {
    return Fail(FileOperation::kSeek, moved.Error());
  } else if (!WriteOwn(rec)) {
    return false;
  }
  if (kindsLoaded_) kinds_[slot] = rec[2];
  for (auto& map : maps_) {
    if (KeyOf(rec, map->parts).View() != map->index.Key(slot)) {
      // The record's key changed (an SE matched by horse number): collect
      // the keys afresh at the next lookup.
      maps_.clear();
      break;
    }
  }
  return true;
}

bool StoreFile::SetKind(std::uint64_t slot, char kind) {
  ++StoreGeneration;
  if (slot < written_) {
    if (!BeforeChange()) return false;
    replaced_ = true;
  }
  if (slot >= written_) {
    held_[(slot - written_) * length_ + 2] = kind;
  } else if (const sys::IoStatus moved = file_.Seek(slot * length_ + 2); !moved) {
    return Fail(FileOperation::kSeek, moved.Error());
  } else if (!WriteOwn(std::string_view(&kind, 1))) {
    return false;
  }
  if (kindsLoaded_) kinds_[slot] = kind;
  return true;
}

bool StoreFile::Append(std::string_view records, bool hold) {
  ++StoreGeneration;
  const std::uint64_t n = records.size() / length_;
  if (!hold || records.size() >= kHoldBytes) {
    // A block as big as a flush goes straight to the file.
    if (!Flush() || !BeforeChange() || !Create()) return false;
    if (const sys::IoStatus moved = file_.Seek(written_ * length_); !moved) return Fail(FileOperation::kSeek, moved.Error());
    if (!WriteOwn(records)) return false;
    crc_ = Crc32(records, crc_);
    written_ += n;
  } else {
    if (held_.capacity() == 0 && buffers_) held_ = buffers_->Take();
    held_.append(records);
  }
  for (auto& map : maps_) map->index.Reserve(count_ + n);
  for (std::uint64_t i = 0; i < n; ++i) {
    const std::string_view rec = records.substr(i * length_, length_);
    for (auto& map : maps_) AddKeys(*map, rec);
    if (kindsLoaded_) kinds_.push_back(rec[2]);
  }
  count_ += n;
  return held_.size() < kHoldBytes || Flush();
}

bool StoreFile::Flush() {
  if (held_.empty()) return true;
  if (!BeforeChange() || !Create()) return false;
  if (const sys::IoStatus moved = file_.Seek(written_ * length_); !moved) return Fail(FileOperation::kSeek, moved.Error());
  if (!WriteOwn(held_)) return false;
  crc_ = Crc32(held_, crc_);
  written_ = count_;
  // The room goes too, hundreds of files may be open: back to the buffers
  // kept for the next file, or freed.
  if (buffers_) buffers_->Give(std::move(held_));
  std::string().swap(held_);
  return true;
}

bool StoreFile::WriteOwn(std::string_view bytes) {
  // A stamp other than the one the last write left: a change from outside
  // came between, which the running checksum does not hold.
  if (trailKept_ && trail_ && file_.Stamp() != trail_) trailKept_ = false;
  if (const sys::IoStatus put = file_.Write(bytes.data(), bytes.size()); !put)
    return Fail(FileOperation::kWrite, put.Error());
  if (trailKept_) {
    trail_ = file_.Stamp();
    trailKept_ = trail_.has_value();
  }
  return true;
}

bool StoreFile::ChecksumFromDisk(std::uint64_t priorLength, bool check, std::uint32_t& crc, std::uint32_t& priorCrc,
                                 std::optional<std::string>& damage) {
  // Read through the file's own descriptor: the process may have none to spare.
  std::string bytes;
  if (file_.IsOpen()) {
    const sys::IoResult<std::uint64_t> size = file_.Size();
    if (!size) return Fail(FileOperation::kSize, size.Error());
    bytes.resize(*size);
    if (const sys::IoStatus moved = file_.Seek(0); !moved) return Fail(FileOperation::kSeek, moved.Error());
    if (file_.Read(bytes.data(), bytes.size()) != bytes.size()) return Fail(FileOperation::kRead, file_.ReadError());
  }
  const std::uint64_t length = written_ * static_cast<std::uint64_t>(length_);
  // What lies past the records written is no record (a write of another
  // program): the file is checked as it stands.
  const std::string_view whole = bytes.size() == length ? std::string_view(bytes) : std::string_view();
  priorCrc = Crc32(std::string_view(bytes).substr(0, std::min<std::uint64_t>(priorLength, bytes.size())));
  crc = Crc32(std::string_view(bytes).substr(std::min<std::uint64_t>(priorLength, bytes.size())), priorCrc);
  if (bytes.size() != length) damage = "ファイルの長さが書き込んだ長さと違います";
  else if (check) damage = StructuralDamage(path_, whole);
  return true;
}

bool StoreFile::TakeSettled(std::optional<WrittenFile>& settled) {
  settled.reset();
  pending_.reset();
  if (!changed_) return true;
  if (CatalogueKey(path_).empty() || prior_ == Prior::kChanged) {
    // No file of the store, or one changed from outside (never marked):
    // nothing to settle.
    changed_ = false;
    return true;
  }
  if (!Flush()) return false;
  const std::uint64_t length = written_ * static_cast<std::uint64_t>(length_);
  pendingChanged_ = false;
  if ((prior_ == Prior::kNew || prior_ == Prior::kVouched) && !replaced_) {
    settled = WrittenFile{path_, length, crc_};
    // The bytes are the ones written, unless a change from outside came
    // after the last write (or between writes, which ended the trail).
    if (trailKept_ && trail_ && file_.Stamp() == trail_) settled->stamp = file_.StampSetBack();
  } else {
    // Vouched for before the appends, unless its first bytes changed since.
    const bool appendedOnly = prior_ == Prior::kUnchecked && !replaced_ && entry_;
    const bool known = prior_ == Prior::kVouched || appendedOnly;
    std::uint32_t crc = 0, priorCrc = 0;
    std::optional<std::string> damage;
    // Set back before the bytes are read: a change after the read moves
    // the stamp, one before is in the checksum.
    const std::optional<sys::FileStamp> stamp = file_.StampSetBack();
    if (!ChecksumFromDisk(appendedOnly ? entry_->length : 0, !known, crc, priorCrc, damage)) return false;
    if (appendedOnly && priorCrc != entry_->crc) {
      // Changed from outside before the appends: its entry goes back.
      settled = WrittenFile{path_, entry_->length, entry_->crc};
      pendingChanged_ = true;
    } else if (damage) {
      // Unknown, and no sound file of its kind: left marked.
      changed_ = false;
      entry_ = CatalogueEntry{true, 0, 0, std::nullopt};
      return true;
    } else {
      settled = WrittenFile{path_, length, crc, stamp};
    }
  }
  pending_ = settled;
  return true;
}

void StoreFile::Settled() {
  if (!pending_) return;
  changed_ = false;
  replaced_ = false;
  entry_ = CatalogueEntry{false, pending_->length, pending_->crc, std::nullopt};
  if (pendingChanged_) {
    prior_ = Prior::kChanged;
  } else {
    prior_ = Prior::kVouched;
    crc_ = pending_->crc;
  }
  // Settled with its stamp, the file's next writes go on from it.
  trail_ = pending_->stamp;
  trailKept_ = trail_.has_value();
  pending_.reset();
  pendingChanged_ = false;
}

StoreFile* StoreFiles::Open(const std::string& path, int length) {
  // Records come file by file: most often it is the file used last.
  if (!lru_.empty() && lru_.front().path == path) return lru_.front().file.get();
  if (auto it = byPath_.find(path); it != byPath_.end()) {
    lru_.splice(lru_.begin(), lru_, it->second);
    return lru_.front().file.get();
  }
  if (!RegularFileInPlace(path)) return nullptr;
  sys::ByteFile file;
  for (sys::IoStatus opened; !(opened = file.Open(path, sys::ByteFile::Mode::kOpenExisting));) {
    const int error = opened.Error();
    if (error != EMFILE && error != ENFILE) {
      // The file is missing (or cannot be opened to be written): its folder
      // is made when missing, or told as the fault when it cannot be; a
      // file that cannot be opened is a write that failed.
      if (!CreateFolderOf(path)) return nullptr;
      if (error == ENOENT) break;
      FailStore(path, FileOperation::kWrite, error);
      return nullptr;
    }
    // Out of file descriptors: give up the file used longest ago and retry.
    const Freed freed = CloseOldestWithDescriptor(nullptr);
    if (freed == Freed::kWriteError) return nullptr;
    if (freed == Freed::kNone) {
      FailStore(path, FileOperation::kOpen, error);
      return nullptr;
    }
  }
  std::uint64_t count = 0;
  const std::optional<CatalogueEntry> entry = CataloguedFile(path);
  const bool settled = entry && !entry->writing;
  // A missing file the catalogue knows was taken away from outside: what is
  // written now is not the file it vouched for.
  StoreFile::Prior prior = !settled ? (file.IsOpen() ? StoreFile::Prior::kUnknown : StoreFile::Prior::kNew)
                                    : (file.IsOpen() ? StoreFile::Prior::kUnchecked : StoreFile::Prior::kChanged);
  if (file.IsOpen()) {
    const sys::IoResult<std::uint64_t> size = file.Size();
    if (!size) {
      FailStore(path, FileOperation::kSize, size.Error());
      return nullptr;
    }
    count = *size / length;
    if (settled && *size != entry->length) prior = StoreFile::Prior::kChanged;
    // A record cut off by a crash is no record: the next one goes in its place.
    if (*size % length != 0) {
      // The cut is a change: the file is marked first (one the catalogue
      // vouched for was changed from outside, and stays as it is there).
      if (prior != StoreFile::Prior::kChanged && !MarkWriting(path)) return nullptr;
      if (const sys::IoStatus cut = file.Truncate(count * length); !cut) {
        FailStore(path, FileOperation::kWrite, cut.Error());
        return nullptr;
      }
    }
  }
  if (lru_.size() >= OpenLimit() && !CloseOldest()) return nullptr;
  auto freeDescriptor = [this](const StoreFile* except) { return CloseOldestWithDescriptor(except) == Freed::kOne; };
  lru_.push_front(Entry{path, std::make_unique<StoreFile>(path, std::move(file), length, count, freeDescriptor,
                                                          &buffers_, prior, entry)});
  byPath_[path] = lru_.begin();
  return lru_.front().file.get();
}

size_t StoreFiles::OpenLimit() {
  rlimit limit;
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return kMaxOpen;
  return std::clamp<size_t>(limit.rlim_cur / 4, 1, kMaxOpen);
}

bool StoreFiles::MarkBeforeFlush(const std::vector<StoreFile*>& files) {
  std::vector<std::string> paths;
  std::vector<StoreFile*> marked;
  for (StoreFile* file : files)
    if (file->FlushNeedsMark()) {
      paths.push_back(file->Path());
      marked.push_back(file);
    }
  if (marked.size() < 2) return true;
  if (!MarkWriting(paths)) return false;
  for (StoreFile* file : marked) file->MarkedWriting();
  return true;
}

bool StoreFiles::SettleFiles(const std::vector<StoreFile*>& files) {
  // The files about to be written for the first time since they were
  // settled are marked together, in one transaction of the catalogue
  // rather than one each, before any of them changes.
  if (!MarkBeforeFlush(files)) return false;
  std::vector<WrittenFile> settled;
  std::vector<StoreFile*> taken;
  bool ok = true;
  for (StoreFile* file : files) {
    std::optional<WrittenFile> one;
    // What is held back is a change too: written first.
    if (!file->Flush() || !file->TakeSettled(one)) {
      ok = false;
      continue;
    }
    if (!one) continue;
    settled.push_back(std::move(*one));
    taken.push_back(file);
  }
  if (!Settle(settled)) return false;
  for (StoreFile* file : taken) file->Settled();
  return ok;
}

bool StoreFiles::SettleAll() {
  if (!FlushAll()) return false;
  std::vector<StoreFile*> changed;
  for (Entry& entry : lru_)
    if (entry.file->Changed()) changed.push_back(entry.file.get());
  return SettleFiles(changed);
}

bool StoreFiles::CloseOldest() {
  // A few of the files used longest ago go together, settled in one
  // transaction of the catalogue rather than one each.
  const size_t count = std::clamp<size_t>(lru_.size() / 16, 1, 16);
  std::vector<StoreFile*> oldest;
  for (auto it = lru_.rbegin(); oldest.size() < count && it != lru_.rend(); ++it) oldest.push_back(it->file.get());
  if (!SettleFiles(oldest)) return false;
  bool flushed = true;
  for (size_t i = 0; i < oldest.size(); ++i) {
    flushed = lru_.back().file->Flush() && flushed;
    byPath_.erase(lru_.back().path);
    lru_.pop_back();
  }
  return flushed;
}

StoreFiles::Freed StoreFiles::CloseOldestWithDescriptor(const StoreFile* except) {
  for (auto it = lru_.rbegin(); it != lru_.rend(); ++it) {
    StoreFile* file = it->file.get();
    if (file == except || !file->HasDescriptor()) continue;
    if (!SettleFiles({file}) || !file->Flush()) return Freed::kWriteError;
    byPath_.erase(it->path);
    lru_.erase(std::next(it).base());
    return Freed::kOne;
  }
  return Freed::kNone;
}

bool StoreFiles::FlushAll() {
  std::vector<StoreFile*> files;
  for (Entry& entry : lru_) files.push_back(entry.file.get());
  if (!MarkBeforeFlush(files)) return false;
  for (Entry& entry : lru_) {
    if (!entry.file->Flush()) return false;
  }
  return true;
}

bool StoreFiles::Forget(const std::string& path) {
  auto it = byPath_.find(path);
  if (it == byPath_.end()) return true;
  const bool flushed = SettleFiles({it->second->file.get()}) && it->second->file->Flush();
  lru_.erase(it->second);
  byPath_.erase(it);
  return flushed;
}

bool StoreFiles::Clear() {
  // Every file is written and closed; the first failure is the one reported.
  std::optional<StoreError> first;
  if (!SettleAll()) first = LastStoreError();
  for (Entry& entry : lru_) {
    if (!entry.file->Flush() && !first) first = LastStoreError();
  }
  if (first) FailStore(*first);
  byPath_.clear();
  lru_.clear();
  return !first;
}

}  // namespace tavrin
