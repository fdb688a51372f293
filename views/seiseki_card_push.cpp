// Scratches and jockey changes found in a result, written into the open
// race card.
#include "core/message_windows.h"
#include "prediction/prediction_file_io.h"
#include "racecard/jockey_stats.h"
#include "racecard/race_card_state.h"
#include "views/seiseki_form.h"
#include "views/seiseki_loader_parts.h"
#include "views/seiseki_state.h"

namespace tavrin {
namespace {

// A runner whose record was read: a runner without record keeps the empty
// codes and says nothing about the card.
bool HasRecord(int i) { return SeiKettouNumArr[i] != "0000000000" && SeiKishuCodeArr[i] != "00000"; }

}  // namespace

bool PushSeisekiIntoCard(const std::string& key) {
  if (key != OpenRaceKey || MokuyouCard || SeiTousuu > 18) return false;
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
      GetKishuStats(KishuCodeArr[i], KishuShouritsuArr[i], KishuFukushouArr[i], KishuShozokuArr[i]);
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
