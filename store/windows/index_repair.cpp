#include "store/windows/index_repair.h"

#include <cstddef>

#include "core/dates.h"
#include "core/file_fault.h"
#include "core/line_faults.h"
#include "core/message_state.h"
#include "core/message_windows.h"
#include "core/settings.h"
#include "core/wait.h"
#include "store/race_index_repair.h"
#include "store/record_checks.h"
#include "store/store_error.h"
#include "store/windows/store_file_box.h"

namespace tavrin {
namespace {

// Index files named in a box at most (two lines each); the rest are counted.
constexpr std::size_t kNamedIndexes = 3;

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

// Each day of a walk under its busy message; a cancellable walk tells how
// far it has come (done counts the days) and stops when the busy window
// was closed.
BackfillHooks BusyDays(bool cancellable, int total, int& done) {
  BackfillHooks hooks;
  hooks.dayStarts = [cancellable, total, &done](const std::string& day) {
    if (cancellable && WaitCancel) return false;
    BeginWait(DayMessage(day, ++done, total));
    return true;
  };
  hooks.dayEnds = [] { EndWait(); };
  return hooks;
}

// "（ほかにN個のファイル）" when more than the named files are listed.
void AddOthers(std::vector<std::string>& lines, std::size_t count) {
  if (count > kNamedIndexes) lines.push_back("（ほかに" + std::to_string(count - kNamedIndexes) + "個のファイル）");
}

// The question: each named file, then its damage.
std::vector<std::string> QuestionLines(const std::vector<IndexFault>& indexes) {
  std::vector<std::string> lines = {"成績のインデックスファイルが壊れています。"};
  for (std::size_t i = 0; i < indexes.size() && i < kNamedIndexes; ++i) {
    const RaceIndexDamage& damage = indexes[i].damage;
    const std::string where = damage.entry > 0 ? std::to_string(damage.entry) + "件目: " : "";
    lines.push_back(ShownPath(indexes[i].path));
    lines.push_back("（" + where + damage.reason + "）");
  }
  AddOthers(lines, indexes.size());
  lines.push_back(indexes.size() == 1 ? "このファイルを作り直しますか？" : "これらのファイルを作り直しますか？");
  lines.push_back("（壊れたファイルは「.damaged」を付けて残します）");
  return lines;
}

// The files whose day files hold no race of theirs, left as they are.
void TellNothingFiled(const std::vector<std::string>& paths) {
  if (paths.empty()) return;
  std::vector<std::string> lines = {"出走データにレースがないため、次のファイルは作り直せませんでした。"};
  for (std::size_t i = 0; i < paths.size() && i < kNamedIndexes; ++i) lines.push_back(ShownPath(paths[i]));
  AddOthers(lines, paths.size());
  lines.push_back("（ファイルはそのまま残しています）");
  ShowMessage(lines);
}

}  // namespace

BackfillEnd RunBackfillDays(IndexFamily family, const std::string& first, const std::string& stop, bool cancellable,
                            const std::string& only) {
  int done = 0;
  // A cancellable walk is a long one: it tells how far it has come.
  const BackfillHooks hooks = BusyDays(cancellable, cancellable ? DaysBetween(first, stop) : 0, done);
  ClearStoreError();
  const BackfillEnd end = BackfillDays(family, first, stop, hooks, only);
  if (end == BackfillEnd::kFailed) ShowStoreFileFault(LastStoreError());
  return end;
}

std::vector<std::string> OfferRaceIndexRebuilds(const std::vector<IndexFault>& indexes) {
  if (indexes.empty()) return {};
  DialogResult = AskYesNo(SetMessageLines(QuestionLines(indexes)));
  if (DialogResult != 1) return {};
  std::vector<std::string> built;
  FileFault failed;
  std::vector<std::string> nothingFiled;
  {
    WaitScope wait("インデックスを作り直しています");
    // Races already entered for the coming days are in the indexes too.
    const std::string stop = IndexedDaysEnd(TodayStr);
    for (const IndexFault& index : indexes) {
      if (WaitCancel) break;
      int done = 0;
      const IndexRebuildEnd end = RebuildRaceIndex(index.path, index.rebuild.family, index.rebuild.first, stop,
                                                   BusyDays(true, DaysBetween(index.rebuild.first, stop), done));
      if (end.outcome == IndexRebuildEnd::kRebuilt) built.push_back(index.path);
      if (end.outcome == IndexRebuildEnd::kNothingFiled) nothingFiled.push_back(index.path);
      if (end.outcome == IndexRebuildEnd::kFailed) failed = end.fault;
      if (end.outcome == IndexRebuildEnd::kStopped || end.outcome == IndexRebuildEnd::kFailed) break;
    }
  }
  ShowStoreFileFault(failed);
  TellNothingFiled(nothingFiled);
  return built;
}

}  // namespace tavrin
