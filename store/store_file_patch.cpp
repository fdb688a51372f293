/*
 * Holds a file's bytes in memory, writes changed ranges back through the same open file and keeps
 * the catalogue in step. What Read finds in the catalogue decides whether Write marks the file and
 * whether Finish settles it, so the calls must come in that order.
 */
#include "store/store_file_patch.h"

#include <utility>

#include "store/store_error.h"
#include "store/store_file_checks.h"
#include "store/store_file_read.h"

namespace tavrin {

StoreFilePatch::StoreFilePatch(std::string path) : path_(std::move(path)) {}

bool StoreFilePatch::Read() {
  if (const sys::IoStatus opened = file_.Open(path_, sys::ByteFile::Mode::kOpenExisting); !opened) {
    // Missing() alone tells this case from a failure, as no store error is set here.
    if (IsMissingFileError(opened.Error())) {
      missing_ = true;
      return false;
    }
    return FailStore(path_, FileOperation::kOpen, opened.Error());
  }
  const sys::IoResult<std::uint64_t> size = file_.Size();
  if (!size) return FailStore(path_, FileOperation::kSize, size.Error());
  bytes_.assign(*size, '\0');
  if (!bytes_.empty() && file_.Read(bytes_.data(), bytes_.size()) != bytes_.size())
    return FailStore(path_, FileOperation::kRead, file_.ReadError());
  entry_ = CataloguedFile(path_);
  // This must be worked out now, before the caller changes bytes_ in place.
  vouched_ = entry_ && !entry_->writing && entry_->length == bytes_.size() && entry_->crc == Crc32(bytes_);
  return true;
}

// The range must lie within Bytes(), as offset and count are not checked.
bool StoreFilePatch::Write(std::size_t offset, std::size_t count) {
  const bool changedOutside = entry_ && !entry_->writing && !vouched_;
  // A file changed from outside keeps its entry: it is not marked; one
  // marked already stays so.
  if (!written_ && !changedOutside && !(entry_ && entry_->writing) && !MarkWriting(path_)) return false;
  written_ = true;
  if (const sys::IoStatus moved = file_.Seek(offset); !moved) return FailStore(path_, FileOperation::kSeek, moved.Error());
  if (const sys::IoStatus put = file_.Write(bytes_.data() + offset, count); !put)
    return FailStore(path_, FileOperation::kWrite, put.Error());
  return true;
}

bool StoreFilePatch::Finish() {
  file_.Close();
  if (!written_) return true;
  const bool known = entry_ && !entry_->writing;
  if (known && !vouched_) return true;
  // A file the catalogue did not know is vouched for once it is sound.
  if (!known && StructuralDamage(path_, bytes_)) return true;
  // The checksum is of the bytes in memory, so every change to Bytes() must have been written
  // successfully before Finish is called.
  return Settle({{path_, bytes_.size(), Crc32(bytes_)}});
}

}  // namespace tavrin
