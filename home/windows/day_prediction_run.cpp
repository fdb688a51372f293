#include "home/windows/day_prediction_run.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/hour_glass.h"
#include "core/links.h"
#include "core/main_form.h"
#include "core/message_windows.h"
#include "core/run_state.h"
#include "core/wait_form.h"
#include "home/day_prediction_scope.h"
#include "prediction/day_race_prediction.h"
#include "prediction/day_table.h"
#include "prediction/race_prediction.h"
#include "prediction/standard_times.h"
#include "prediction/yosou_row_order.h"
#include "racecard/card_building.h"
#include "racecard/odds_state.h"
#include "racecard/race_card_state.h"
#include "racecard/race_day_state.h"
#include "racecard/windows/card_making.h"
#include "racecard/windows/race_day_changes.h"
#include "racecard_view/entry.h"
#include "store/day_files.h"
#include "store/windows/realtime_fetch.h"
#include "ui/application.h"

namespace tavrin {
namespace {

void Repaint() {
  if (MainForm) MainForm->Repaint();
}

// The user's race card, tabs and selections while a run builds other
// races; put back however the run ends (done, cancelled or failed). What
// the card's rebuild meets of damaged store files goes into the run's
// faults.
class UserCardKept {
 public:
  explicit UserCardKept(StoreFaults& faults)
      : faults_(faults),
        venue_(SelKeibajou),
        race_(SelRace),
        cardOpen_(CardOpen),
        sorted_(YosouSorted),
        oddsSelUma_(OddsSelUma),
        renSelUma_(RenSelUma),
        page_(MainForm ? MainForm->MainPage.ActivePage() : nullptr),
        subPage_(MainForm ? MainForm->ShutsuPage.ActivePage() : nullptr) {}
  UserCardKept(const UserCardKept&) = delete;
  UserCardKept& operator=(const UserCardKept&) = delete;
  ~UserCardKept() {
    try {
      Restore();
    } catch (...) {
      // A failing rebuild leaves the card as the store gives it; the run's
      // own failure, if any, is reported by the caller.
    }
  }

 private:
  void Restore() {
    SelKeibajou = CardKeibajou = venue_;
    SelRace = CardRace = race_;
    if (cardOpen_ && KaisaiCount > 0) {
      ui::Application->ProcessMessages();
      faults_.Add(MakeShutsuba(kCardForDisplay));
    }
    CardOpen = cardOpen_;
    YosouSorted = sorted_;
    SortYosouRows();
    OddsSelUma = oddsSelUma_;
    RenSelUma = renSelUma_;
    if (MainForm) {
      MainForm->MainPage.SetActivePage(page_);
      MainForm->ShutsuPage.SetActivePage(subPage_);
    }
  }

  StoreFaults& faults_;
  std::int32_t venue_, race_;
  bool cardOpen_;
  std::int32_t sorted_;
  std::uint8_t oddsSelUma_, renSelUma_;
  ui::TTabSheet* page_;
  ui::TTabSheet* subPage_;
};

void PredictRaceOfDay(std::int32_t v, std::int32_t r, const DayRunView& view, StoreFaults& faults) {
  IchinichiTbl[v][1][r] = "予想中";
  IchinichiInRun[v][r] = true;
  CallLink(view.showRow, v, r);
  CallLink(view.paintVenue, v);
  // A race the store lacks blanks the card's images, as opening it does.
  faults.Add(PredictDayRace(v, r, v, CallLink(view.going, v), [] { CallLink(RaceCardViewEntry.ResetCardImages); }));
  CallLink(view.paintVenue, v);
}

// Venue v's rows emptied, then its races in scope predicted; false when the
// busy window was closed.
bool PredictVenue(std::int32_t v, const DayRunView& view, StoreFaults& faults) {
  for (std::int32_t r = 1; r <= kDayTableRaces; ++r) {
    for (int c = 1; c <= kDayTableColumns; ++c) IchinichiTbl[v][c][r] = " ";
    IchinichiInRun[v][r] = false;
  }
  CallLink(view.clearVenue, v);
  Repaint();
  const std::int32_t races = std::min<std::int32_t>(KaisaiRaceCount[v], kDayTableRaces);
  for (std::int32_t r = 1; r <= races; ++r) {
    WaitPump();
    if (!DayRaceInScope(v, r)) continue;
    PredictRaceOfDay(v, r, view, faults);
    if (WaitCancel) return false;
  }
  return true;
}

// The open race's going in the race card's going box.
void ShowOpenRaceGoing() {
  const char* const goings[] = {"良", "稍重", "重", "不良"};
  for (std::int32_t i = 0; i < 4; ++i)
    if (RaceBaba == goings[i]) CallLink(RaceCardViewEntry.ShowHeaderGoing, i + 1);
}

}  // namespace

StoreFaults PredictAllRaces(bool refreshFirst, const DayRunView& view) {
  StoreFaults faults;
  {
    UIReadyGuard ready;
    // Its restoring rebuild adds to the run's faults before they go back.
    UserCardKept kept(faults);
    CallLink(view.park);
    Repaint();
    SaveRacePrediction();
    if (refreshFirst) {
      const int fetched = FetchDayOdds(1);
      {
        HourGlassCursor hourGlass;
        ui::Application->ProcessMessages();
        faults.Add(RefreshRaceChangesUntold(std::max<std::int32_t>(CardKeibajou, kCardForDayVenue1), false));
      }
      if (fetched != 1) WaitCancel = true;
    }
    IchinichiZumi = true;
    // The day's races look up many standard times of the same meetings,
    // and read the same day files of their runners' past races: the
    // store's files are looked at once for the whole run.
    StandardTimeTables tables;
    const RaceDayFilesHeld days;
    const std::int32_t venues = std::min<std::int32_t>(KaisaiCount, kDayTableVenues);
    for (std::int32_t v = 1; v <= venues; ++v) {
      if (!IchinichiTarget[v]) continue;
      if (!PredictVenue(v, view, faults)) {
        IchinichiTarget.fill(false);
        break;
      }
      IchinichiTarget[v] = false;
    }
  }
  return faults;
}

DayRunResult PredictAllRacesCached(bool refreshFirst, const DayRunView& view) {
  DayRunResult result;
  IchinichiRepredict = IchinichiRecompute = false;
  if (IchinichiZumi) {
    SetMessageLines(std::vector<std::string>{"すでに予想が完了しているレースがあります。",
                                             "予想が完了しているレースは、キャッシュデータを使用し",
                                             "予想時間を短縮します。"});
    SelCaption1 = "全て再予想";
    SelCaption2 = "はい";
    const std::int32_t answer = AskChoice(3, 2, 2, 2, 0);
    if (answer == 0) return result;
    if (answer == 1) IchinichiRepredict = IchinichiRecompute = true;
  }
  {
    UIReadyGuard ready;
    IchinichiScope = kIchinichiFullRun;
    {
      WaitScope wait("全レース予想しています");
      for (std::int32_t v = 1; v <= std::min<std::int32_t>(KaisaiCount, kDayTableVenues); ++v)
        IchinichiTarget[v] = true;
      result.faults = PredictAllRaces(refreshFirst, view);
    }
    if (MainForm && MainForm->WindowState() == ui::wsMinimized) MainForm->SetWindowState(ui::wsNormal);
    Repaint();
    ShowOpenRaceGoing();
    Repaint();
  }
  result.ran = true;
  result.leftOut = DayRacesLeftOut();
  return result;
}

}  // namespace tavrin
