// The ticket and corner contents of the race-result window's lower pane.
#include <vector>

#include "core/folders.h"
#include "core/race_key.h"
#include "core/text_routines.h"
#include "prediction/kaime_file.h"
#include "views/windows/seiseki_form.h"
#include "views/seiseki_format.h"
#include "views/seiseki_state.h"
#include "views/window_histories.h"

namespace tavrin {
namespace {

// The ticket file lies under the race's year, in the NK folder of YosouDir.
std::string SeisekiKaimeFile(const std::string& key) {
  const RaceKey race(key);
  return YosouDir + "/" + race.Year() + "/NK/NK" + race.FileKey() + ".dat";
}

}  // namespace

void LoadSeisekiKaime() {
  if (!SeisekiForm) return;
  TSeisekiForm& f = *SeisekiForm;
  f.KaimeMemo.Lines.Clear();
  const std::string key =
      SeisekiHistPos >= 1 && SeisekiHistPos <= kHistoryDepth ? SeisekiHistory[SeisekiHistPos].RaceKey : "";
  std::vector<std::string> list, memo;
  KaimeMemoResult result;
  // Without a current history entry the key is empty and no file is read.
  if (key.size() >= 16) {
    KaimeMemoStyle style;
    style.mode = 1;
    style.indent = true;
    // Horse numbers outside the field get an empty name, which also keeps the array index in
    // range.
    style.names = [](std::int32_t n) {
      return n >= 1 && n <= kSeiMaxUma && n <= SeiTousuu ? TrimNamePad(SeiUmaNameArr[n]) : std::string();
    };
    result = LoadKaimeMemo(SeisekiKaimeFile(key), list, memo, style);
  }
  for (const std::string& line : memo) f.KaimeMemo.Lines.Add(line);
  f.SBufferLst.Items.Clear();
  if (!result.found) f.KaimeMemo.Lines.Add(" (買い目は入力されていません)");
}

void FillTenkaiMemo() {
  if (!SeisekiForm) return;
  ui::TMemo& memo = SeisekiForm->KaimeMemo;
  memo.Lines.Clear();
  memo.Lines.Add(
      " ｢＝｣…５馬身差以上  ｢－｣…２馬身差以上  ｢,｣…１馬身差以上  ｢()｣…１馬身以内の集団  ｢*｣…その集団の先頭");
  memo.Lines.Add("");
  // The lap line is the payout memo's first line, so ShowHeader must have filled HaitouMemo before
  // this runs; ShowLoadedRace keeps that order.
  const std::string lapLine = SeisekiForm->HaitouMemo.Lines.Count() > 0 ? SeisekiForm->HaitouMemo.Lines[0] : "";
  bool any = false;
  for (int k = 1; k <= 4; ++k) {
    // The corner number comes from the record, not from k: a first record for corner 3 gives a
    // line for corner 3, with the lap line at its end. Records without a corner from 1 to 4 are
    // skipped.
    const std::string corner = SeiCornerNumber(SeiCornerTsuuka[k]);
    if (corner.empty() || corner[0] < '1' || corner[0] > '4') continue;
    std::string line = ZenkakuBelow10(corner[0] - '0') + "角 " + SeiTenkaiOrder(SeiCornerOrder(SeiCornerTsuuka[k]));
    if (k == 1) line += "   " + lapLine;
    memo.Lines.Add(" " + line);
    any = true;
  }
  if (!any) {
    memo.Lines.Add(lapLine);
    memo.Lines.Add("");
    // These track codes are straight courses, which have no corners, so the message differs from
    // that for data not yet registered.
    if (SeiTrackCD == "10" || SeiTrackCD == "29") {
      memo.Lines.Add(" (このレースは直線競馬のため、各馬の展開データはありません。)");
    } else {
      memo.Lines.Add(" (このレースは、各馬の展開データが登録されていません。)");
      memo.Lines.Add(" (2002年6月以降の中央レースの場合、レース確定から数分～数十分後に速報成績データで登録されます。)");
    }
  }
}

}  // namespace tavrin
