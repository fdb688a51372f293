/*
 * Turns a memo key into a path and reads or writes that file as whole lines. An empty FileFault
 * means success, and reading a missing file or clearing one that doesn't exist also counts as
 * success.
 */
#include "views/seiseki_memo_file.h"

#include "core/folders.h"
#include "core/race_key.h"
#include "sys/fs.h"
#include "sys/whole_file.h"

namespace tavrin {

std::string SeisekiMemoPath(const std::string& memoKey, char which) {
  const RaceKey key(memoKey);
  return YosouDir + "/" + key.Year() + "/MM/MM" + key.FileKey() + which + ".dat";
}

FileFault ReadSeisekiMemoFile(const std::string& path, std::vector<std::string>& lines) {
  lines.clear();
  // This test keeps a missing file apart from a failed read, which returns a fault.
  if (!sys::FileExists(path)) return {};
  sys::IoResult<std::vector<std::string>> read = sys::ReadLines(path);
  if (!read) return OperationFault(path, FileOperation::kRead, read.Error());
  lines = std::move(*read);
  return {};
}

FileFault WriteSeisekiMemoFile(const std::string& path, const std::vector<std::string>& lines) {
  if (lines.empty()) {
    if (!sys::FileExists(path)) return {};
    const sys::IoStatus deleted = sys::DeleteFile(path);
    return deleted ? FileFault{} : OperationFault(path, FileOperation::kDelete, deleted.Error());
  }
  const std::string folder = path.substr(0, path.find_last_of('/'));
  // The folder must exist before WriteLines runs; its path is everything before the last slash.
  if (const sys::IoStatus made = sys::ForceDirectories(folder); !made)
    return OperationFault(folder, FileOperation::kCreateFolder, made.Error());
  const sys::IoStatus written = sys::WriteLines(path, lines);
  return written ? FileFault{} : OperationFault(path, FileOperation::kWrite, written.Error());
}

}  // namespace tavrin
