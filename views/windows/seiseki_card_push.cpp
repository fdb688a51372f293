#include "views/windows/seiseki_card_push.h"

#include "core/links.h"
#include "core/message_windows.h"
#include "core/race_labels.h"
#include "prediction/prediction_file_io.h"
#include "racecard/jockey_stats.h"
#include "racecard/race_card_state.h"
#include "racecard_view/entry.h"
#include "views/windows/seiseki_form.h"
#include "views/seiseki_state.h"

namespace tavrin {
namespace {

// A runner whose record was read: a runner without record keeps the empty
// codes and says nothing about the card.
bool HasRecord(int i) { return SeiKettouNumArr[i] != "0000000000" && SeiKishuCodeArr[i] != "00000"; }

// A going that came with the result (the going of the race day changed
// after the card was made) becomes the card's, as the race-day changes
// bring one; what the card's refilled sub-page met goes into faults.
void PushGoing(StoreFaults& faults) {
  if (SeiBaba.empty() || SeiBaba == RaceBaba) return;
  const int going = BabaCode(SeiBaba.substr(0, 2));
  if (going < 1) return;
  CallLink(RaceCardViewEntry.ShowHeaderGoing, going);
  CallLink(RaceCardViewEntry.ApplyBabaSelection, faults);
}

}  // namespace

std::string OpenCardGoingOf(const std::string& key) { return key == OpenRaceKey ? RaceBaba : std::string(); }

bool PushSeisekiIntoCard(const std::string& key, StoreFaults& faults) {
  if (key != OpenRaceKey || MokuyouCard || SeiTousuu > 18) return false;
  PushGoing(faults);
  // Runner numbers not drawn yet: the runner index is not the card's row.
  if (SeiNoUmaban) return false;
  bool scratch = false, jockey = false;
  for (int i = 1; i <= SeiTousuu; ++i) {
    if (!HasRecord(i)) continue;
    if (SeiIjouArr[i] >= 1 && SeiIjouArr[i] <= 3 && IjouArr[i] == 0) {
      IjouArr[i] = SeiIjouArr[i];
      scratch = true;
    }
    if (SeiKishuCodeArr[i] != KishuCodeArr[i]) {
      HenkouArr[i] = 1;
      KishuNameArr[i] = SeiKishuNameArr[i];
      KishuCodeArr[i] = SeiKishuCodeArr[i];
      GetKishuStats(KishuCodeArr[i], KishuShouritsuArr[i], KishuFukushouArr[i], KishuShozokuArr[i], faults);
      FutanArr[i] = SeiFutanArr[i];
      jockey = true;
    }
  }
  if (scratch) {
    ClearStoredMarks(true);
    ShowMessage({"成績情報から、「出走取消」「競走除外」の馬", "が見つかりましたので、出馬表にも反映しました。"});
  }
  if (jockey) {
    if (!scratch) ClearStoredMarks(false);
    ShowMessage({"成績情報から、「騎手変更」の馬", "が見つかりましたので、出馬表にも反映しました。"});
  }
  if ((scratch || jockey) && SeisekiForm) SeisekiForm->BringToFront();
  return scratch;
}

}  // namespace tavrin
