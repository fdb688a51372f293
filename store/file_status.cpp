/*
 * Builds the three failed kinds of status and words them for the user, the kind alone deciding
 * whether the error number or the damage goes into the text.
 */
#include "store/file_status.h"

#include "core/shared_files.h"

namespace tavrin {

FileStatus FileReadFailed(const std::string& path, int errorNumber) {
  return {FileStatus::kReadFailed, path, errorNumber, ""};
}

FileStatus FileWriteFailed(const std::string& path, int errorNumber) {
  return {FileStatus::kWriteFailed, path, errorNumber, ""};
}

// The error number stays 0: FileStatusText words this kind from path and damage only.
FileStatus FileDamaged(const std::string& path, const std::string& damage) {
  return {FileStatus::kDamaged, path, 0, damage};
}

// A kind added to FileStatus needs its own case here, or its text comes out empty.
std::string FileStatusText(const FileStatus& status) {
  switch (status.kind) {
    case FileStatus::kReadFailed: return FileErrorText(status.path, status.errorNumber, FileOperation::kRead);
    case FileStatus::kWriteFailed: return FileErrorText(status.path, status.errorNumber, FileOperation::kWrite);
    case FileStatus::kDamaged: return DamagedFileText(status.path, status.damage);
    case FileStatus::kOk:
    case FileStatus::kMissing: break;
  }
  return "";
}

}  // namespace tavrin
