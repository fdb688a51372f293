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

namespace tavrin {
namespace {

// Files named in the box at most (three lines each: what failed, the file,
// why); the rest are counted.
constexpr std::size_t kNamedFiles = 2;
// The race data are fetched again from this many days before the oldest
// damaged day, so that its entries and cards come again with its results.
constexpr int kRefetchDaysBefore = 7;

}  // namespace

std::vector<std::string> FileFaultLines(const std::vector<FileFault>& files) {
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < files.size() && i < kNamedFiles; ++i) {
    // What failed, then the file on a line of its own, named from the
    // program folder as the user finds it there, then why.
    std::string text = files[i].Text();
    if (const std::size_t at = text.find(": " + files[i].path); at != std::string::npos)
      text.replace(at, files[i].path.size() + 2, "：\n" + ShownPath(files[i].path));
    for (std::size_t at = 0; at <= text.size();) {
      const std::size_t end = std::min(text.find('\n', at), text.size());
      lines.push_back(text.substr(at, end - at));
      at = end + 1;
    }
  }
  if (files.size() > kNamedFiles) lines.push_back("（ほかに" + std::to_string(files.size() - kNamedFiles) + "個のファイル）");
  return lines;
}

namespace {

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
      ShowFileFault(aside);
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
