/*
 * Turns one stored race into a SenrekiRow and works out the pace figures that go with it.
 * LoadSenrekiRow reads the race record, the runner record and, for placed runs, the payout record,
 * then fills the result fields, the class money and the paces. Later steps read what earlier ones
 * set, such as the runner count for the running style, so their order matters. A false return can
 * leave the row partly filled, which the caller has to deal with.
 */
#include "views/uma_career_row.h"

#include <algorithm>
#include <cstdlib>

#include "core/dates.h"
#include "core/finishing_counts.h"
#include "core/keibajou_codes.h"
#include "core/race_key.h"
#include "core/race_labels.h"
#include "core/code_tables.h"
#include "core/text_routines.h"
#include "racecard/corrected_time.h"
#include "racecard/day_file_cache.h"
#include "racecard/past_runs.h"
#include "racecard/race_pace.h"
#include "store/corner_position.h"
#include "store/earned_prize.h"
#include "store/record.h"
#include "store/record_layouts.h"
#include "store/tansho_odds.h"
#include "sys/text.h"
#include "views/uma_career_work.h"

namespace tavrin {
namespace {

constexpr char kZenSpace[] = "　";

// The payout of horse number umaban among count entries of a payout record.
std::int64_t PayoutOf(const std::string& hr, RepeatedField umabans, RepeatedField pays, const std::string& umaban) {
  // Entry k of umabans belongs to entry k of pays. A horse that is not listed, such as a third
  // when two places are paid, gives 0.
  for (int k = 1; k <= umabans.count; ++k) {
    if (FieldText(hr, umabans.At(k)) == umaban) return FieldInt(hr, pays.At(k));
  }
  return 0;
}

void FillRaceFields(SenrekiRow& r, const std::string& ra, const std::string& raceKey) {
  const RaceKey key(raceKey);
  r.SenrekiHiduke = key.Hiduke();
  r.SenrekiJyoCD = key.JyoCD();
  r.SenrekiKeibajou = GetKeibajouName(r.SenrekiJyoCD);
  r.SenrekiRaceNum = key.RaceNum();
  r.SenrekiYoubi = GetYoubiByCode(std::string(FieldText(ra, RA::YoubiCD)));
  r.SenrekiRyaku3 = FieldText(ra, RA::Ryakusyo3);
  r.SenrekiGradeCD = FieldText(ra, RA::GradeCD);
  r.SenrekiShubetsuCD = FieldText(ra, RA::SyubetuCD);
  r.SenrekiClass = GetClassLabel(std::string(FieldText(ra, RA::JyokenCD.At(5))), r.SenrekiGradeCD, r.SenrekiJyoCD);
  r.SenrekiKyori = FieldInt(ra, RA::Kyori);
  r.SenrekiTrackCD = FieldText(ra, RA::TrackCD);
  const std::int32_t track = ValInt(r.SenrekiTrackCD);
  const bool dirt = track == 23 || track == 24;
  r.SenrekiShibaDa = track > 50 ? "障" : dirt ? "ダ" : "芝";
  r.SenrekiTourokuTousuu = FieldText(ra, RA::TorokuTosu);
  r.SenrekiTousuu = FieldText(ra, RA::SyussoTosu);
  if (r.SenrekiTousuu == "00") r.SenrekiTousuu = r.SenrekiTourokuTousuu;
  static const char* const kBaba[] = {"　", "良", "稍", "重", "不"};
  // Track 52 is labelled as a jump race above, yet takes its going from the dirt field as 23 and
  // 24 do. Codes outside 1 to 4 give a blank.
  const std::int32_t baba = FieldInt(ra, dirt || track == 52 ? RA::DirtBabaCD : RA::SibaBabaCD);
  r.SenrekiBaba = baba >= 1 && baba <= 4 ? kBaba[baba] : kBaba[0];
  const std::string pace = GetRacePace(r.SenrekiKyori, std::string(FieldText(ra, RA::LapTime.Span())));
  r.SenrekiPace = pace == "不明" ? "" : pace;
  r.SenrekiCornerJuni.clear();
  // Corner 3 is looked for in all entries before corner 4, and the first text that is not empty
  // ends the search.
  for (const char* corner : {"3", "4"}) {
    for (int i = 1; i <= RA::Corner.count && r.SenrekiCornerJuni.empty(); ++i) {
      if (FieldText(ra, RA::Corner.At(i)) == corner) r.SenrekiCornerJuni = CutCornerText(FieldText(ra, RA::CornerJyuni.At(i)));
    }
  }
}

// Positions, payouts (from the race's payout record hr, empty when there is
// none), times and the opponent from the runner record.
void FillRunnerResult(SenrekiRow& r, const std::string& se, const std::string& hr, const std::string& raceKey,
                      StoreFaults& faults) {
  const std::string kakutei(FieldText(se, SE::KakuteiJyuni));
  // Set before SenrekiNyuusen, which falls back on it: with 00 in both fields of the record, both
  // show the IjouMark text.
  r.SenrekiChakujun = kakutei == "00" ? IjouMark(FieldInt(se, SE::IJyoCD)) : kakutei;
  const std::string nyuusen(FieldText(se, SE::NyusenJyuni));
  r.SenrekiNyuusen = nyuusen == "00" ? r.SenrekiChakujun : nyuusen;
  r.SenrekiTanshoHarai = 0;
  r.SenrekiFukushoHarai = 0;
  const std::int32_t position = ValInt(kakutei);
  // The place payout is for positions 1 to 3, the win payout for 1 alone; with an empty hr both
  // stay 0.
  if (position >= 1 && position <= 3 && !hr.empty()) {
    if (position == 1) r.SenrekiTanshoHarai = PayoutOf(hr, HR::PayTansyoUmaban, HR::PayTansyoPay, r.SenrekiUmaban);
    r.SenrekiFukushoHarai = PayoutOf(hr, HR::PayFukusyoUmaban, HR::PayFukusyoPay, r.SenrekiUmaban);
  }
  r.SenrekiTime = FieldText(se, SE::Time);
  std::string corners;
  for (int i = 1; i <= SE::Jyuni.count; ++i) corners += CornerColumn(FieldText(se, SE::Jyuni.At(i)));
  r.SenrekiCorner = corners;
  r.SenrekiKyakushitsu = GetKyakushitsu(corners, r.SenrekiTousuu);
  r.SenrekiNinki = FieldText(se, SE::Ninki);
  if (r.SenrekiNinki == "00" && ValInt(r.SenrekiUmaban) > 0) {
    r.SenrekiNinki = GetTanshoOdds(raceKey, static_cast<std::uint8_t>(ValInt(r.SenrekiUmaban)), faults).Ninki;
  }
  r.SenrekiShoukin = static_cast<std::int64_t>(FieldInt(se, SE::Honsyokin)) + FieldInt(se, SE::Fukasyokin);
  r.SenrekiAgari = FieldText(se, SE::HaronTimeL3);
  // As 000 the value reads as 0, for which SenrekiJibunPaceOf gives no own pace; 999 would be
  // taken for a real time.
  if (r.SenrekiAgari == "999") r.SenrekiAgari = "000";
  r.SenrekiAiteName = sys::SjisSafeLeft(ToHankaku(FieldTrim(se, SE::ChakuUmaBamei.At(1))), 18);
  // The sign is dropped and the figure capped: -12 gives 1.2 and 143 gives 9.9.
  const std::int32_t diff = std::min(std::abs(FieldInt(se, SE::TimeDiff)), 99);
  r.SenrekiTimeSa = std::to_string(diff / 10) + "." + std::to_string(diff % 10);
  // Two-digit places compare as text in number order. The margin is blanked for a runner put back,
  // say from 02 to 05, and for a second raised to first.
  if (UmaMode == 1 && (r.SenrekiChakujun > r.SenrekiNyuusen || (r.SenrekiNyuusen == "02" && r.SenrekiChakujun == "01"))) {
    r.SenrekiTimeSa = "  ";
  }
}

}  // namespace

std::string SenrekiZenhanOf(const std::string& time, std::int32_t agari, std::int32_t kyori, bool jump) {
  const std::string figure = EarlyPaceFigure(time, agari, kyori, jump);
  return figure.empty() ? "0000" : figure;
}

std::string SenrekiJibunPaceOf(const std::string& ra, const SenrekiRow& row, std::int32_t agari) {
  const std::int32_t place =
      PlaceInPassingOrder(row.SenrekiCornerJuni, std::to_string(ValInt(row.SenrekiUmaban)));
  std::int32_t first = 0;
  std::int32_t last = 0;
  if (place <= 0 || row.SenrekiPace.empty() || agari <= 0 || !ThreeFurlongs(ra, row.SenrekiKyori, first, last)) {
    return {};
  }
  // The own opening is the race's plus the gap at the corner; the closing is the mean of the
  // race's and the runner's, so 350 and 360 give 355.
  return GetPaceClass(first + CornerGap(row.SenrekiCornerJuni, place), (last + agari) / 2);
}

// Date, course, distance and prize money stay as they are. Times become zeros and the corner
// columns blanks, while the places and paces become empty.
void BlankSenrekiResult(SenrekiRow& r) {
  r.SenrekiNyuusen.clear();
  r.SenrekiChakujun.clear();
  r.SenrekiTimeSa = "  ";
  r.SenrekiTime = "0000";
  r.SenrekiAgari = "000";
  r.SenrekiZenhan = "0000";
  r.SenrekiPace.clear();
  r.SenrekiJibunPace.clear();
  r.SenrekiCornerJuni.clear();
  r.SenrekiCorner = "        ";
  r.SenrekiKyakushitsu = kZenSpace;
  r.SenrekiAiteName.clear();
  for (int i = 0; i < 9; ++i) r.SenrekiAiteName += kZenSpace;
  r.SenrekiTanshoHarai = 0;
  r.SenrekiFukushoHarai = 0;
}

bool LoadSenrekiRow(int pane, int row, const std::string& raceKey, std::int64_t shuutoku, StoreFaults& faults) {
  UmaPane& p = UmaPanes[pane];
  SenrekiRow& r = p.Senreki[row];
  if (raceKey.size() < 16) return false;
  // A race that a damaged file of its day touches shows nothing as right:
  // the card's files refuse it, and note what they met in faults.
  const std::string ra = CachedRARecord(raceKey, faults);
  if (ra.empty()) return false;
  UmaWork.DataKubun = FieldText(ra, Head::DataKubun);
  if (UmaWork.DataKubun == "9" || UmaWork.DataKubun == "0") return false;
  // Wiped once the race record is accepted, so that fields of a race tried earlier in this slot do
  // not show through.
  r = SenrekiRow{};
  r.SenrekiRaceKey = RaceKey(raceKey).Text();
  FillRaceFields(r, ra, raceKey);

  const std::string se = CachedSERecord(raceKey, p.UmaPaneKettou, faults);
  if (se.empty()) return false;
  // Only a placed run shows a payout: the day's payout file is read (and
  // its damage refuses the row) for those alone.
  const std::int32_t placed = ValInt(FieldText(se, SE::KakuteiJyuni));
  std::string hr;
  if (placed >= 1 && placed <= 3) {
    hr = CachedHRRecord(raceKey, faults);
    // An empty hr can also mean that the race has no payout record, so damage is asked for
    // separately.
    if (CachedRaceDamaged(raceKey)) return false;
  }
  r.SenrekiUmaban = FieldText(se, SE::Umaban);
  // Dates in one text format compare in time order. A race after today may still lack a horse
  // number and is kept, as is one of kind B.
  if (r.SenrekiUmaban == "00" && UmaWork.DataKubun != "B" && r.SenrekiHiduke <= TodayStr) return false;
  r.SenrekiFutanKishu = FutanText(FieldText(se, SE::Futan)) +
                        JockeyShortByCode(PastJockeyName(FieldText(se, SE::KisyuRyakusyo)),
                                          std::string(FieldText(se, SE::KisyuCode)));
  r.SenrekiBlinker = FieldText(se, SE::Blinker);
  r.SenrekiBataijuu = FieldText(se, SE::BaTaijyu);
  if (r.SenrekiBataijuu == "000") r.SenrekiBataijuu = "   ";
  FillRunnerResult(r, se, hr, raceKey, faults);

  const std::string kakutei(FieldText(se, SE::KakuteiJyuni));
  // The money before the race is clamped to 32 bits rather than cut: 3000000000 becomes
  // 2147483647, and a negative amount 0. The result is left in UmaWork for the caller.
  UmaWork.Shuutoku = CalcShuutokuShoukin(
      ra, raceKey, r.SenrekiShubetsuCD, std::string(FieldText(ra, RA::KigoCD)), r.SenrekiGradeCD,
      std::string(FieldText(ra, RA::JyokenCD.At(5))), kakutei, std::string(FieldText(se, SE::DochakuTosu)),
      std::string(FieldText(se, SE::Honsyokin)),
      static_cast<std::int32_t>(std::clamp<std::int64_t>(shuutoku, 0, INT32_MAX)), true,
      std::string(FieldText(ra, RA::Hondai)));

  // Read after FillRunnerResult has turned 999 into 000. SenrekiJibunPaceOf also needs the pace,
  // passing order and horse number already in the row.
  const std::int32_t agari = ValInt(r.SenrekiAgari);
  r.SenrekiZenhan = SenrekiZenhanOf(r.SenrekiTime, agari, r.SenrekiKyori, r.SenrekiShibaDa == "障");
  r.SenrekiJibunPace = SenrekiJibunPaceOf(ra, r, agari);
  return true;
}

}  // namespace tavrin
