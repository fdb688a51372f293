// The one-day tab's research button (AYKenkyuBtnClick,
// home/windows/day_prediction_tab.h).
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/links.h"
#include "core/main_form.h"
#include "core/message_windows.h"
#include "core/run_state.h"
#include "home/day_research_data.h"
#include "home/windows/day_prediction_page.h"
#include "home/windows/day_prediction_tab.h"
#include "prediction/race_prediction.h"
#include "racecard/race_card_state.h"
#include "store/windows/store_faults_run.h"
#include "store/windows/entry.h"
#include "views/windows/entry.h"

namespace tavrin {
namespace {

// Whether the payouts of the day of date cover its races; nothing when the
// payout file is damaged or cannot be read: told (with the offer to fetch
// the day again, after which it is counted again).
std::optional<bool> PayoutsPresent(const std::string& date, std::int32_t races) {
  DayPayouts payouts;
  DoAndTellStoreFaults([&] {
    payouts = DayPayoutCount(date);
    return payouts.faults;
  });
  if (payouts.faults.Any()) return std::nullopt;
  return payouts.count >= races;
}

// A one-day prediction run when none has run for the day; false when none
// has run afterwards either.
bool DayPredicted() {
  if (!IchinichiZumi) PredictDayOnPage(false);
  return IchinichiZumi;
}

}  // namespace

void AYKenkyuBtnClick() {
  if (MainForm) FocusIfVisible(MainForm->MainPage);
  if (!UIReady) return;
  AYLastBtn = kAYKenkyuBtn;
  // The research is of the open race's day.
  const std::string date = RaceHiduke;
  const std::int32_t races = DayRacesRun();
  std::optional<bool> present = PayoutsPresent(date, races);
  if (!present) return;
  if (!*present) {
    if (AskYesNo({"この日の払戻データが取り込まれていません。", "JRA-VANデータを最新の状態に更新しますか？"}) != 1)
      return;
    if (CallLink(StoreWindowsEntry.UpdateJVData, std::uint8_t{0})) present = PayoutsPresent(date, races);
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
  CallLink(ViewsEntry.ShowAYKenkyu, date, tab->AYHidukeLbl.Caption,
           std::array<std::string, 3>{tab->AYJouLbl1.Caption, tab->AYJouLbl2.Caption, tab->AYJouLbl3.Caption});
}

}  // namespace tavrin
