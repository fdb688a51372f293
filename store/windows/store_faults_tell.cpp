#include "store/windows/store_faults_tell.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/dates.h"
#include "core/file_fault.h"
#include "core/line_faults.h"
#include "core/links.h"
#include "core/message_state.h"
#include "core/message_windows.h"
#include "core/settings.h"
#include "core/shared_files.h"
#include "store/import_stamps.h"
#include "store/record_store.h"
#include "store/store_file_checks.h"
#include "store/windows/entry.h"
#include "store/windows/index_repair.h"
#include "store/windows/store_file_box.h"

namespace tavrin {
namespace {

// The race data are fetched again from this many days before the oldest
// damaged day, so that its entries and cards come again with its results.
constexpr int kRefetchDaysBefore = 7;

// The lines in one error box.
void ShowLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
  ShowErrorBox(text);
}

// The box of the day files: true when the data were fetched again.
bool TellDayFiles(const StoreFaults& faults) {
  std::vector<std::string> lines = FileFaultLines(faults.Files());
  const bool setUp = JVSetupLevel >= 1 && JVSetupLevel <= 90;
  if (faults.OldestDay().empty() || !setUp) {
    ShowLines(lines);
    return false;
  }
  const std::string from = DateMinusDays(faults.OldestDay(), kRefetchDaysBefore);
  const std::string stamp = from + "000000";
  lines.push_back("「レースデータ」の取り込み済み日付を" + FormatStampDate(stamp) + "に戻して、");
  lines.push_back("データを取り込み直しますか？");
  DialogResult = AskYesNo(SetMessageLines(lines));
  if (DialogResult != 1) return false;
  if (ImportStamp[kSpecRACE] > stamp && !ChangeImportStamp(kSpecRACE, stamp)) return false;
  // A race day's file that is not what the store wrote is fetched anew
  // whole: set aside (kept as ".damaged"), so that the fetch begins it
  // afresh rather than writing into what was changed.
  for (const FileFault& fault : faults.Files()) {
    if (fault.kind != FileFault::Kind::kDamaged || StoreFileKindOf(fault.path).family != StoreFileKind::Family::kDayFile)
      continue;
    if (const FileFault aside = SetStoreFileAside(fault.path); aside.Failed()) {
      ShowStoreFileFault(aside);
      return false;
    }
  }
  return CallLink(StoreWindowsEntry.UpdateJVData, std::uint8_t{1});
}

}  // namespace

std::vector<std::string> TellStoreFaults(const StoreFaults& faults) {
  std::vector<std::string> mended;
  if (!faults.Files().empty() && TellDayFiles(faults))
    for (const FileFault& fault : faults.Files()) mended.push_back(fault.path);
  for (std::string& path : OfferRaceIndexRebuilds(faults.Indexes())) mended.push_back(std::move(path));
  return mended;
}

void TellStillDamaged(const StoreFaults& faults) {
  if (!faults.Files().empty()) {
    std::vector<std::string> lines = {"取り込み直しましたが、次のファイルはまだ壊れています。"};
    for (std::string& line : FileFaultLines(faults.Files())) lines.push_back(std::move(line));
    ShowLines(lines);
  }
  if (!faults.Indexes().empty()) {
    std::vector<FileFault> files;
    for (const IndexFault& index : faults.Indexes()) {
      const std::string where = index.damage.entry > 0 ? std::to_string(index.damage.entry) + "件目: " : "";
      files.push_back(DamagedFault(index.path, where + index.damage.reason));
    }
    std::vector<std::string> lines = {"作り直しましたが、次のファイルはまだ壊れています。"};
    for (std::string& line : FileFaultLines(files)) lines.push_back(std::move(line));
    ShowLines(lines);
  }
}

}  // namespace tavrin
