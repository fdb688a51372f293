/*
 * Runs the race analysis of one condition panel and lets the user open a race from its list.
 * AnalyseBunsekiPanel asks for a prediction setting when marks are wanted, reads the conditions,
 * and runs the engine under the busy window, inside a wrapper that may repeat the pass after
 * mending damaged files. ShowResult then fills the list and memo, or the old contents go back if
 * the run failed. Messages about the limit or a failure come last. The list handlers share
 * per-panel arrays, indexed by the panel number, with the tab's start-up code.
 */
#include "analysis/windows/bunseki_run.h"

#include <exception>
#include <string>
#include <vector>

#include "analysis/bunseki_card_keeper.h"
#include "analysis/windows/bunseki_dialogs.h"
#include "analysis/bunseki_engine.h"
#include "analysis/windows/bunseki_forms.h"
#include "analysis/bunseki_report.h"
#include "analysis/bunseki_run_result.h"
#include "analysis/bunseki_state.h"
#include "core/dates.h"
#include "core/links.h"
#include "core/main_form.h"
#include "core/message_windows.h"
#include "core/settings.h"
#include "core/shared_files.h"
#include "core/wait_form.h"
#include "prediction/selected_setting.h"
#include "racecard/card_building.h"
#include "racecard/windows/race_day_loading.h"
#include "store/windows/store_faults_run.h"
#include "views/windows/entry.h"

