// Filling a results explorer's run from the stored race, runner and payout
// records.
#include "explorers/results_run_load.h"

#include <algorithm>
#include <cstdlib>

#include "core/dates.h"
#include "core/finishing_counts.h"
#include "core/keibajou_codes.h"
#include "core/race_key.h"
#include "core/race_labels.h"
#include "core/text_routines.h"
#include "racecard/day_file_cache.h"
#include "racecard/past_runs.h"
#include "racecard/race_pace.h"
#include "store/corner_position.h"
#include "store/record.h"
#include "store/record_layouts.h"
#include "store/tansho_odds.h"
#include "sys/text.h"

namespace tavrin {
namespace {

constexpr char kZenSpace[] = "　";

std::int32_t PayoutOf(const std::string& hr, RepeatedField umabans, RepeatedField pays, const std::string& umaban) {
  for (int k = 1; k <= umabans.count; ++k) {
    if (FieldText(hr, umabans.At(k)) == umaban) return FieldInt(hr, pays.At(k));
  }
  return 0;
}

void FillRaceOf(ResultsRun& r, const std::string& ra, const std::string& key) {
  const RaceKey race(key);
  r.RaceKey = race.Text();
  r.Hiduke = race.Hiduke();
  r.JyoCD = race.JyoCD();
  r.JyoName = GetKeibajouName(r.JyoCD);
  r.RaceNum = race.RaceNum();
  r.RaceRyaku3 = FieldText(ra, RA::Ryakusyo3);
  r.GradeCD = FieldText(ra, RA::GradeCD);
  r.ClassLabel = GetClassLabel(std::string(FieldText(ra, RA::JyokenCD.At(5))), r.GradeCD, r.JyoCD);
  r.Kyori = FieldInt(ra, RA::Kyori);
  r.TrackCD = FieldText(ra, RA::TrackCD);
  const std::int32_t track = ValInt(r.TrackCD);
  const bool dirt = track == 23 || track == 24;
  r.ShibaDa = dirt ? "ダ" : track > 50 ? "障" : "芝";
  static const char* const kBaba[] = {"　", "良", "稍", "重", "不"};
  const std::int32_t baba = FieldInt(ra, dirt || track == 52 ? RA::DirtBabaCD : RA::SibaBabaCD);
  r.Baba = baba >= 1 && baba <= 4 ? kBaba[baba] : kBaba[0];
  r.Tousuu = FieldText(ra, RA::SyussoTosu);
  if (r.Tousuu == "00") r.Tousuu = FieldText(ra, RA::TorokuTosu);
  const std::string pace = GetRacePace(r.Kyori, std::string(FieldText(ra, RA::LapTime.Span())));
  r.Pace = pace == "不明" ? "" : pace;
  r.CornerText.clear();
  for (const char* corner : {"3", "4"}) {
    for (int k = 1; k <= RA::Corner.count && r.CornerText.empty(); ++k) {
      if (FieldText(ra, RA::Corner.At(k)) == corner) r.CornerText = CutCornerText(FieldText(ra, RA::CornerJyuni.At(k)));
    }
  }
}

void BlankResult(ResultsRun& r, const std::string& se, StoreFaults& faults) {
  r.Nyusen.clear();
  r.Chakujun.clear();
  r.Kyakushitsu.clear();
  r.MyPace.clear();
  r.Time = "0000";
  r.Tsuuka = "        ";
  r.Agari3F = "000";
  r.AiteBamei.clear();
  for (int k = 0; k < 9; ++k) r.AiteBamei += kZenSpace;
  r.Chakusa.clear();
  r.Ninki = FieldText(se, SE::Ninki);
  if (r.Ninki == "00" && ValInt(r.Umaban) > 0) {
    r.Ninki = GetTanshoOdds(r.RaceKey, static_cast<std::uint8_t>(ValInt(r.Umaban)), faults).Ninki;
  }
}

bool QuinellaSold(const std::string& hr);

void FillPayouts(ResultsRun& r, const std::string& se, StoreFaults& faults) {
  if (r.Chakujun != "01" && r.Chakujun != "02" && r.Chakujun != "03") return;
  const std::string hr = CachedHRRecord(r.RaceKey, faults);
  if (hr.empty()) return;
  r.TanHaitou = PayoutOf(hr, HR::PayTansyoUmaban, HR::PayTansyoPay, r.Umaban);
  r.FukuHaitou = PayoutOf(hr, HR::PayFukusyoUmaban, HR::PayFukusyoPay, r.Umaban);
  if (r.Chakujun == "03") return;
  if (QuinellaSold(hr)) {
    for (int k = 1; k <= HR::PayUmarenKumi.count; ++k) {
      const std::string_view kumi = FieldText(hr, HR::PayUmarenKumi.At(k));
      if (kumi.size() == 4 && (kumi.substr(0, 2) == r.Umaban || kumi.substr(2, 2) == r.Umaban)) {
        r.RenHaitou = FieldInt(hr, HR::PayUmarenPay.At(k));
        break;
      }
    }
    return;
  }
  // Before the quinella was sold the bracket quinella was the "連" bet.
  const std::string_view waku = FieldText(se, SE::Wakuban);
  for (int k = 1; k <= HR::PayWakurenUmaban.count; ++k) {
    const std::string_view kumi = FieldText(hr, HR::PayWakurenUmaban.At(k));
    if (kumi.size() == 2 && waku.size() == 1 && (kumi[0] == waku[0] || kumi[1] == waku[0])) {
      r.RenHaitou = FieldInt(hr, HR::PayWakurenPay.At(k));
      break;
    }
  }
}

// A payout record that lists a quinella combination: the quinella was sold.
bool QuinellaSold(const std::string& hr) {
  for (int k = 1; k <= HR::PayUmarenKumi.count; ++k) {
    if (FieldInt(hr, HR::PayUmarenKumi.At(k)) > 0) return true;
  }
  return false;
}

std::string OwnPace(const std::string& ra, const ResultsRun& r) {
  const std::int32_t agari = ValInt(r.Agari3F);
  const std::int32_t place = PlaceInPassingOrder(r.CornerText, std::to_string(ValInt(r.Umaban)));
  std::int32_t first = 0, last = 0;
  if (place <= 0 || r.Pace.empty() || agari <= 0 || !ThreeFurlongs(ra, r.Kyori, first, last)) return {};
  return GetPaceClass(first + CornerGap(r.CornerText, place), (last + agari) / 2);
}

void FillResult(ResultsRun& r, const std::string& se, const std::string& ra, StoreFaults& faults) {
  const std::string nyusen(FieldText(se, SE::NyusenJyuni));
  const std::string kakutei(FieldText(se, SE::KakuteiJyuni));
  r.Chakujun = kakutei != "00" ? kakutei : IjouMark(FieldInt(se, SE::IJyoCD));
  r.Nyusen = nyusen == "00" ? r.Chakujun : nyusen;
  r.Time = FieldText(se, SE::Time);
  r.Tsuuka.clear();
  for (int k = 1; k <= SE::Jyuni.count; ++k) r.Tsuuka += CornerColumn(FieldText(se, SE::Jyuni.At(k)));
  r.Kyakushitsu = GetKyakushitsu(r.Tsuuka, r.Tousuu);
  r.Ninki = FieldText(se, SE::Ninki);
  const std::string zougen(FieldText(se, SE::ZogenSa));
  r.Zougen = zougen.find_first_not_of(' ') == std::string::npos ? 999 : FieldInt(se, SE::ZogenSa);
  FillPayouts(r, se, faults);
  r.Agari3F = FieldText(se, SE::HaronTimeL3);
  if (r.Agari3F == "999") r.Agari3F = "000";
  r.AiteBamei = sys::SjisSafeLeft(std::string(FieldText(se, SE::ChakuUmaBamei.At(1))), 18);
  const std::int32_t diff = std::min(std::abs(FieldInt(se, SE::TimeDiff)), 99);
  r.Chakusa = std::to_string(diff / 10) + "." + std::to_string(diff % 10);
  if (r.Chakujun > r.Nyusen || (r.Nyusen == "02" && r.Chakujun == "01")) r.Chakusa = "  ";
  r.MyPace = OwnPace(ra, r);
}

}  // namespace

void FillRunRace(ResultsRun& run, const std::string& ra, const std::string& raceKey) { FillRaceOf(run, ra, raceKey); }

void FillRunRunner(ResultsRun& run, const std::string& se, const std::string& ra, StoreFaults& faults) {
  run.Bamei = FieldTrim(se, SE::Bamei);
  run.SexCD = FieldText(se, SE::SexCD);
  run.Futan = FutanText(FieldText(se, SE::Futan));
  run.Blinker = FieldText(se, SE::Blinker);
  if (run.DataKubun >= "1" && run.DataKubun <= "5") {
    BlankResult(run, se, faults);
  } else {
    FillResult(run, se, ra, faults);
  }
}

}  // namespace tavrin
