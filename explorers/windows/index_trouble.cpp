#include "explorers/windows/index_trouble.h"

#include "core/file_fault.h"
#include "core/line_faults.h"
#include "core/links.h"
#include "core/message_windows.h"
#include "store/store_error.h"
#include "store/windows/entry.h"

namespace tavrin {

bool AnswerIndexTrouble(const IndexCollection& got, bool bloodline) {
  if (got.state == CheckedRaceIndex::kUnreadable) {
    ShowFileFault(LastStoreError());
    return false;
  }
  if (got.state != CheckedRaceIndex::kDamaged) return false;
  const std::string where = got.damage.entry > 0 ? std::to_string(got.damage.entry) + "件目: " : "";
  DialogResult = AskYesNo({"成績のインデックスファイルが壊れています。", ShownPath(got.path),
                           "（" + where + got.damage.reason + "）", "このファイルを作り直しますか？",
                           "（壊れたファイルは「.damaged」を付けて残します）"});
  if (DialogResult != 1) return false;
  return CallLink(StoreWindowsEntry.RebuildRaceIndex, got.path, bloodline);
}

}  // namespace tavrin
