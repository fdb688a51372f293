#include "store/race_index_repair.h"

#include <cerrno>

#include "store/record_checks.h"
#include "store/record_store.h"
#include "store/store_error.h"
#include "sys/fs.h"
#include "sys/temp_files.h"

namespace tavrin {
namespace {

constexpr int kDamagedCopies = 99;

IndexRebuildEnd Failed(FileFault fault) {
  IndexRebuildEnd end;
  end.outcome = IndexRebuildEnd::kFailed;
  end.fault = std::move(fault);
  return end;
}

// Takes the temporary file away; the end handed in is handed back.
IndexRebuildEnd Dropped(const std::string& temp, IndexRebuildEnd end) {
  if (sys::FileExists(temp)) sys::DeleteFile(temp);
  return end;
}

// Keeps what is at path under a free damaged name (keptAs): a copy of a
// file, made under a temporary name and renamed to the free name without
// replacing anything, so that no kept copy is ever written over (path keeps
// its bytes until the new file replaces them); a folder in the file's place
// is moved there. A fault when that failed; nothing is left behind then.
FileFault KeepDamaged(const std::string& path, std::string& keptAs) {
  const bool folder = sys::DirectoryExists(path);
  std::string copy;
  // A name taken between the look and the rename is passed by.
  for (int tries = 0; tries < kDamagedCopies; ++tries) {
    const std::optional<std::string> name = FreeDamagedName(path);
    if (!name) break;
    if (!folder && copy.empty()) {
      copy = path.substr(0, path.rfind('/') + 1) + sys::TempFileName();
      if (const sys::IoStatus copied = sys::CopyFile(path, copy, true); !copied) {
        if (sys::FileExists(copy)) sys::DeleteFile(copy);
        return OperationFault(*name, FileOperation::kWrite, copied.Error());
      }
    }
    const sys::IoStatus moved = sys::MoveFile(folder ? path : copy, *name);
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

}  // namespace

int DamagedCopiesKept() { return kDamagedCopies; }

std::optional<std::string> FreeDamagedName(const std::string& path) {
  for (int n = 1; n <= kDamagedCopies; ++n) {
    const std::string name = path + ".damaged" + (n == 1 ? std::string() : std::to_string(n));
    if (!sys::FileExists(name) && !sys::DirectoryExists(name)) return name;
  }
  return std::nullopt;
}

IndexRebuildEnd RebuildRaceIndex(const std::string& path, IndexFamily family, const std::string& first,
                                 const std::string& stop, const BackfillHooks& hooks) {
  // Nothing to walk: no day is filed, and the file stays as it is.
  if (!IsRealDate(first)) return IndexRebuildEnd{IndexRebuildEnd::kNothingFiled, {}, {}};
  const std::string temp = path.substr(0, path.rfind('/') + 1) + sys::TempFileName();
  ClearStoreError();
  const BackfillEnd walked = BackfillDays(family, first, stop, hooks, path, temp);
  if (walked == BackfillEnd::kFailed) return Dropped(temp, Failed(LastStoreError()));
  if (walked == BackfillEnd::kStopped) return Dropped(temp, IndexRebuildEnd{IndexRebuildEnd::kStopped, {}, {}});
  if (!sys::FileExists(temp)) return IndexRebuildEnd{IndexRebuildEnd::kNothingFiled, {}, {}};

  // The new file is whole: the damaged bytes are kept, then it takes their place.
  std::string keptAs;
  if (sys::FileExists(path) || sys::DirectoryExists(path)) {
    if (FileFault kept = KeepDamaged(path, keptAs); kept.Failed()) return Dropped(temp, Failed(std::move(kept)));
  }
  if (const sys::IoStatus replaced = sys::ReplaceFile(temp, path); !replaced) {
    // The damaged file stays at path: a folder moved aside is moved back; the
    // copy made just now goes, as path still holds its bytes.
    if (!keptAs.empty() && !sys::FileExists(path) && !sys::DirectoryExists(path)) {
      sys::MoveFile(keptAs, path);
    } else if (!keptAs.empty()) {
      sys::DeleteFile(keptAs);
    }
    return Dropped(temp, Failed(OperationFault(path, FileOperation::kRename, replaced.Error())));
  }
  // Whatever the store kept of the file is dropped (the index is no record
  // file it holds open: there is nothing of it to write).
  ForgetStoreFile(path);
  return IndexRebuildEnd{IndexRebuildEnd::kRebuilt, keptAs, {}};
}

}  // namespace tavrin
