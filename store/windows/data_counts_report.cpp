/*
 * Counts the stored records behind two nested busy messages, then either tells why there is no
 * report or fills the memo window with one. The count runs inside a callback that can be repeated,
 * so each run starts from empty counts and closes both messages before its outcome is judged.
 */
#include "store/windows/data_counts_report.h"

#include <string>
#include <utility>

#include "core/dates.h"
#include "core/help_forms.h"
#include "core/message_windows.h"
#include "core/shared_files.h"
#include "core/wait_form.h"
#include "store/data_counts.h"
#include "store/store_error.h"
#include "store/windows/store_faults_run.h"
#include "store/year_list.h"

namespace tavrin {

void ShowJVDataCounts() {
  BeginWait("データの総件数をチェック中です");
  BeginWait("「レース詳細」件数を数えています");
  const CountHooks hooks{
      [](const std::string& message) {
        WaitForm->SetMessage(message);
        WaitForm->Repaint();
      },
      [] {
        WaitPump();
        return WaitCancel;
      }};
  StoreCounts counts;
  CountOutcome outcome = CountOutcome::kCancelled;
  // No total that leaves a damaged file out is shown: the files are named.
  bool again = false;
  DoAndTellStoreFaults([&] {
    // The first run uses the messages opened above; a repeat has to open its own, since the run
    // before closed both.
    if (std::exchange(again, true)) {
      BeginWait("データの総件数をチェック中です");
      BeginWait("「レース詳細」件数を数えています");
    }
    counts = StoreCounts{};
    outcome = CountStoredRecords(counts, hooks);
    EndWait();
    EndWait();
    // A cancelled or failed count hands back no faults here, as its outcome is dealt with after
    // the callback.
    if (outcome != CountOutcome::kDone) return StoreFaults{};
    return counts.faults;
  });
  if (outcome == CountOutcome::kFileError) {
    const StoreError& error = LastStoreError();
    ShowFileFault(error);
    return;
  }
  if (outcome == CountOutcome::kCancelled) return;
  if (counts.faults.Any()) return;
  // Faulty lines in the year list are told but do not hold back the report as long as some year
  // was read.
  TellYearListFaults(counts.yearList);
  // A list of faulty lines alone says nothing of the set-up.
  if (counts.years.empty() && !counts.yearList.faults.empty()) return;
  if (counts.years.empty()) {
    ShowMessage({"まだJRA-VANデータのセットアップが", "完了していません。",
                 "メイン画面左上の「初めて使う方へ」をご覧になって",
                 "JRA-VANデータのセットアップおこなってください。"});
    return;
  }
  ui::TMemo& memo = PrintMemoForm->PPrintMemo;
  memo.Font.Name = "ＭＳ ゴシック";
  memo.Lines.Clear();
  for (const std::string& line : JVDataCountLines(counts, TodayStr)) memo.Lines.Add(line);
  PrintMemoForm->ShowModal();
}

}  // namespace tavrin
