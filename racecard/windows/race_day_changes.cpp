/*
 * Carries changes in the store over to the open race, its prediction, its card and the views.
 * RefreshRaceChanges tells the collected faults, RefreshRaceChangesUntold returns them, and both
 * rest on RefreshChanges. That takes the race record first and the runners next, then makes the
 * card again or reloads the odds, and touches views and other races last. The mode decides whether
 * messages and labels accompany the updates; the updates of the shared race state happen in quiet
 * calls too.
 */
#include "racecard/windows/race_day_changes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "betting/windows/entry.h"
#include "core/links.h"
#include "core/main_form.h"
#include "core/message_windows.h"
#include "prediction/mark_state.h"
#include "prediction/prediction_file_io.h"
#include "prediction/prediction_state.h"
#include "prediction/race_prediction.h"
#include "prediction/yosou_row_order.h"
#include "racecard/card_building.h"
#include "racecard/race_card_services.h"
#include "racecard/race_card_state.h"
#include "racecard/race_day_changes.h"
#include "racecard/windows/card_making.h"
#include "racecard/windows/odds_bunseki_form.h"
#include "racecard/windows/race_day_tick.h"
#include "racecard_view/entry.h"
#include "store/windows/entry.h"
#include "ui/application.h"

namespace tavrin {
namespace {

bool LivePanelOpen() { return CallLink(RaceCardViewEntry.LivePanelOpen); }

// Brings the open race's header in line with its stored race record ra;
// what a sub-page refilled under a new going met of damaged store files
// goes into faults.
void RefreshOpenRace(std::string_view ra, int mode, StoreFaults& faults) {
  const bool interactive = CardForDisplay(mode);
  TakeOpenRaceRecord(ra);

  // TakeDataKind stands first so that a quiet call runs it as well; only the message depends on
  // interactive.
  if (TakeDataKind(ra) && RaceDataKubun == "9" && interactive) {
    ShowMessage({"このレースは、降雪・暴風雨等の影響により", "開催中止となりました。"});
    UpdateShimekiriLabel();
    if (ui::TForm* panel = CallLink(RaceCardViewEntry.LivePanel); LivePanelOpen() && panel) panel->Repaint();
    RepaintMainWindow();
  }

  // The result holds the old course, while RaceShibaDa and RaceKyori supply the new one for the
  // message.
  if (const std::optional<CourseChange> before = TakeCourse(ra)) {
    // The indices and the marks stored for the old course are computed again.
    ShisuZumi = ShisuZumiPart = false;
    ClearStoredMarks(true);
    CallLink(RaceCardViewEntry.ShowPaceLabels);
    if (interactive) {
      ShowMessage({"レースコースに変更がありました。", "・" + before->surface + std::to_string(before->kyori) + "m→" +
                                                       RaceShibaDa + std::to_string(RaceKyori) + "m"});
      CallLink(RaceCardViewEntry.ShowHeaderCourse);
      if (LivePanelOpen()) CallLink(RaceCardViewEntry.RefreshJikkyouPanel);
      RepaintMainWindow();
    }
  }

  if (const std::optional<std::string> post = ChangedPostTime(ra)) {
    // Full-width digits: two bytes each.
    const std::string hh = post->substr(0, 4);
    const std::string mm = post->substr(4, 4);
    if (interactive) {
      const std::string oldHh = RaceHassou.substr(0, 4);
      // substr throws when it starts past the end, so a short or empty old time yields empty
      // minutes instead.
      const std::string oldMm = RaceHassou.size() > 4 ? RaceHassou.substr(4, 4) : std::string();
      ShowMessage({"発走時刻に変更がありました。", "・" + oldHh + "：" + oldMm + "→" + hh + "：" + mm});
    }
    // Must follow the message above, which still reads the old time from RaceHassou.
    TakePostTime(*post, ra);
    if (interactive) {
      CallLink(RaceCardViewEntry.ShowHeaderPostTime, hh, mm);
      UpdateShimekiriLabel();
      RepaintMainWindow();
    }
  }

  // As with the data kind, TakeWeather is called before interactive is tested, so quiet calls take
  // the weather too.
  if (TakeWeather(ra) && interactive && CallLink(RaceCardViewEntry.ShowHeaderWeather)) RepaintMainWindow();

  // 0 means there is no new going to show; another value goes to the header as it is.
  if (const std::int32_t going = TakeGoing(ra, mode); going != 0 && interactive) {
    CallLink(RaceCardViewEntry.ShowHeaderGoing, going);
    RepaintMainWindow();
    CallLink(RaceCardViewEntry.ApplyBabaSelection, faults);
  }
}

// The odds views and the live panel after an interactive refresh.
void RefreshOddsViews() {
  ui::TForm* active = ui::Screen->ActiveForm();
  ui::TForm* fundSplit = CallLink(BettingEntry.FundSplitWindow);
  // Testing active first keeps two null pointers from matching when no window is active and there
  // is no fund split window.
  if (active && active == fundSplit) {
    CallLink(BettingEntry.BunpaiKeisan, 1);
    fundSplit->Repaint();
  }
  if (active && active == OddsBunsekiForm) {
    FillOddsBunsekiGrid();
    OddsBunsekiForm->Repaint();
  }
  // With the odds tab in front its odds are loaded again; otherwise a repaint of the main window
  // is enough.
  if (MainForm && MainForm->MainPage.ActivePage() == &MainForm->ShutsuSht &&
      MainForm->ShutsuPage.ActivePage() == &MainForm->OddsSht)
    CallLink(RaceCardViewEntry.LoadOddsTab);
  else
    RepaintMainWindow();
  if (LivePanelOpen()) CallLink(RaceCardViewEntry.RefreshJikkyouPanel);
}

}  // namespace

namespace {

// The refresh of RefreshRaceChanges; what it met of damaged store files in
// faults.
void RefreshChanges(int mode, bool reloadOdds, StoreFaults& faults) {
  const bool interactive = CardForDisplay(mode);

  std::string ra;
  const ReadResult race = ReadOpenRaceRecord(ra, faults);
  // A failed read ends the whole refresh, runners and other races included. A record that is
  // merely not found skips the header step, and the runners are still compared.
  if (race == ReadResult::kFailed) return;
  if (race == ReadResult::kFound) RefreshOpenRace(ra, mode, faults);

  RunnerChanges changes;
  if (!RefreshOpenRunners(changes, faults)) return;
  if (interactive && ResultAri) CallLink(RaceCardViewEntry.ShowResultHeader);

  if (changes.Any()) {
    // exchange clears the flag and tells whether it was set, so a race without a prediction does
    // not get one here.
    if (std::exchange(YosouZumi, false)) {
      PredictAndSave(mode);
      CallLink(RaceCardViewEntry.ShowPaceLabels);
      CallLink(RaceCardViewEntry.ShowPredictionInfo);
    }
    if (interactive) ShowRunnerChanges(changes);
    SaveRacePrediction();
    // The card is made after the prediction has been renewed and saved, and the rows are sorted
    // once it exists.
    faults.Add(MakeShutsuba(mode));
    if (interactive) SortYosouRows();
  } else if (reloadOdds) {
    // Reached only when no runner changed.
    LoadRaceOdds(mode, faults);
    if (mode < 1) SortYosouRows();
  }

  // Comes after the card or the odds were renewed, so that the views draw the new figures.
  if (interactive) RefreshOddsViews();
  RefreshOtherRaces(faults);
}

}  // namespace

StoreFaults RefreshRaceChangesUntold(int mode, bool reloadOdds) {
  StoreFaults faults;
  // Callers may come here directly, so the conditions are tested here as well as in
  // RefreshRaceChanges.
  if (!CardOpen || MokuyouCard) return faults;
  RefreshChanges(mode, reloadOdds, faults);
  return faults;
}

void RefreshRaceChanges(int mode, bool reloadOdds) {
  if (!CardOpen || MokuyouCard) return;
  // With what the card's build met: once, and the refresh once more when
  // that mended a file.
  DoAndTellStoreFaultsLinked([=] { return RefreshRaceChangesUntold(mode, reloadOdds); });
}

}  // namespace tavrin
