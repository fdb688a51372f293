#include "core/file_fault.h"

#include <cerrno>

#include "core/shared_files.h"
#include "sys/fs.h"
#include "sys/whole_file.h"

namespace tavrin {

std::string FileFault::Text() const {
  switch (kind) {
    case Kind::kNone: return "";
    case Kind::kMissing: return FileErrorText(path, error != 0 ? error : ENOENT, FileOperation::kOpen);
    case Kind::kRead: return FileErrorText(path, error, FileOperation::kRead);
    case Kind::kWrite: return FileErrorText(path, error, FileOperation::kWrite);
    case Kind::kDelete: return FileErrorText(path, error, FileOperation::kDelete);
    case Kind::kCreateFolder: return FileErrorText(path, error, FileOperation::kCreateFolder);
    case Kind::kDamaged: return DamagedFileText(path, damage);
  }
  return "";
}

FileFault MissingFault(const std::string& path) { return {FileFault::Kind::kMissing, path, ENOENT, ""}; }

FileFault DamagedFault(const std::string& path, const std::string& damage) {
  return {FileFault::Kind::kDamaged, path, 0, damage};
}

FileFault CallFault(FileFault::Kind kind, const std::string& path, int error) {
  if (error == 0) return {};
  if (sys::IsNoFileError(error)) return {FileFault::Kind::kMissing, path, error, ""};
  return {kind, path, error, ""};
}

FileFault ReadFileInto(const std::string& path, std::string& bytes) {
  return CallFault(FileFault::Kind::kRead, path, sys::ReadWholeFileInto(path, bytes));
}

FileFault ReadLinesOf(const std::string& path, std::vector<std::string>& lines) {
  return CallFault(FileFault::Kind::kRead, path, sys::ReadLinesInto(path, lines));
}

FileFault WriteFileWhole(const std::string& path, const std::string& bytes) {
  const int error = sys::WriteWholeFileError(path, bytes);
  return error == 0 ? FileFault{} : FileFault{FileFault::Kind::kWrite, path, error, ""};
}

FileFault WriteLinesWhole(const std::string& path, const std::vector<std::string>& lines) {
  const int error = sys::WriteLinesError(path, lines);
  return error == 0 ? FileFault{} : FileFault{FileFault::Kind::kWrite, path, error, ""};
}

FileFault DeleteIfThere(const std::string& path) {
  const int error = sys::DeleteFileError(path);
  if (error == 0 || error == ENOENT) return {};
  return {FileFault::Kind::kDelete, path, error, ""};
}

}  // namespace tavrin
