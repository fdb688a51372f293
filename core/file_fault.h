// A failure of a file, handed back by the routine that met it instead of
// shown there: what could not be done with which file and the system's
// error number, or what is wrong in a file that was read. The window that
// called the routine shows Text() in the error box (ShowFileFault).
//
//   const FileFault fault = SaveSomething(...);
//   if (fault.Failed()) ShowFileFault(fault);
#pragma once

#include <string>
#include <vector>

#include "core/shared_files.h"

namespace tavrin {

struct FileFault {
  // kMissing: there is no such file. kOpen .. kCreateFolder: that call
  // failed (as the FileOperation of the same name). kDamaged: the file was
  // read but holds what it must not.
  enum class Kind { kNone, kMissing, kOpen, kSize, kSeek, kRead, kWrite, kRename, kDelete, kCreateFolder, kDamaged };
  Kind kind = Kind::kNone;
  std::string path;
  int error = 0;       // the errno of the call that failed; 0 for a read
                       // that found the file shorter than its records
  std::string damage;  // kDamaged: what the file holds that it must not

  bool Failed() const { return kind != Kind::kNone; }
  // The error box's text: what could not be done with path and why
  // (FileErrorText), or that the file is damaged and how (DamagedFileText).
  std::string Text() const;
};

// The framework's error box with fault.Text().
void ShowFileFault(const FileFault& fault);

FileFault MissingFault(const std::string& path);
// The fault of operation on path that failed with error (0: a read that
// found the file shorter than its records).
FileFault OperationFault(const std::string& path, FileOperation operation, int error);
FileFault DamagedFault(const std::string& path, const std::string& damage);
// The fault of a call on path that failed with error: kMissing for an error
// that says there is no file (sys::IsNoFileError), else kind.
FileFault CallFault(FileFault::Kind kind, const std::string& path, int error);

// The bytes (lines) of path into bytes (lines); kMissing when there is no
// such file, kRead with the error number when it cannot be read.
FileFault ReadFileInto(const std::string& path, std::string& bytes);
FileFault ReadLinesOf(const std::string& path, std::vector<std::string>& lines);
// Replaces path with bytes (lines, CR LF each) atomically; kWrite with the
// error number when that fails (the old file unchanged).
FileFault WriteFileWhole(const std::string& path, const std::string& bytes);
FileFault WriteLinesWhole(const std::string& path, const std::vector<std::string>& lines);
// Deletes path when it exists; kDelete with the error number when that fails.
FileFault DeleteIfThere(const std::string& path);

}  // namespace tavrin
