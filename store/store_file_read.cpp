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

StoreFileRead ReadStoreFileInto(const std::string& path, std::string& buffer) {
  StoreFileRead read;
  buffer.clear();
  if (path.empty()) return read;
  const int error = sys::ReadWholeFileInto(path, buffer);
  if (error == 0) {
    read.state = StoreFileRead::State::kRead;
    return read;
  }
  if (IsMissingFileError(error)) return read;
  if (const std::string damage = DamageInPlaceOf(error); !damage.empty()) {
    read.state = StoreFileRead::State::kDamaged;
    read.fault = DamagedFault(path, damage);
    return read;
  }
  read.state = StoreFileRead::State::kUnreadable;
  read.fault = OperationFault(path, FileOperation::kRead, error);
  return read;
}

StoreFileRead ReadStoreFile(const std::string& path) {
  std::string bytes;
  StoreFileRead read = ReadStoreFileInto(path, bytes);
  if (read.state == StoreFileRead::State::kRead) read.bytes = std::move(bytes);
  return read;
}

}  // namespace tavrin
