/*
 * Turns the outcome of file calls into FileFault values, and those values into the text of the
 * error box. The read, write and delete helpers each make one sys call and hand back a default
 * fault (kNone) on success, so nothing is shown until a caller passes the fault to ShowFileFault.
 * Reads go through CallFault, which tells an absent file from other failures; writes report kWrite
 * whatever the error.
 */
#include "core/file_fault.h"

#include <cerrno>
#include <utility>

#include "core/shared_files.h"
#include "core/shown_fault.h"
#include "sys/fs.h"
#include "sys/whole_file.h"

namespace tavrin {

std::string FileFault::Text() const {
  switch (kind) {
    case Kind::kNone: return "";
    // A kMissing fault that carries error 0 still gets a reason in its text, because ENOENT stands
    // in for it.
    case Kind::kMissing: return FileErrorText(path, error != 0 ? error : ENOENT, FileOperation::kOpen);
    case Kind::kOpen: return FileErrorText(path, error, FileOperation::kOpen);
    case Kind::kSize: return FileErrorText(path, error, FileOperation::kSize);
    case Kind::kSeek: return FileErrorText(path, error, FileOperation::kSeek);
    case Kind::kRead: return FileErrorText(path, error, FileOperation::kRead);
    case Kind::kWrite: return FileErrorText(path, error, FileOperation::kWrite);
    case Kind::kRename: return FileErrorText(path, error, FileOperation::kRename);
    case Kind::kDelete: return FileErrorText(path, error, FileOperation::kDelete);
    case Kind::kCreateFolder: return FileErrorText(path, error, FileOperation::kCreateFolder);
    case Kind::kDamaged: return DamagedFileText(path, damage);
  }
  return "";
}

void ShowFileFault(const FileFault& fault) {
  // A store file's fault names the file as the user finds it there.
  ShowErrorBox(IsStorePath(fault.path) ? ShownFaultText(fault.Text(), fault.path) : fault.Text());
}

FileFault OperationFault(const std::string& path, FileOperation operation, int error) {
  FileFault::Kind kind = FileFault::Kind::kOpen;
  switch (operation) {
    case FileOperation::kOpen: kind = FileFault::Kind::kOpen; break;
    case FileOperation::kCreateFolder: kind = FileFault::Kind::kCreateFolder; break;
    case FileOperation::kSize: kind = FileFault::Kind::kSize; break;
    case FileOperation::kSeek: kind = FileFault::Kind::kSeek; break;
    case FileOperation::kRead: kind = FileFault::Kind::kRead; break;
    case FileOperation::kWrite: kind = FileFault::Kind::kWrite; break;
    case FileOperation::kDelete: kind = FileFault::Kind::kDelete; break;
    case FileOperation::kRename: kind = FileFault::Kind::kRename; break;
  }
  return {kind, path, error, ""};
}

FileFault MissingFault(const std::string& path) { return {FileFault::Kind::kMissing, path, ENOENT, ""}; }

FileFault DamagedFault(const std::string& path, const std::string& damage) {
  return {FileFault::Kind::kDamaged, path, 0, damage};
}

// Error 0 means success here, so a read that came up short without an errno must be reported
// through OperationFault instead: that one gives a kRead fault for error 0, this one gives no
// fault.
FileFault CallFault(FileFault::Kind kind, const std::string& path, int error) {
  if (error == 0) return {};
  // The caller's kind gives way to kMissing, but the error number is kept, so Text() states the
  // reason the system gave.
  if (sys::IsNoFileError(error)) return {FileFault::Kind::kMissing, path, error, ""};
  return {kind, path, error, ""};
}

FileFault ReadFileInto(const std::string& path, std::string& bytes) {
  return CallFault(FileFault::Kind::kRead, path, sys::ReadWholeFileInto(path, bytes));
}

FileFault ReadLinesOf(const std::string& path, std::vector<std::string>& lines) {
  sys::IoResult<std::vector<std::string>> read = sys::ReadLines(path);
  // The old contents of lines are replaced on failure too, so a caller that ignores the fault sees
  // an empty list and not stale lines.
  lines = read ? std::move(*read) : std::vector<std::string>();
  return CallFault(FileFault::Kind::kRead, path, read.Error());
}

FileFault WriteFileWhole(const std::string& path, const std::string& bytes) {
  const sys::IoStatus written = sys::WriteWholeFile(path, bytes);
  return written ? FileFault{} : FileFault{FileFault::Kind::kWrite, path, written.Error(), ""};
}

FileFault WriteLinesWhole(const std::string& path, const std::vector<std::string>& lines) {
  const sys::IoStatus written = sys::WriteLines(path, lines);
  return written ? FileFault{} : FileFault{FileFault::Kind::kWrite, path, written.Error(), ""};
}

FileFault DeleteIfThere(const std::string& path) {
  const sys::IoStatus deleted = sys::DeleteFile(path);
  // A file that was not there counts as deleted; other errors become kDelete.
  if (deleted || deleted.Error() == ENOENT) return {};
  return {FileFault::Kind::kDelete, path, deleted.Error(), ""};
}

}  // namespace tavrin
