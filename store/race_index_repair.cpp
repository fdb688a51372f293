#include "store/race_index_repair.h"

#include <cerrno>

#include "store/damaged_copies.h"
#include "store/record_checks.h"
#include "store/record_store.h"
#include "store/store_catalogue.h"
#include "store/store_error.h"
#include "sys/fs.h"
#include "sys/temp_files.h"
#include "sys/whole_file.h"

namespace tavrin {
namespace {

IndexRebuildEnd Failed(FileFault fault) {
  IndexRebuildEnd end;
  end.outcome = IndexRebuildEnd::kFailed;
  end.fault = std::move(fault);
  return end;
}

// Takes the temporary file away; the end handed in is handed back.
IndexRebuildEnd Dropped(const std::string& temp, IndexRebuildEnd end) {
  if (sys::FileExists(temp)) sys::DeleteFile(temp);
  ForgetCatalogued(temp);
  return end;
}

}  // namespace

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

  // The new file is whole: the damaged bytes are kept, then it takes their
  // place, marked in the catalogue as being written until it is settled.
  const sys::IoResult<std::string> made = sys::ReadWholeFile(temp);
  if (!made) return Dropped(temp, Failed(OperationFault(temp, FileOperation::kRead, made.Error())));
  if (!MarkWriting(path)) return Dropped(temp, Failed(LastStoreError()));
  std::string keptAs;
  if (sys::EntryKindAt(path).value_or(sys::EntryKind::kOther) != sys::EntryKind::kNone) {
    if (FileFault kept = KeepDamaged(path, keptAs); kept.Failed()) return Dropped(temp, Failed(std::move(kept)));
  }
  if (const sys::IoStatus replaced = sys::ReplaceFile(temp, path); !replaced) {
    // The damaged file stays at path: a folder moved aside is moved back; the
    // copy made just now goes, as path still holds its bytes.
    if (!keptAs.empty() && sys::EntryKindAt(path).value_or(sys::EntryKind::kOther) == sys::EntryKind::kNone) {
      sys::MoveFile(keptAs, path);
    } else if (!keptAs.empty()) {
      sys::DeleteFile(keptAs);
    }
    return Dropped(temp, Failed(OperationFault(path, FileOperation::kRename, replaced.Error())));
  }
  // Whatever the store kept of the file is dropped (the index is no record
  // file it holds open: there is nothing of it to write).
  ForgetStoreFile(path);
  // Left marked when this fails: the next start checks the file and settles it.
  Settle({{path, made->size(), Crc32(*made)}});
  ForgetCatalogued(temp);
  return IndexRebuildEnd{IndexRebuildEnd::kRebuilt, keptAs, {}};
}

}  // namespace tavrin
