#include "store/store_file_read.h"

#include <cerrno>
#include <utility>

#include "core/shared_files.h"
#include "sys/io_status.h"
#include "sys/whole_file.h"

namespace tavrin {

bool IsMissingFileError(int error) { return error == ENOENT || error == ENOTDIR; }

std::string DamageInPlaceOf(int error) {
  if (error == EISDIR) return "ファイルの代わりにフォルダがあります";
  if (error == ELOOP || error == sys::kNotRegularFile) return SystemErrorText(error);
  return {};
}

StoreFileRead ReadStoreFile(const std::string& path) {
  StoreFileRead read;
  if (path.empty()) return read;
  sys::IoResult<std::string> bytes = sys::ReadWholeFile(path);
  if (bytes) {
    read.state = StoreFileRead::State::kRead;
    read.bytes = std::move(*bytes);
    return read;
  }
  if (IsMissingFileError(bytes.Error())) return read;
  if (const std::string damage = DamageInPlaceOf(bytes.Error()); !damage.empty()) {
    read.state = StoreFileRead::State::kDamaged;
    read.fault = DamagedFault(path, damage);
    return read;
  }
  read.state = StoreFileRead::State::kUnreadable;
  read.fault = OperationFault(path, FileOperation::kRead, bytes.Error());
  return read;
}

}  // namespace tavrin
