#include "store/race_index_repair.h"

#include "core/dates.h"
#include "core/file_fault.h"
#include "core/line_faults.h"
#include "core/message_state.h"
#include "core/message_windows.h"
#include "core/shared_files.h"
#include "core/wait.h"
#include "store/record_checks.h"
#include "store/store_error.h"
#include "sys/fs.h"

namespace tavrin {
namespace {

// "yyyy/mm/ddのレースを参照中", with "（done/total日）" when total is known.
std::string DayMessage(const std::string& day, int done = 0, int total = 0) {
  std::string text = day.substr(0, 4) + "/" + day.substr(4, 2) + "/" + day.substr(6, 2) + "のレースを参照中";
  if (total > 0) text += "（" + std::to_string(done) + "/" + std::to_string(total) + "日）";
  return text;
}

// The days from first up to the day before stop.
int DaysBetween(const std::string& first, const std::string& stop) {
  int n = 0;
  for (std::string d = first; d < stop && IsRealDate(d); d = DatePlusDays(d, 1)) ++n;
  return n;
}

}  // namespace

BackfillEnd RunBackfillDays(IndexFamily family, const std::string& first, const std::string& stop, bool cancellable,
                            const std::string& only) {
  BackfillHooks hooks;
  // A cancellable walk is a long one: it tells how far it has come.
  const int total = cancellable ? DaysBetween(first, stop) : 0;
  int done = 0;
  hooks.dayStarts = [cancellable, total, &done](const std::string& day) {
    if (cancellable && WaitCancel) return false;
    BeginWait(DayMessage(day, ++done, total));
    return true;
  };
  hooks.dayEnds = [] { EndWait(); };
  ClearStoreError();
  const BackfillEnd end = BackfillDays(family, first, stop, hooks, only);
  if (end == BackfillEnd::kFailed) ShowFileFault(LastStoreError());
  return end;
}

bool RebuildRaceIndex(const std::string& path, IndexFamily family, const std::string& first) {
  const std::string kept = path + ".damaged";
  WaitScope wait("インデックスを作り直しています");
  if (sys::FileExists(kept)) {
    if (const sys::IoStatus deleted = sys::DeleteFile(kept); !deleted) {
      ShowFileError(kept, deleted.Error(), FileOperation::kDelete);
      return false;
    }
  }
  if (const sys::IoStatus moved = sys::RenameFile(path, kept); !moved) {
    ShowFileError(path, moved.Error(), FileOperation::kRename);
    return false;
  }
  // Races already entered for the coming days are in the index too.
  const BackfillEnd end =
      IsRealDate(first) ? RunBackfillDays(family, first, IndexedDaysEnd(TodayStr), true, path) : BackfillEnd::kDone;
  if (end == BackfillEnd::kDone && !WaitCancel) return true;
  // Not complete: the damaged file goes back, so that nothing reads a part.
  if (sys::FileExists(path)) {
    if (const sys::IoStatus deleted = sys::DeleteFile(path); !deleted) {
      ShowFileError(path, deleted.Error(), FileOperation::kDelete);
      return false;
    }
  }
  if (const sys::IoStatus moved = sys::RenameFile(kept, path); !moved)
    ShowFileError(kept, moved.Error(), FileOperation::kRename);
  return false;
}

bool OfferRaceIndexRebuild(const std::string& path, const RaceIndexDamage& damage, IndexFamily family,
                           const std::string& first) {
  const std::string where = damage.entry > 0 ? std::to_string(damage.entry) + "件目: " : "";
  DialogResult = AskYesNo({"成績のインデックスファイルが壊れています。", ShownPath(path), "（" + where + damage.reason + "）",
                           "このファイルを作り直しますか？", "（壊れたファイルは「.damaged」を付けて残します）"});
  if (DialogResult != 1) return false;
  return RebuildRaceIndex(path, family, first);
}

}  // namespace tavrin