namespace tavrin {
namespace {

// Rows the race list shows at least (blank ones below the races).
constexpr int kBRaceLstRows = 12;

// The panel number (1 or 2) is the index itself, not one less, so the per-panel arrays need a slot
// 2.
std::size_t At(const TBunsekiPanel& p) { return static_cast<std::size_t>(p.Panel); }

void ShowProgress(const BunsekiProgress& progress) {
  if (WaitForm) WaitForm->SetProgress(BunsekiProgressText(progress));
}

// The run's races into the panel's list and tables; with the run done or
// cancelled its report into the memo.
void ShowResult(TBunsekiPanel& p, const BunsekiJouken& j, const BunsekiResult& result) {
  KeepBunsekiResult(At(p), result);
  for (const BunsekiMatch& race : result.races) p.BRaceLst.Items.Add(race.line);
  // A run stopped at the limit gets neither blank rows nor a report; AnalyseBunsekiPanel shows a
  // message for it instead.
  if (result.outcome == BunsekiOutcome::kLimit) return;
  while (p.BRaceLst.Items.Count() < kBRaceLstRows) p.BRaceLst.Items.Add(" ");
  for (const std::string& line :
       BunsekiReport(j, result.query, result.totals, BunsekiSettingName(BunsekiYosouIndex)))
    p.BKekkaMemo.Lines.Add(line);
}

// The exception text is tested first, because a run that threw never assigned its result and so
// has no failure path to show. After that a nonzero error means a read error, and zero means a
// damaged record.
void TellFailure(const BunsekiResult& result, const std::string& exception) {
  if (!exception.empty()) {
    ShowMessage({"分析を続けられないため、中止しました。", exception});
  } else if (result.failure.error != 0) {
    ShowFileError(result.failure.path, result.failure.error, FileOperation::kRead);
  } else {
    ShowMessage({"次のファイルに壊れた記録があるため、分析を中止しました。", result.failure.path});
  }
}

}  // namespace

void BunsekiBtnClick(TBunsekiPanel& p) { AnalyseBunsekiPanel(p, kBMaxMatchedRaces); }

void AnalyseBunsekiPanel(TBunsekiPanel& p, std::int32_t limit) {
  BunsekiYosouIndex = 0;
  // The last item of the box means a run without marks. With 4 items, index 3 skips the dialog,
  // and any other index, -1 included, opens it.
  const bool marks = p.BNalYosouBox.ItemIndex() != p.BNalYosouBox.Items.Count() - 1;
  if (marks) {
    const bool chosen = BunsekiDialogs.ShowYosouForm ? BunsekiDialogs.ShowYosouForm(p.BunsekiBtn)
                                                     : ShowBYosouForm(p.BunsekiBtn);
    DialogResult = chosen ? 1 : 2;
    if (!chosen) return;
  }
  // The run's setting stays loaded while it runs.
  const auto loadRunSetting = [marks] {
    // LoadYosouSettings takes no argument, so the setting number is switched for the call and put
    // back at once. Only the loaded settings stay those of the run.
    if (!marks) return;
    const std::int32_t selected = YosouSetteiNo;
    YosouSetteiNo = BunsekiYosouIndex;
    LoadYosouSettings();
    YosouSetteiNo = selected;
  };
  BunsekiLastPanel = p.Panel;
  // Copied before the pass clears both controls, so that a failed run can put the old lines back.
  const std::vector<std::string> memoBefore = p.BKekkaMemo.Lines.Items();
  const std::vector<std::string> listBefore = p.BRaceLst.Items.Items();
  const BunsekiJouken j = p.ReadJouken();
  BunsekiResult result;
  std::string exception;
  // The damage of the whole run, told once: the totals shown are those of
  // the whole races; the run once more when it was mended.
  DoAndTellStoreFaults([&] {
    p.BKekkaMemo.Lines.Clear();
    p.BRaceLst.Items.Clear();
    if (MainForm) MainForm->Repaint();
    // This body can run a second time, so the outcome and exception text of the first pass are
    // dropped; otherwise an old exception would be reported for a later failure.
    result = BunsekiResult{};
    exception.clear();
    loadRunSetting();
    StoreFaults dayFaults;
    {
      // The inner block ends the busy window before the main window is set to normal and before
      // any message is shown.
      WaitScope wait("データを分析しています");
      p.BKekkaMemo.Lines.Add("");
      BunsekiCardKeeper card(BunsekiYosouIndex, [] { return LoadWeekRacesUntold(kCardForDisplay, false); });
      BunsekiHooks hooks;
      hooks.progress = ShowProgress;
      hooks.predictDay = [&card, &dayFaults](const std::string& date) { card.PredictDay(date, dayFaults); };
      try {
        // An exception is turned into kFailed here rather than left to escape, so the card and
        // setting are still restored below.
        result = RunBunseki(j, TodayStr, BunsekiYosouIndex, hooks, limit);
      } catch (const std::exception& e) {
        result.outcome = BunsekiOutcome::kFailed;
        exception = e.what();
      }
      // However the run ended: the user's card and setting come back.
      dayFaults.Add(card.Restore());
      // YosouSetteiNo holds the user's own choice again by now, so this load replaces the run's
      // setting. A second pass therefore has to call loadRunSetting again.
      if (marks) LoadYosouSettings();
      if (result.outcome == BunsekiOutcome::kFailed) {
        // A failed run changes nothing of the panel.
        p.BKekkaMemo.Lines.Clear();
        for (const std::string& line : memoBefore) p.BKekkaMemo.Lines.Add(line);
        for (const std::string& line : listBefore) p.BRaceLst.Items.Add(line);
      } else {
        ShowResult(p, j, result);
      }
    }
    if (MainForm) MainForm->SetWindowState(ui::wsNormal);
    dayFaults.Add(result.faults);
    return dayFaults;
  });
  // Judged only after the wrapper returns, so a repeated run is reported by its last outcome.
  if (result.outcome == BunsekiOutcome::kLimit) {
    ShowMessage({"オーバーエラーです。該当レースが50000Ｒを超えました。", "条件をもう少し絞って、分析なさってください。"});
  } else if (result.outcome == BunsekiOutcome::kFailed) {
    TellFailure(result, exception);
  }
}

void BRaceLstClick(TBunsekiPanel& p) {
  const int row = p.BRaceLst.ItemIndex();
  if (row == BRaceLstPrev[At(p)]) {
    ShowBunsekiRace(p);
  } else {
    BRaceLstPrev[At(p)] = row;
  }
}

void BRaceLstDblClick(TBunsekiPanel& p) { ShowBunsekiRace(p); }

void ShowBunsekiRace(TBunsekiPanel& p) {
  const std::size_t at = At(p);
  const int r = p.BRaceLst.ItemIndex() + 1;
  // Rows count from 0 and races from 1. With 5 matches in a list of 12 rows, row 4 gives r = 5 and
  // opens, while row 7 gives r = 8 and is a blank row. No selection (-1) gives 0 and returns as
  // well.
  if (r < 1 || r > BRaceCount[at] || r > static_cast<int>(BRaceKey[at].size())) return;
  const auto i = static_cast<std::size_t>(r - 1);
  CallLink(ViewsEntry.ShowFlaggedRaceResult, BRaceKey[at][i], BRaceUmaFlags[at][i]);
}

}  // namespace tavrin
