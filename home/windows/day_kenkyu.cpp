#include "home/windows/day_kenkyu.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <string>

#include "core/folders.h"
#include "core/links.h"
#include "core/main_form.h"
#include "core/message_windows.h"
#include "core/run_state.h"
#include "core/shared_files.h"
#include "home/windows/day_prediction_page.h"
#include "home/windows/day_prediction_run.h"
#include "home/windows/day_prediction_tab.h"
#include "prediction/race_prediction.h"
#include "racecard/race_card_state.h"
#include "racecard/race_day_state.h"
#include "store/data_counts.h"
#include "store/layouts_race.h"
#include "store/record.h"
#include "store/store_error.h"
#include "store/store_layout.h"
#include "store/windows/entry.h"
#include "sys/fs.h"
#include "views/windows/entry.h"

namespace tavrin {
namespace {

// Whether the day's payouts cover its races; nothing after a file error,
// which has been shown.
std::optional<bool> PayoutsPresent(std::int32_t races) {
  const std::optional<std::int64_t> payouts = DayPayoutCount();
  if (!payouts) {
    const StoreError& error = LastStoreError();
    ShowFileFault(error);
    return std::nullopt;
  }
  return *payouts >= races;
}

// A one-day prediction run when none has run for the day; false when none
// has run afterwards either.
bool DayPredicted() {
  if (!IchinichiZumi) PredictAllRacesCached(false);
  return IchinichiZumi;
}

}  // namespace

std::int32_t DayRacesRun() {
  std::int32_t races = 0;
  for (std::int32_t v = 1; v <= std::min<std::int32_t>(KaisaiCount, kMaxVenues); ++v)
    for (std::int32_t r = 1; r <= std::min<std::int32_t>(KaisaiRaceCount[v], kMaxVenueRaces); ++r) {
      const std::string_view rec = DayRecord(DayRAText, RAOffsetTbl[v][r], RA::kLength);
      if (!rec.empty() && DataKind(rec) != '9') ++races;
    }
  return races;
}

std::optional<std::int64_t> DayPayoutCount() {
  const std::string path = DayFilePath(JraDataDir, "HR", RaceHiduke, "");
  if (path.empty() || !sys::FileExists(path)) return 0;
  return CountHRRecords(path);
}

void AYKenkyuBtnClick() {
  if (MainForm) FocusIfVisible(MainForm->MainPage);
  if (!UIReady) return;
  AYLastBtn = kAYKenkyuBtn;
  const std::int32_t races = DayRacesRun();
  std::optional<bool> present = PayoutsPresent(races);
  if (!present) return;
  if (!*present) {
    if (AskYesNo({"この日の払戻データが取り込まれていません。", "JRA-VANデータを最新の状態に更新しますか？"}) != 1)
      return;
    if (CallLink(StoreWindowsEntry.UpdateJVData, std::uint8_t{0})) present = PayoutsPresent(races);
    if (!present) return;
    if (!*present) {
      ShowMessage({"この日の払戻データは、まだ全レースぶん登録", "されていません。"});
      return;
    }
    if (IchinichiZumi) {
      if (AskYesNo({"馬場状態・オッズが更新されました。", "「勝負度」更新のため「１日全Ｒ予想」を", "実行し直します。"}) != 1)
        return;
      IchinichiZumi = false;
      if (!DayPredicted()) return;
    }
  }
  if (!DayPredicted()) return;
  TAllYosouTab* tab = MainForm ? MainForm->AllYosouTab : nullptr;
  if (!tab) return;
  CallLink(ViewsEntry.ShowAYKenkyu, RaceHiduke, tab->AYHidukeLbl.Caption,
           std::array<std::string, 3>{tab->AYJouLbl1.Caption, tab->AYJouLbl2.Caption, tab->AYJouLbl3.Caption});
}

}  // namespace tavrin
