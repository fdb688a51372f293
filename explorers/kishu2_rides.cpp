/*
 * Builds a jockey's ride list and the tally of trainers from the race index and the stored race
 * records, then maps screen rows to rides. CollectKishu2Rides walks the index from its end and has
 * LoadKishu2Ride fill one slot per ride, with the newest in slot 1. Slots and tally entries are
 * 1-based, which leaves 0 free to mean no ride or no trainer. ClearKishu2Rides has to run before a
 * new collection, because the tally is extended from its present count.
 */
#include "explorers/kishu2_rides.h"

#include <algorithm>
#include <cstdlib>

#include "core/dates.h"
#include "core/finishing_counts.h"
#include "core/folders.h"
#include "core/keibajou_codes.h"
#include "core/race_labels.h"
#include "core/text_routines.h"
#include "racecard/day_file_cache.h"
#include "racecard/past_runs.h"
#include "racecard/race_pace.h"
#include "store/corner_position.h"
#include "store/race_index_entries.h"
#include "store/record.h"
#include "store/record_layouts.h"
#include "store/tansho_odds.h"
#include "sys/text.h"

namespace tavrin {
namespace {

constexpr char kZenSpace[] = "　";

// Returns the amount of the first slot whose horse number matches, or 0 when none does.
std::int32_t PayoutOf(const std::string& hr, RepeatedField umabans, RepeatedField pays, const std::string& umaban) {
  for (int k = 1; k <= umabans.count; ++k) {
    if (FieldText(hr, umabans.At(k)) == umaban) return FieldInt(hr, pays.At(k));
  }
  return 0;
}

void FillRace(Kishu2Ride& r, const std::string& ra, const std::string& key) {
  // The key is cut by position: date in characters 0 to 7, racecourse in 8 and 9, race number in
  // the last two of 16.
  r.RaceKey = key.substr(0, 16);
  r.Hiduke = key.substr(0, 8);
  r.JyoCD = key.substr(8, 2);
  r.JyoName = GetKeibajouName(r.JyoCD);
  r.RaceNum = key.substr(14, 2);
  r.RaceRyaku3 = FieldText(ra, RA::Ryakusyo3);
  r.GradeCD = FieldText(ra, RA::GradeCD);
  r.ClassLabel = GetClassLabel(std::string(FieldText(ra, RA::JyokenCD.At(5))), r.GradeCD, r.JyoCD);
  r.Kyori = FieldInt(ra, RA::Kyori);
  r.TrackCD = FieldText(ra, RA::TrackCD);
  const std::int32_t track = ValInt(r.TrackCD);
  const bool dirt = track == 23 || track == 24;
  r.ShibaDa = dirt ? "ダ" : track > 50 ? "障" : "芝";
  static const char* const kBaba[] = {"　", "良", "稍", "重", "不"};
  // Track 52 is labelled 障 but still takes its going from the dirt field.
  const std::int32_t baba = FieldInt(ra, dirt || track == 52 ? RA::DirtBabaCD : RA::SibaBabaCD);
  r.Baba = baba >= 1 && baba <= 4 ? kBaba[baba] : kBaba[0];
  r.Tousuu = FieldText(ra, RA::SyussoTosu);
  // A starter count of "00" falls back on the second headcount field.
  if (r.Tousuu == "00") r.Tousuu = FieldText(ra, RA::TorokuTosu);
  const std::string pace = GetRacePace(r.Kyori, std::string(FieldText(ra, RA::LapTime.Span())));
  r.Pace = pace == "不明" ? "" : pace;
  r.CornerText.clear();
  // The third corner is tried first; the fourth is used only when the third gave no text.
  for (const char* corner : {"3", "4"}) {
    for (int k = 1; k <= RA::Corner.count && r.CornerText.empty(); ++k) {
      if (FieldText(ra, RA::Corner.At(k)) == corner) r.CornerText = CutCornerText(FieldText(ra, RA::CornerJyuni.At(k)));
    }
  }
}

// Gives a ride without a result placeholders instead of values, so Time, Tsuuka and Agari3F keep
// their widths. RaceKey and Umaban must be set already, as the odds lookup uses them.
void BlankResult(Kishu2Ride& r, const std::string& se) {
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
  // Without a popularity in the record, the win odds supply it, but only once the horse has a
  // number.
  if (r.Ninki == "00" && ValInt(r.Umaban) > 0) {
    r.Ninki = GetTanshoOdds(r.RaceKey, static_cast<std::uint8_t>(ValInt(r.Umaban))).Ninki;
  }
}

void FillPayouts(Kishu2Ride& r, const std::string& se) {
  // Chakujun must be set before this call. First and second can get win, place and quinella
  // amounts; third leaves before the quinella part.
  if (r.Chakujun != "01" && r.Chakujun != "02" && r.Chakujun != "03") return;
  const std::string hr = CachedHRRecord(r.RaceKey);
  if (hr.empty()) return;
  r.TanHaitou = PayoutOf(hr, HR::PayTansyoUmaban, HR::PayTansyoPay, r.Umaban);
  r.FukuHaitou = PayoutOf(hr, HR::PayFukusyoUmaban, HR::PayFukusyoPay, r.Umaban);
  if (r.Chakujun == "03") return;
  for (int k = 1; k <= HR::PayUmarenKumi.count; ++k) {
    const std::string_view kumi = FieldText(hr, HR::PayUmarenKumi.At(k));
    // A pair is two two-digit numbers: "0312" matches horse 03 or horse 12. The first matching
    // pair ends the search.
    if (kumi.size() == 4 && (kumi.substr(0, 2) == r.Umaban || kumi.substr(2, 2) == r.Umaban)) {
      r.RenHaitou = FieldInt(hr, HR::PayUmarenPay.At(k));
      break;
    }
  }
  if (FieldText(se, SE::NyusenJyuni) != "00") return;
  const std::string_view waku = FieldText(se, SE::Wakuban);
  for (int k = 1; k <= HR::PayWakurenUmaban.count; ++k) {
    const std::string_view kumi = FieldText(hr, HR::PayWakurenUmaban.At(k));
    // Bracket pairs are two single digits, so "45" matches bracket 4 or 5. A match overwrites the
    // quinella amount found above.
    if (kumi.size() == 2 && waku.size() == 1 && (kumi[0] == waku[0] || kumi[1] == waku[0])) {
      r.RenHaitou = FieldInt(hr, HR::PayWakurenPay.At(k));
      break;
    }
  }
}

std::string OwnPace(const std::string& ra, const Kishu2Ride& r) {
  const std::int32_t agari = ValInt(r.Agari3F);
  const std::int32_t place = PlaceInPassingOrder(r.CornerText, std::to_string(ValInt(r.Umaban)));
  std::int32_t first = 0, last = 0;
  // An empty result means the pace cannot be worked out: no place in the corner text, no race
  // pace, no final time or no three-furlong times.
  if (place <= 0 || r.Pace.empty() || agari <= 0 || !ThreeFurlongs(ra, r.Kyori, first, last)) return {};
  // The horse's gap at the corner is added to the race's first part, and the last part is averaged
  // with its own time: first 350, gap 8, last 360 and own 350 give 358 and 355.
  return GetPaceClass(first + CornerGap(r.CornerText, place), (last + agari) / 2);
}

// The order of the steps matters: FillPayouts reads Chakujun, GetKyakushitsu reads the finished
// Tsuuka, and OwnPace reads Agari3F, so it comes last.
void FillResult(Kishu2Ride& r, const std::string& se, const std::string& ra) {
  const std::string nyusen(FieldText(se, SE::NyusenJyuni));
  const std::string kakutei(FieldText(se, SE::KakuteiJyuni));
  // A final placing of "00" is replaced by the mark for the record's irregularity code.
  r.Chakujun = kakutei != "00" ? kakutei : IjouMark(FieldInt(se, SE::IJyoCD));
  r.Nyusen = nyusen == "00" ? r.Chakujun : nyusen;
  r.Time = FieldText(se, SE::Time);
  r.Tsuuka.clear();
  for (int k = 1; k <= SE::Jyuni.count; ++k) r.Tsuuka += CornerColumn(FieldText(se, SE::Jyuni.At(k)));
  r.Kyakushitsu = GetKyakushitsu(r.Tsuuka, r.Tousuu);
  r.Ninki = FieldText(se, SE::Ninki);
  FillPayouts(r, se);
  r.Agari3F = FieldText(se, SE::HaronTimeL3);
  if (r.Agari3F == "999") r.Agari3F = "000";
  r.AiteBamei = sys::SjisSafeLeft(std::string(FieldText(se, SE::ChakuUmaBamei.At(1))), 18);
  // The sign is dropped and the value capped so that it fits one digit on each side of the point:
  // -4 gives "0.4", 123 gives "9.9".
  const std::int32_t diff = std::min(std::abs(FieldInt(se, SE::TimeDiff)), 99);
  r.Chakusa = std::to_string(diff / 10) + "." + std::to_string(diff % 10);
  // The margin is blanked when the final placing is behind the crossing order, or when second
  // became first.
  if (r.Chakujun > r.Nyusen || (r.Nyusen == "02" && r.Chakujun == "01")) r.Chakusa = "  ";
  r.MyPace = OwnPace(ra, r);
}

}  // namespace

// The order of the items must agree with the indexes in KishuPeriodOf. For an active jockey the
// single years start two years back, since the two items before them cover this year and last:
// 2024 with a first year of 2020 adds 2022, 2021 and 2020. For a retired one they start at the
// retirement year.
std::vector<std::string> Kishu2KikanItems(bool retired, std::int32_t retireYear, const std::string& hatsuText,
                                          std::int32_t thisYear) {
  std::vector<std::string> items{"最近４週"};
  std::int32_t n = retireYear;
  if (!retired) {
    items.insert(items.end(), {"最近１年", "最近２年", "最近３年", "今年度", "昨年度"});
    n = thisYear - 2;
  }
  if (hatsuText.size() >= 12) {
    // The first year is read from characters 8 to 11; a value of 0 adds no years.
    const std::int32_t first = ValInt(hatsuText.substr(8, 4));
    for (std::int32_t y = n; y >= first && first > 0; --y) items.push_back(std::to_string(y) + "年度");
  }
  return items;
}

bool LoadKishu2Ride(std::int32_t i, const std::string& raceKey, const std::string& code) {
  Kishu2Ride& r = Kishu2Rides[i];
  // The slot is emptied first and filled only at the end from a local ride, so a refused race
  // leaves a blank slot, not a half-filled one.
  r = Kishu2Ride{};
  if (raceKey.size() < 16) return false;
  const std::string ra = CachedRARecord(raceKey);
  if (ra.empty()) return false;
  const std::string kubun(FieldText(ra, Head::DataKubun));
  if (kubun == "9" || kubun == "0") return false;
  Kishu2Ride ride;
  ride.DataKubun = kubun;
  FillRace(ride, ra, raceKey);
  const bool later = ride.Hiduke > TodayStr;
  const std::string se = CachedSERecordIf(raceKey, [&](std::string_view rec) {
    // A horse number of "00" is accepted only for a race dated after today or one whose kubun is
    // "B".
    return FieldText(rec, SE::KisyuCode) == code && (FieldText(rec, SE::Umaban) != "00" || kubun == "B" || later);
  });
  if (se.empty()) return false;
  ride.Umaban = FieldText(se, SE::Umaban);
  ride.ChouCode = FieldText(se, SE::ChokyosiCode);
  ride.ChouName = FieldTrim(se, SE::ChokyosiRyakusyo);
  ride.Bamei = FieldTrim(se, SE::Bamei);
  ride.SexCD = FieldText(se, SE::SexCD);
  ride.Futan = FutanText(FieldText(se, SE::Futan));
  ride.Blinker = FieldText(se, SE::Blinker);
  // This is a text comparison, so a letter such as "B" sorts above "5" and takes the result
  // branch.
  if (kubun >= "1" && kubun <= "5") {
    BlankResult(ride, se);
  } else {
    FillResult(ride, se, ra);
  }
  r = std::move(ride);
  return true;
}

void ClearKishu2Rides() {
  // The slots are emptied before the count is reset, because the count bounds the loop.
  for (std::int32_t i = 1; i <= Kishu2RideCount; ++i) Kishu2Rides[i] = Kishu2Ride{};
  Kishu2RideCount = 0;
  Kishu2TallyCount = 0;
  Kishu2Pos = 1;
  Kishu2Hover = -1;
}

void CollectKishu2Rides(const std::string& code, const KishuPeriod& period, const std::function<void()>& pump,
                        std::string& newest, std::string& oldest) {
  newest.clear();
  oldest.clear();
  const std::string path = RaceIndexPath(JraDataDir, RaceIndexKind::kJockey, code);
  const std::string entries = ReadRaceIndexFile(path).value_or("");
  std::int32_t i = 0;
  // The division drops an incomplete entry at the end of the file.
  std::size_t left = entries.size() / kRaceIndexEntrySize;
  while (i < kKishu2MaxRides) {
    // Kishu2RideCount is set only after the loop, so code run by pump still sees the count from
    // before the collection.
    if (pump) pump();
    if (left == 0) break;
    --left;
    const std::string entry = entries.substr(left * kRaceIndexEntrySize, kRaceIndexEntrySize);
    const std::string date = entry.substr(0, 8);
    // Stopping here relies on entries in rising date order: once one is too old, those before it
    // are too. A date past the period is merely skipped.
    if (date <= period.After) break;
    if (date > period.Last) continue;
    // Both dates are noted before the ride is loaded, so they can come from a race that is then
    // refused.
    if (newest.empty()) newest = date;
    oldest = date;
    ++i;
    if (pump) pump();
    if (!LoadKishu2Ride(i, entry.substr(0, kRaceIndexKeySize), code)) {
      // The slot number is given back, so the list has no gaps.
      --i;
      continue;
    }
    const Kishu2Ride& ride = Kishu2Rides[i];
    // Trainers are matched by code; the name kept is that of the newest ride.
    const auto it = std::find_if(Kishu2Tally.begin() + 1, Kishu2Tally.begin() + 1 + Kishu2TallyCount,
                                 [&](const Kishu2TallyEntry& e) { return e.ChouCode == ride.ChouCode; });
    if (it != Kishu2Tally.begin() + 1 + Kishu2TallyCount) {
      ++it->Kijou;
    } else {
      Kishu2Tally[++Kishu2TallyCount] = Kishu2TallyEntry{ride.ChouCode, ride.ChouName, 1};
    }
  }
  Kishu2RideCount = i;
  // Most rides first; equal counts keep the order of first appearance.
  std::stable_sort(Kishu2Tally.begin() + 1, Kishu2Tally.begin() + 1 + Kishu2TallyCount,
                   [](const Kishu2TallyEntry& a, const Kishu2TallyEntry& b) { return a.Kijou > b.Kijou; });
}

std::string Kishu2SelectedChou() {
  if (Kishu2ChouIndex <= 0 || Kishu2ChouIndex > Kishu2TallyCount) return {};
  return Kishu2Tally[Kishu2ChouIndex].ChouCode;
}

// Returns the ride index for row r, counted from the bottom, or 0 for an empty row. With a trainer
// whose rides are 5, 8 and 11 and position 5, row 1 is ride 8.
std::int32_t Kishu2RowRide(int r) {
  const std::string chou = Kishu2SelectedChou();
  if (chou.empty()) {
    const std::int32_t i = Kishu2Pos + r;
    return i >= 1 && i <= Kishu2RideCount && !Kishu2Rides[i].JyoName.empty() ? i : 0;
  }
  int seen = -1;
  for (std::int32_t i = std::max(Kishu2Pos, 1); i <= Kishu2RideCount; ++i) {
    if (Kishu2Rides[i].ChouCode == chou && !Kishu2Rides[i].JyoName.empty() && ++seen == r) return i;
  }
  return 0;
}

}  // namespace tavrin
