/*
 * Gathers the open race into one OutputRaceSource, taking the race facts, indices and marks from
 * the shared card state first and the window's texts afterwards. Rows are followed in page order
 * and each is turned into a runner number, by which the card arrays are read; the user's marks and
 * comments go through CardOrder instead. The result mirrors the state at the moment of the call,
 * so the card and its prediction have to be in place beforehand.
 */
#include "racecard_view/race_output_source.h"

#include "core/main_form.h"
#include "core/settings.h"
#include "prediction/index_table_state.h"
#include "prediction/mark_state.h"
#include "prediction/pace_prediction.h"
#include "prediction/prediction_state.h"
#include "prediction/race_confidence.h"
#include "prediction/running_styles.h"
#include "racecard/race_card_state.h"
#include "racecard/race_day_state.h"
#include "racecard/training.h"
#include "racecard_view/page_cells.h"
#include "racecard_view/race_card_header.h"
#include "racecard_view/yosou_page.h"

namespace tavrin {
namespace {

// The value of the runner first in order; 0 when there is none.
std::int32_t TopValue(const RowArray<std::int32_t>& values, const RowArray<std::uint8_t>& order) {
  // order is read from index 1 and holds runner numbers, so order[1] = 7 yields values[7]; a
  // number outside 1 to kMaxCardRows gives 0 instead of being used as an index.
  const int first = order[1];
  return first >= 1 && first <= kMaxCardRows ? values[first] : 0;
}

template <class Array>
std::string Entry(const Array& entries, int u) {
  // These arrays are kept by entry, not by runner number: with CardOrder[3] = 12 runner 3 takes
  // entries[12]. A runner without a valid entry gets an empty string.
  const int entry = CardOrder[u];
  return entry >= 1 && entry <= kMaxNominees ? entries[entry] : std::string();
}

OutputRunner Runner(int u) {
  OutputRunner r;
  r.number = u;
  r.ijou = IjouArr[u];
  r.name = UmaNameArr[u];
  r.futan = FutanArr[u];
  r.kishu = KishuNameArr[u];
  r.style = KyakushitsuArr[u];
  r.styleSub = SenkouKeikenArr[u];
  r.sokodikara = SokodikaraArr[u];
  r.sue = SueShisuArr[u];
  r.sp = SPShisuArr[u];
  r.bestSp = BestSPShisuArr[u];
  r.spSub = SouSPShisuArr[u];
  r.senkou = SenkouShisuArr[u];
  r.bestWeight = BestBataijuuArr[u];
  r.sokodikaraRank = SokodikaraJuniArr[u];
  r.sueRank = SueJuniArr[u];
  r.spRank = SPJuniArr[u];
  r.bestSpRank = BestSPJuniArr[u];
  r.programMark = ShirushiArr[u];
  r.honmei = ShirushiArr[u] == "◎";
  r.userMark = Entry(UserShirushiArr, u);
  r.odds = TanOddsDispArr[u];
  r.ninki = NinkiArr[u];
  r.trainingRank = ChoukyouHyoukaArr[u];
  r.comment = Entry(YCommentArr, u);
  return r;
}

std::string ItemText(const ui::TComboBox& box) {
  // ItemIndex is -1 while nothing is chosen, which gives an empty text.
  const int i = box.ItemIndex();
  return i >= 0 && i < box.Items.Count() ? box.Items[i] : std::string();
}

}  // namespace

OutputRaceSource RaceOutputSource() {
  OutputRaceSource s;
  s.provisional = CardKind == kCardExpected;
  s.raceNum = RaceNum;
  s.raceName = RaceName;
  s.raceHondai = RaceHondai;
  s.raceHiduke = RaceHiduke;
  s.pace = YosouPace;
  s.shisuZumi = ShisuZumi;
  s.shisuZumiPart = ShisuZumiPart;
  s.yosouZumi = YosouZumi;
  s.commentMode = YCommentMode;
  s.sueTop = TopValue(SueShisuArr, SueJunbanArr);
  s.spTop = TopValue(SPShisuArr, SPJunbanArr);
  s.bestSpTop = TopValue(BestSPShisuArr, BestSPJunbanArr);
  s.pickConfidence = GetPickConfidence(1, Shinraido);
  // Shifts from 1-based to 0-based: TokushutsuArr[1] to [5] land in standouts[0] to [4].
  for (int i = 0; i < 5; ++i) s.standouts[static_cast<std::size_t>(i)] = TokushutsuArr[static_cast<std::size_t>(i + 1)];
  s.grade = GetShoubudoText();
  for (int row = 1; row <= RunnerCount && row <= kMaxCardRows; ++row) s.runners.push_back(Runner(RunnerOfRow(row)));
  // Without a main window the source still carries what came from the card state; the header's
  // texts and the ticket panel stay at their defaults.
  if (!MainForm) return s;
  if (const TRaceCardHeader* h = MainForm->CardHeader) {
    s.dateLabel = h->RaceHidukeLbl.Caption;
    s.jouLabel = h->RaceJouLbl.Caption;
    s.courseLabel = h->RaceCourseLbl.Caption;
    s.going = ItemText(h->BabaBox);
    s.timeLabel = h->RaceTimeLbl.Caption;
    s.setting = ItemText(h->YosouBox);
  }
  if (const TYosouPage* p = MainForm->YosouPage) {
    s.userTickets = p->KaimeNBtn.Checked();
    s.programMarks = p->KaimeMBtn.Checked();
    for (int i = 0; i < p->NiniKaimeMemo.Lines.Count(); ++i) s.freeTickets.push_back(p->NiniKaimeMemo.Lines[i]);
    s.ticketLabels = {p->KaimeLbl1.Caption, p->KaimeLbl2.Caption, p->KaimeLbl3.Caption};
  }
  return s;
}

}  // namespace tavrin
