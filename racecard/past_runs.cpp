#include "racecard/past_runs.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "core/finishing_counts.h"
#include "core/keibajou_codes.h"
#include "core/race_key.h"
#include "core/race_labels.h"
#include "core/text_routines.h"
#include "racecard/corrected_time.h"
#include "racecard/day_file_cache.h"
#include "racecard/race_card_state.h"
#include "racecard/race_day_state.h"
#include "racecard/race_pace.h"
#include "store/corner_position.h"
#include "store/earned_prize.h"
#include "store/finders.h"
#include "store/race_index_entries.h"
#include "store/record.h"
#include "store/record_layouts.h"

namespace tavrin {
namespace {

constexpr ui::TColor kWhite = ui::RGB(255, 255, 255);
constexpr ui::TColor kWinnerColor = ui::RGB(255, 208, 208);  // pink
constexpr ui::TColor kSecondColor = ui::RGB(208, 208, 255);  // light blue
constexpr char kZenSpace[] = "　";
constexpr char kNoCounts[] = " 0. 0. 0. 0";

// The row's horse record; empty when the row has none.
std::string_view HorseRecord(std::int32_t row) {
  const std::int32_t offset = CardUMOffset[row];
  if (offset < 0 || static_cast<std::size_t>(offset) >= CardUMText.size()) return {};
  return std::string_view(CardUMText).substr(static_cast<std::size_t>(offset), UM::kLength);
}

std::int64_t Amount(const std::string& text) { return std::strtoll(text.c_str(), nullptr, 10); }

std::string EightDigits(std::int64_t amount) {
  char text[24];
  std::snprintf(text, sizeof text, "%08lld", static_cast<long long>(std::max<std::int64_t>(0, amount)));
  return text;
}

// A column of a finishing-count text: a blank before one digit, capped at cap.
std::string CountColumn(std::int64_t count, std::int64_t cap) {
  count = std::clamp<std::int64_t>(count, 0, cap);
  return count < 10 ? " " + std::to_string(count) : std::to_string(count);
}

std::string CountText(std::int64_t wins, std::int64_t seconds, std::int64_t thirds,
                      std::int64_t others, std::int64_t othersCap) {
  return CountColumn(wins, 99) + "." + CountColumn(seconds, 99) + "." + CountColumn(thirds, 99) +
         "." + CountColumn(others, othersCap);
}

// Count i (1..6) of a group of six 3-digit counts.
Field CountOf(Field group, int i) { return {group.pos + (i - 1) * 3, 3, FieldKind::kDigits}; }

bool IsJump(const std::string& trackCD) { return ValInt(trackCD) >= 51; }

// An official position that stands for no run.
bool NoRun(const std::string& ijou) { return ijou.empty() || ijou == "消" || ijou == "除"; }

bool IsResultKind(const std::string& kind) { return kind == "7" || kind == "A" || kind == "B"; }

// The surface-and-going text of a race, or nullptr.
std::string* GoingText(std::int32_t row, const PastRaceStats& race) {
  const bool firm = race.baba == "良" || race.baba == "稍";
  const bool soft = race.baba == "重" || race.baba == "不";
  if (race.shibaDa == "芝" && firm) return &SeisekiShibaRyouArr[row];
  if (race.shibaDa == "芝" && soft) return &SeisekiShibaJuuArr[row];
  if (race.shibaDa == "ダ" && firm) return &SeisekiDaRyouArr[row];
  if (race.shibaDa == "ダ" && soft) return &SeisekiDaJuuArr[row];
  return nullptr;
}

// The finish of race added to (step 1) or taken out of (step -1) the row's
// counts and condition texts. False when the position stands for no run.
bool ChangeFinishCounts(std::int32_t row, const PastRaceStats& race, int step) {
  if (NoRun(race.ijou)) return false;
  const auto change = [&](std::string& text) {
    text = step > 0 ? IncChakudosu(text, race.ijou) : DecChakudosu(text, race.ijou);
  };
  change(SeisekiSougouArr[row]);
  SeisekiRunCount += step;
  if (race.ijou == "01" || race.ijou == "02") SeisekiRentaiCount += step;
  if (race.jyoCD < "01" || race.jyoCD > "10") return true;
  if (std::string* going = GoingText(row, race)) change(*going);
  const std::int32_t track = ValInt(race.trackCD);
  if ((track >= 11 && track <= 16) || track == 23) change(SeisekiHidariArr[row]);
  if ((track >= 17 && track <= 22) || track == 24) change(SeisekiMigiArr[row]);
  if (race.shibaDa == "障") change(SeisekiShougaiArr[row]);
  return true;
}

bool Central(const std::string& jyoCD) { return jyoCD >= "01" && jyoCD <= "10"; }

}  // namespace

// The jockey name of a past run: the short name without full-width spaces,
// everything up to a "．" removed, at most 8 bytes.
std::string PastJockeyName(std::string_view field) {
  std::string name;
  for (std::size_t at = 0; at + 1 < field.size(); at += 2) {
    const std::string_view unit = field.substr(at, 2);
    if (unit == kZenSpace) continue;
    if (unit == "．") {
      name.clear();
      continue;
    }
    name += unit;
  }
  return name.substr(0, 8);
}

// The 1-based place of horse number umaban (without a leading "0") in the
// passing-order text, where neither neighbour is a digit; 0 when absent.
std::int32_t PlaceInPassingOrder(const std::string& order, const std::string& umaban) {
  if (umaban.empty()) return 0;
  const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  for (std::size_t at = order.find(umaban); at != std::string::npos; at = order.find(umaban, at + 1)) {
    const std::size_t end = at + umaban.size();
    if (at > 0 && isDigit(order[at - 1])) continue;
    if (end < order.size() && isDigit(order[end])) continue;
    return static_cast<std::int32_t>(at) + 1;
  }
  return 0;
}

// The 3-furlong times of a race from its laps (tenths of a second): the
// first three laps, with a share of the fourth for a distance that is not
// a multiple of 200, and the last three. False when the laps are too few.
bool ThreeFurlongs(std::string_view ra, std::int32_t distance, std::int32_t& first,
                   std::int32_t& last) {
  const std::int32_t lapCount = (distance / 100 + 1) / 2;
  if (lapCount < 4 || lapCount > RA::LapTime.count) return false;
  const auto lap = [&](int i) { return FieldInt(ra, RA::LapTime.At(i)); };
  first = lap(1) + lap(2) + lap(3);
  if (distance % 200 != 0) first += (lap(4) * (200 - distance % 200) + 100) / 200;
  last = lap(lapCount - 2) + lap(lapCount - 1) + lap(lapCount);
  return true;
}

namespace {

// The time difference d.d of a run, its absolute value capped at 9.9.
std::string TimeSaText(std::int32_t tenths) {
  tenths = std::min(std::abs(tenths), 99);
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

// Statistics of a horse without a record.
void SetNoHorseStats(std::int32_t row) {
  ShuutokuArr[row] = "0";
  HonShoukinArr[row] = "0";
  for (std::string* text : {&SeisekiShibaRyouArr[row], &SeisekiShibaJuuArr[row], &SeisekiDaRyouArr[row],
                            &SeisekiDaJuuArr[row], &SeisekiMigiArr[row], &SeisekiHidariArr[row],
                            &SeisekiShougaiArr[row], &SeisekiSougouArr[row]}) {
    *text = kNoCounts;
  }
  SeisekiRunCount = 0;
  SeisekiRentaiCount = 0;
  RentaiRitsuArr[row] = RentaiRitsuText(0, 0);
  GosouMissingCount = 3;
}

}  // namespace

std::string FutanText(std::string_view stored) {
  if (stored.size() != 3 || !std::all_of(stored.begin(), stored.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return {};
  }
  const std::string kg(stored.substr(0, 2));
  if (kg == "00") return {};
  if (stored[2] == '5') return kg + ".5";
  return ToZenkaku(kg);
}

std::string FinishCountText(std::int32_t row, Field groupA, std::optional<Field> groupB) {
  const std::string_view um = HorseRecord(row);
  std::int64_t counts[7] = {};
  for (int i = 1; i <= 6; ++i) {
    counts[i] = FieldInt(um, CountOf(groupA, i));
    if (groupB) counts[i] += FieldInt(um, CountOf(*groupB, i));
  }
  return CountText(counts[1], counts[2], counts[3], counts[4] + counts[5] + counts[6], 99);
}

std::string RentaiRitsuText(double runs, double rentai) {
  if (runs == 0) return "0";
  const std::int64_t v = static_cast<std::int64_t>(std::floor(rentai / runs * 1000 + 0.5));
  if (v >= 1000) return "100";
  if (v >= 10) {
    const std::string digits = std::to_string(v);
    return digits.substr(0, digits.size() - 1) + "." + digits.back();
  }
  if (v >= 1) return "0." + std::to_string(v);
  return "0";
}

PastRaceStats SlotStats(std::int32_t row, std::int32_t slot) {
  PastRaceStats race;
  race.jyoCD = GosouJyoCD[row][slot];
  race.ijou = GosouIjou[row][slot];
  race.prize = Amount(GosouShoukinText);
  race.baba = GosouBaba[row][slot];
  race.shibaDa = GosouShibaDa[row][slot];
  race.trackCD = GosouTrackCD[row][slot];
  race.shuutoku = Amount(GosouShuutokuText);
  return race;
}

void SubRaceStats(std::int32_t row, const PastRaceStats& race) {
  if (!ChangeFinishCounts(row, race, -1)) return;
  if (Central(race.jyoCD)) {
    HonShoukinArr[row] = std::to_string(std::max<std::int64_t>(0, Amount(HonShoukinArr[row]) - race.prize));
  }
}

void AddRaceStats(std::int32_t row, const PastRaceStats& race) {
  if (!ChangeFinishCounts(row, race, 1)) return;
  if (IsJump(race.trackCD) == IsJump(RaceTrackCD)) {
    ShuutokuArr[row] = std::to_string(Amount(ShuutokuArr[row]) + race.shuutoku);
  }
  HonShoukinArr[row] = std::to_string(std::max<std::int64_t>(0, Amount(HonShoukinArr[row]) + race.prize));
}

void ClearGosouSlot(std::int32_t row, std::int32_t slot) {
  for (GosouTable<std::string>* table :
       {&GosouRaceKey, &GosouHiduke, &GosouJyoCD, &GosouKeibajou, &GosouRaceNum, &GosouRyaku3,
        &GosouGradeCD, &GosouShubetsuCD, &GosouKigouCD, &GosouJuuryouCD, &GosouClass,
        &GosouTrackCD, &GosouShibaDa, &GosouBaba, &GosouTourokuTousuu, &GosouTousuu, &GosouPace,
        &GosouTsuukaJun, &GosouDataKubun, &GosouUmaban, &GosouBlinker, &GosouKishuCode,
        &GosouKishu, &GosouBataijuu, &GosouChakujun, &GosouIjou, &GosouTime, &GosouCorner,
        &GosouKyakushitsu, &GosouNinki, &GosouAgari, &GosouZenhan, &GosouIchiPace,
        &GosouAiteName, &GosouTimeSa}) {
    (*table)[row][slot].clear();
  }
  GosouKyori[row][slot] = 0;
  GosouAgariTop[row][slot] = 0;
  GosouCellColor[row][slot] = kWhite;
}

void ClearGosouRow(std::int32_t row) {
  for (std::int32_t slot = 1; slot <= kGosouRuns; ++slot) ClearGosouSlot(row, slot);
}

std::uint8_t LoadGosouRace(std::int32_t row, std::int32_t slot, const std::string& raceKey,
                           const std::string& horseId, std::int64_t shuutoku, bool statsMode, StoreFaults& faults) {
  // The race key's parts.
  GosouIjou[row][slot].clear();
  GosouShuutokuText = "00000000";
  GosouShoukinText = "00000000";
  if (raceKey.size() < 16) return 0;
  const RaceKey key(raceKey);
  GosouRaceKey[row][slot] = key.Text();
  GosouHiduke[row][slot] = key.Hiduke();
  GosouJyoCD[row][slot] = key.JyoCD();
  GosouKeibajou[row][slot] = GetKeibajouName(GosouJyoCD[row][slot]);
  GosouRaceNum[row][slot] = key.RaceNum();

  // The race.
  // Past races and their runners come from the day files kept for the card.
  const std::string ra = CachedRARecord(raceKey, faults);
  if (ra.empty()) return 0;
  const std::string hondai(FieldText(ra, RA::Hondai));
  GosouRyaku3[row][slot] = FieldText(ra, RA::Ryakusyo3);
  GosouGradeCD[row][slot] = FieldText(ra, RA::GradeCD);
  GosouShubetsuCD[row][slot] = FieldText(ra, RA::SyubetuCD);
  GosouKigouCD[row][slot] = FieldText(ra, RA::KigoCD);
  GosouJuuryouCD[row][slot] = FieldText(ra, RA::JyuryoCD);
  const std::string jouken(FieldText(ra, RA::JyokenCD.At(5)));
  GosouClass[row][slot] = GetClassLabel(jouken, GosouGradeCD[row][slot], GosouJyoCD[row][slot]);
  const std::int32_t kyori = FieldInt(ra, RA::Kyori);
  GosouKyori[row][slot] = kyori;
  const std::string trackCD(FieldText(ra, RA::TrackCD));
  GosouTrackCD[row][slot] = trackCD;
  const std::int32_t track = ValInt(trackCD);
  const std::string prizeBefore1(FieldText(ra, RA::HonsyokinBefore.At(1)));
  const std::string prizeBefore2(FieldText(ra, RA::HonsyokinBefore.At(2)));
  GosouTourokuTousuu[row][slot] = FieldText(ra, RA::TorokuTosu);
  GosouTousuu[row][slot] = FieldText(ra, RA::SyussoTosu);
  const bool dirt = track == 23 || track == 24;
  GosouShibaDa[row][slot] = dirt ? "ダ" : track > 50 ? "障" : "芝";
  const Field babaField = dirt || track == 52 ? RA::DirtBabaCD : RA::SibaBabaCD;
  static const char* const kBaba[] = {"", "良", "稍", "重", "不"};
  const std::int32_t babaCode = FieldInt(ra, babaField);
  GosouBaba[row][slot] = babaCode >= 1 && babaCode <= 4 ? kBaba[babaCode] : "";
  const std::string pace = GetRacePace(kyori, std::string(FieldText(ra, RA::LapTime.Span())));
  GosouPace[row][slot] = pace == "不明" ? "" : pace;
  for (const char* corner : {"3", "4"}) {
    for (int i = 1; i <= RA::Corner.count; ++i) {
      if (GosouTsuukaJun[row][slot].empty() && FieldText(ra, RA::Corner.At(i)) == corner) {
        GosouTsuukaJun[row][slot] = CutCornerText(FieldText(ra, RA::CornerJyuni.At(i)));
      }
    }
  }

  // The runner.
  const std::string se = CachedSERecord(raceKey, horseId, faults);
  if (se.empty()) return 0;
  const std::string kind(FieldText(se, Head::DataKubun));
  GosouDataKubun[row][slot] = kind;
  if (kind == "9" || kind == "0") return 0;
  const std::uint8_t counts = kind == "6" || IsResultKind(kind) ? 1 : 0;
  const std::string umaban(FieldText(se, SE::Umaban));
  GosouUmaban[row][slot] = umaban;
  if (umaban == "00" && kind != "B") return 0;

  GosouBlinker[row][slot] = FieldText(se, SE::Blinker);
  GosouKishuCode[row][slot] = FieldText(se, SE::KisyuCode);
  GosouKishu[row][slot] = FutanText(FieldText(se, SE::Futan)) + PastJockeyName(FieldText(se, SE::KisyuRyakusyo));
  const std::string bataijuu(FieldText(se, SE::BaTaijyu));
  GosouBataijuu[row][slot] = bataijuu == "000" ? "" : bataijuu;

  // Arrival order and official position, or the mark of the abnormality.
  std::string chakujun(FieldText(se, SE::NyusenJyuni));
  const std::string kakutei(FieldText(se, SE::KakuteiJyuni));
  const std::int32_t position = FieldInt(se, SE::KakuteiJyuni);
  const std::string mark = IjouMark(FieldInt(se, SE::IJyoCD));
  GosouIjou[row][slot] = position == 0 ? mark : kakutei;
  GosouCellColor[row][slot] = position == 1 ? kWinnerColor : position == 2 ? kSecondColor : kWhite;
  if (FieldInt(se, SE::NyusenJyuni) == 0) chakujun = GosouIjou[row][slot];
  GosouChakujun[row][slot] = chakujun;

  const std::string time(FieldText(se, SE::Time));
  GosouTime[row][slot] = time;
  std::string corners;
  for (int i = 1; i <= SE::Jyuni.count; ++i) corners += CornerColumn(FieldText(se, SE::Jyuni.At(i)));
  GosouCorner[row][slot] = corners;
  GosouKyakushitsu[row][slot] = GetKyakushitsu(corners, GosouTousuu[row][slot]);
  GosouNinki[row][slot] = FieldText(se, SE::Ninki);

  // Earned prize; from 2007 (2006 for some race types) a changed prize of
  // the first two places counts as it stood before the change.
  std::string prize(FieldText(se, SE::Honsyokin));
  const std::int32_t year = ValInt(RaceKey(raceKey).Year());
  const std::string& shubetsu = GosouShubetsuCD[row][slot];
  if (year >= 2007 || (year == 2006 && (shubetsu == "11" || shubetsu == "13" || shubetsu == "18" ||
                                        shubetsu == "21" || shubetsu == "23"))) {
    if (kakutei == "01" && prizeBefore1 != "00000000" && !prizeBefore1.empty()) prize = prizeBefore1;
    if (kakutei == "02" && prizeBefore2 != "00000000" && !prizeBefore2.empty()) prize = prizeBefore2;
  }
  GosouShuutokuText = CalcShuutokuShoukin(
      ra, raceKey, shubetsu, GosouKigouCD[row][slot], GosouGradeCD[row][slot], jouken, kakutei, "0",
      prize, static_cast<std::int32_t>(std::clamp<std::int64_t>(shuutoku, 0, INT32_MAX)), statsMode, hondai);
  GosouShoukinText =
      EightDigits(FieldInt(se, SE::Honsyokin) + static_cast<std::int64_t>(FieldInt(se, SE::Fukasyokin)));

  // Last three furlongs and the early pace.
  std::string agari(FieldText(se, SE::HaronTimeL3));
  if (agari == "999") agari = "000";
  GosouAgari[row][slot] = agari;
  const std::int32_t a = ValInt(agari);
  GosouZenhan[row][slot] = EarlyPaceFigure(time, a, kyori, track > 50);

  GosouAiteName[row][slot] = FieldTrim(se, SE::ChakuUmaBamei.At(1));
  GosouTimeSa[row][slot] = TimeSaText(FieldInt(se, SE::TimeDiff));

  // Fastest last three furlongs of the race.
  GosouAgariTop[row][slot] = a > 0 ? 1 : 0;
  if (a > 0) {
    // The fastest of the race: every other registered number needs its
    // runner record (the first of the number in file order).
    const std::int32_t ownNumber = ValInt(umaban);
    const std::int32_t registered = std::min(ValInt(GosouTourokuTousuu[row][slot]), 28);
    std::array<bool, 29> found{};
    std::array<std::int32_t, 29> agariOf{};
    ForEachCachedSERecord(raceKey, [&](std::string_view other) {
      const std::string_view number = FieldText(other, SE::Umaban);
      if (number.size() != 2 || number[0] < '0' || number[0] > '9' || number[1] < '0' || number[1] > '9') return;
      const int n = (number[0] - '0') * 10 + (number[1] - '0');
      if (n < 1 || n > 28 || found[n]) return;
      found[n] = true;
      agariOf[n] = FieldInt(other, SE::HaronTimeL3);
    }, faults);
    for (std::int32_t n = 1; n <= registered; ++n) {
      if (n == ownNumber) continue;
      if (!found[n]) return 0;
      if (agariOf[n] > 0 && agariOf[n] <= a) GosouAgariTop[row][slot] = 0;
    }
  }

  // Pace at the runner's own place at the third (fourth) corner.
  const std::string& order = GosouTsuukaJun[row][slot];
  const std::int32_t place = PlaceInPassingOrder(order, std::to_string(ValInt(umaban)));
  std::int32_t first = 0;
  std::int32_t last = 0;
  if (place > 0 && !GosouPace[row][slot].empty() && a > 0 && ThreeFurlongs(ra, kyori, first, last)) {
    GosouIchiPace[row][slot] = GetPaceClass(first + CornerGap(order, place), (last + a) / 2);
  }
  return counts;
}

namespace {

// Prizes and counts of the row as the horse record um holds them.
void SetHorseRecordStats(std::int32_t row, std::string_view um) {
  const bool jumpCard = IsJump(RaceTrackCD);
  ShuutokuArr[row] =
      std::to_string(FieldInt(um, jumpCard ? UM::RuikeiSyutokuSyogai : UM::RuikeiSyutokuHeichi));
  HonShoukinArr[row] = std::to_string(
      static_cast<std::int64_t>(FieldInt(um, UM::RuikeiHonsyoHeiti)) + FieldInt(um, UM::RuikeiFukaHeichi) +
      FieldInt(um, UM::RuikeiHonsyoSyogai) + FieldInt(um, UM::RuikeiFukaSyogai));
  SeisekiShibaRyouArr[row] = FinishCountText(row, UM::ChakuKaisuJyotai.At(1), UM::ChakuKaisuJyotai.At(2));
  SeisekiShibaJuuArr[row] = FinishCountText(row, UM::ChakuKaisuJyotai.At(3), UM::ChakuKaisuJyotai.At(4));
  SeisekiDaRyouArr[row] = FinishCountText(row, UM::ChakuKaisuJyotai.At(5), UM::ChakuKaisuJyotai.At(6));
  SeisekiDaJuuArr[row] = FinishCountText(row, UM::ChakuKaisuJyotai.At(7), UM::ChakuKaisuJyotai.At(8));
  SeisekiMigiArr[row] = FinishCountText(row, UM::ChakuKaisuBa.At(2), UM::ChakuKaisuBa.At(5));
  SeisekiHidariArr[row] = FinishCountText(row, UM::ChakuKaisuBa.At(3), UM::ChakuKaisuBa.At(6));
  SeisekiShougaiArr[row] = FinishCountText(row, UM::ChakuKaisuBa.At(7), std::nullopt);
  std::int64_t career[7] = {};
  for (int i = 1; i <= 6; ++i) career[i] = FieldInt(um, CountOf(UM::ChakuSogo, i));
  SeisekiSougouArr[row] = CountText(career[1], career[2], career[3], career[4] + career[5] + career[6], 999);
  SeisekiRunCount = static_cast<double>(career[1] + career[2] + career[3] + career[4] + career[5] + career[6]);
  SeisekiRentaiCount = static_cast<double>(career[1] + career[2]);
}

// The row's figures without its race index: as the horse record holds
// them, every run of its career missing from the past runs.
void SetStatsWithoutIndex(std::int32_t row, std::string_view um) {
  ClearGosouRow(row);
  SetHorseRecordStats(row, um);
  GosouMissingCount = static_cast<std::uint8_t>(std::clamp<std::int64_t>(std::llround(SeisekiRunCount), 0, 5));
  RentaiRitsuArr[row] = RentaiRitsuText(SeisekiRunCount, SeisekiRentaiCount);
}

// The past race of raceKey could not be read because a damaged store file
// touches it (a load that counted nothing).
bool RaceDamaged(std::uint8_t counted, const std::string& raceKey) {
  return counted == 0 && CachedRaceDamaged(raceKey);
}

}  // namespace

bool LoadRunnerPastRuns(std::int32_t row, StoreFaults& faults) {
  ClearGosouRow(row);
  const std::string_view um = HorseRecord(row);
  if (um.empty()) {
    SetNoHorseStats(row);
    return true;
  }
  SetHorseRecordStats(row, um);
  const bool jumpCard = IsJump(RaceTrackCD);
  const std::int64_t recordRuns = std::llround(SeisekiRunCount);

  const std::string& horseId = KettouNumArr[row];
  const std::optional<std::vector<std::string>> index = CachedHorseRaces(horseId, faults);
  if (!index) {
    SetStatsWithoutIndex(row, um);
    return !CachedHorseRacesDamaged(horseId);
  }
  // A race walked below that a damaged day file touches leaves the row as
  // without its index: none of its past runs nor its figures as of the
  // race date can be told right.
  const auto damaged = [&](std::uint8_t counted, const std::string& raceKey) {
    if (!RaceDamaged(counted, raceKey)) return false;
    SetStatsWithoutIndex(row, um);
    return true;
  };
  const std::vector<std::string>& entries = *index;
  const std::size_t n = entries.size();
  // Entry k (1-based) counted from the newest.
  const auto entry = [&](std::size_t k) -> const std::string& { return entries[n - k]; };
  const auto entryKey = [&](std::size_t k) { return entry(k).substr(0, kRaceIndexKeySize); };
  const std::int32_t cardDate = ValInt(RaceHiduke);

  // Races on or after the race date come out of the statistics. The
  // earned prize each took is kept by entry, so that a race put back
  // below gives back its own.
  std::vector<std::int64_t> deductions(n + 1, 0);
  std::int64_t working = Amount(ShuutokuArr[row]);
  std::int64_t overCounted = 0;
  std::size_t k = 1;
  for (; k <= n && ValInt(RaceKey(entry(k)).Hiduke()) >= cardDate; ++k) {
    const std::uint8_t counted = LoadGosouRace(row, 1, entryKey(k), horseId, working, true, faults);
    if (damaged(counted, entryKey(k))) return false;
    const PastRaceStats race = SlotStats(row, 1);
    if (counted && IsResultKind(GosouDataKubun[row][1])) {
      SubRaceStats(row, race);
      if (IsJump(race.trackCD) == jumpCard) {
        deductions[k] = race.shuutoku;
        working -= race.shuutoku;
      }
      if (!NoRun(race.ijou) && static_cast<std::int64_t>(k) > recordRuns) ++overCounted;
    }
    ClearGosouSlot(row, 1);
  }
  const std::size_t afterDate = k - 1;

  // More races came out than the horse record counts: the newest of them
  // were not in it and go back in.
  for (std::size_t j = 1; overCounted > 0 && j <= afterDate; ++j) {
    const std::uint8_t counted = LoadGosouRace(row, 1, entryKey(j), horseId, Amount(ShuutokuArr[row]), true, faults);
    if (damaged(counted, entryKey(j))) return false;
    PastRaceStats race = SlotStats(row, 1);
    if (counted && IsResultKind(GosouDataKubun[row][1]) && !NoRun(race.ijou)) {
      race.shuutoku = 0;  // its earned prize comes back by its deduction
      if (!Central(race.jyoCD)) race.prize = 0;
      AddRaceStats(row, race);
      deductions[j] = 0;
      --overCounted;
    }
    ClearGosouSlot(row, 1);
  }
  std::int64_t deducted = 0;
  for (const std::int64_t d : deductions) deducted += d;
  ShuutokuArr[row] = std::to_string(std::max<std::int64_t>(0, Amount(ShuutokuArr[row]) - deducted));

  // The five runs before the race date, newest first; scratched and
  // excluded races are not shown.
  std::int64_t realRuns = static_cast<std::int64_t>(n - afterDate);
  std::size_t next = afterDate + 1;
  GosouMissingCount = 0;
  for (std::int32_t slot = 1; slot <= kGosouRuns; ++slot) {
    bool filled = false;
    while (!filled && next <= n) {
      const std::uint8_t counted =
          LoadGosouRace(row, slot, entryKey(next), horseId, Amount(ShuutokuArr[row]), false, faults);
      if (damaged(counted, entryKey(next))) return false;
      ++next;
      const bool noRun = NoRun(GosouIjou[row][slot]);
      if (noRun) --realRuns;
      filled = counted && GosouIjou[row][slot] != "消" && GosouIjou[row][slot] != "除";
      if (!filled) ClearGosouSlot(row, slot);
    }
    if (!filled) {
      GosouMissingCount = static_cast<std::uint8_t>(
          std::clamp<std::int64_t>(std::min<std::int64_t>(6 - slot, std::llround(SeisekiRunCount) - realRuns), 0, 5));
      break;
    }
    // Provisional results are not in the horse record yet.
    if (slot == 1 && GosouDataKubun[row][1] == "6") AddRaceStats(row, SlotStats(row, 1));
  }
  RentaiRitsuArr[row] = RentaiRitsuText(SeisekiRunCount, SeisekiRentaiCount);
  return true;
}

std::string CornerColumn(std::string_view pos) {
  std::string text(pos);
  if (text.size() == 2 && text[0] == '0') {
    text[0] = ' ';
    if (text[1] == '0') text[1] = ' ';
  }
  return text;
}

std::string IjouMark(std::int32_t code) {
  switch (code) {
    case 1: return "消";
    case 2:
    case 3: return "除";
    case 4: return "止";
    case 5: return "失";
    default: return {};
  }
}

}  // namespace tavrin
