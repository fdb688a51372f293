/*
 * Finds a free damaged name and renames onto it without replacing, in two variants that share the
 * search and the retry. Another process may take the name in between, so EEXIST sends the loop
 * back for a fresh search, while another error ends the call. KeepDamaged renames a temporary copy
 * when the path is a regular file; SetDamagedAside renames the original.
 */
#include "store/damaged_copies.h"

#include <cerrno>

#include "sys/fs.h"
#include "sys/temp_files.h"

namespace tavrin {
namespace {

constexpr int kDamagedCopies = 99;

}  // namespace

int DamagedCopiesKept() { return kDamagedCopies; }

std::optional<std::string> FreeDamagedName(const std::string& path) {
  for (int n = 1; n <= kDamagedCopies; ++n) {
    const std::string name = path + ".damaged" + (n == 1 ? std::string() : std::to_string(n));
    // A name whose kind cannot be read becomes kOther and counts as taken, so the search goes on
    // to the next number.
    if (sys::EntryKindAt(name).value_or(sys::EntryKind::kOther) == sys::EntryKind::kNone) return name;
  }
  return std::nullopt;
}

FileFault KeepDamaged(const std::string& path, std::string& keptAs) {
  const bool regular = sys::EntryKindAt(path).value_or(sys::EntryKind::kOther) == sys::EntryKind::kRegular;
  std::string copy;
  // A name taken between the look and the rename is passed by.
  for (int tries = 0; tries < kDamagedCopies; ++tries) {
    const std::optional<std::string> name = FreeDamagedName(path);
    if (!name) break;
    // The copy is made once; after an EEXIST the next try renames the same one.
    if (regular && copy.empty()) {
      // The copy goes beside the original, so the rename stays in one folder. Without a slash,
      // rfind gives npos, and npos + 1 is 0, an empty prefix.
      copy = path.substr(0, path.rfind('/') + 1) + sys::TempFileName();
      if (const sys::IoStatus copied = sys::CopyFile(path, copy, true); !copied) {
        if (sys::FileExists(copy)) sys::DeleteFile(copy);
        return OperationFault(*name, FileOperation::kWrite, copied.Error());
      }
    }
    const sys::IoStatus moved = sys::MoveFile(regular ? copy : path, *name);
    if (moved) {
      keptAs = *name;
      return {};
    }
    if (moved.Error() != EEXIST) {
      if (!copy.empty()) sys::DeleteFile(copy);
      return OperationFault(*name, FileOperation::kRename, moved.Error());
    }
  }
  if (!copy.empty()) sys::DeleteFile(copy);
  return OperationFault(path + ".damaged", FileOperation::kRename, EEXIST);
}

FileFault SetDamagedAside(const std::string& path, std::string& keptAs) {
  for (int tries = 0; tries < kDamagedCopies; ++tries) {
    const std::optional<std::string> name = FreeDamagedName(path);
    if (!name) break;
    const sys::IoStatus moved = sys::MoveFile(path, *name);
    if (moved) {
      keptAs = *name;
      return {};
    }
    if (moved.Error() != EEXIST) return OperationFault(*name, FileOperation::kRename, moved.Error());
  }
  return OperationFault(path + ".damaged", FileOperation::kRename, EEXIST);
}

}  // namespace tavrin
