#include "racecard/card_building.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "core/code_tables.h"
#include "core/dates.h"
#include "core/keibajou_codes.h"
#include "core/race_key.h"
#include "core/race_labels.h"
#include "core/race_names.h"
#include "core/sjis_search.h"
#include "core/text_routines.h"
#include "core/wait.h"
#include "racecard/day_file_cache.h"
#include "racecard/distance_window.h"
#include "racecard/jockey_stats.h"
#include "racecard/nominee_weight_points.h"
#include "racecard/past_run_styles.h"
#include "racecard/past_runs.h"
#include "racecard/race_card_services.h"
#include "racecard/race_card_state.h"
#include "racecard/race_day_state.h"
#include "racecard/race_odds.h"
#include "racecard/runner_comments.h"
#include "racecard/training.h"
#include "store/finders.h"
#include "store/record.h"
#include "store/record_layouts.h"
#include "sys/text.h"

namespace tavrin {
namespace {

constexpr std::string_view kZenSpace = "　";
constexpr int kWidenedBy = 200;  // metres each side of the widened distance window
// Size of one expected-runner block of TKSouteiText: 18 names of 36 bytes.
constexpr std::size_t kSouteiName = 36;
constexpr std::size_t kSouteiBlock = kMaxCardRows * kSouteiName;

std::string Cut(std::string_view text, std::size_t capacity) {
  return sys::SjisSafeLeft(text, capacity);
}

// text up to (not including) its first what; the whole text without one.
std::string CutBefore(std::string_view text, std::string_view what) {
  const std::size_t at = SjisFind(text, what);
  return std::string(at == std::string::npos ? text : text.substr(0, at));
}

std::string GradeLabel(std::string_view code) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kLabels{{
      {"A", "[ＧⅠ]"}, {"B", "[ＧⅡ]"}, {"C", "[ＧⅢ]"}, {"D", "[重賞]"},
      {"F", "[JGⅠ]"}, {"G", "[JGⅡ]"}, {"H", "[JGⅢ]"}, {"L", "[ Ｌ ]"},
  }};
  for (const auto& [grade, label] : kLabels) {
    if (code == grade) return std::string(label);
  }
  return {};
}

// A jockey name from the four double-byte characters of field, up to the
// first full-width space; "(未定)" when empty. Then its display form.
std::string JockeyName(std::string_view field, const std::string& code) {
  std::string name;
  for (std::size_t at = 0; at + 2 <= field.size() && at < 8; at += 2) {
    const std::string_view unit = field.substr(at, 2);
    if (unit == kZenSpace) break;
    name += unit;
  }
  if (name.empty()) name = "(未定)";
  return JockeyShortByCode(name, code);
}

// Win odds of four digits in tenths as shown in four bytes.
std::string OddsDisplay(std::string_view odds) {
  if (odds == "0000") return "----";
  if (odds == "9999") return "999-";
  if (odds.size() != 4) return {};
  if (odds[0] == '0') {
    std::string whole(odds.substr(1, 2));
    if (whole[0] == '0') whole[0] = ' ';
    return whole + "." + std::string(odds.substr(3, 1));
  }
  const std::int32_t tenths = ValInt(std::string(odds));
  return " " + std::to_string((tenths + 5) / 10);
}

std::string ShozokuText(std::string_view region) {
  if (region == "1") return "美浦";
  if (region == "2") return "栗東";
  if (region == "3") return "地方";
  if (region == "4") return "外国";
  return "厩舎";
}

// The trainer's region from its trainer record (as of date); "" without one
// (a damaged trainer file noted in faults).
std::string TrainerRegion(const std::string& date, const std::string& code, StoreFaults& faults) {
  const std::string rec = CachedCHRecord(date, code, faults);
  return rec.empty() ? std::string() : std::string(FieldText(rec, CH::TozaiCD));
}

// The horse symbol code as the card keeps it: local horses and others use
// different codes for the same marks.
std::string NormalizeKigou(const std::string& code, bool local) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kLocal{{
      {"05", "21"}, {"09", "23"}, {"10", "24"}, {"11", "22"}, {"12", "25"}, {"40", "41"}}};
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kOther{{
      {"21", "00"}, {"22", "06"}, {"23", "03"}, {"24", "04"}, {"25", "08"}, {"41", "20"}}};
  for (const auto& [from, to] : local ? kLocal : kOther) {
    if (code == from) return std::string(to);
  }
  return code;
}

// The owner name compacted: no full-width spaces or "・", the two bytes after
// each "．" dropped, then half-width, 12 bytes.
std::string OwnerText(std::string_view field) {
  std::string name;
  for (std::size_t at = 0; at < field.size();) {
    const int length = std::max(1, sys::SjisCharLength(field, at));
    const std::string_view ch = field.substr(at, length);
    at += length;
    if (ch == kZenSpace || ch == "・") continue;
    name += ch;
    if (ch == "．") at += 2;
  }
  return Cut(ToHankaku(name), 12);
}

// An official position (half- or full-width digits) as a number; 0 for a mark.
std::int32_t PositionNumber(const std::string& text) {
  const std::optional<std::int32_t> n = StrToInt(ToHankaku(text));
  return n.value_or(0);
}

// The offset of the horse record of horseId in CardUMText; -1 when absent.
std::int32_t CardUMRecordOffset(const std::string& horseId) {
  for (std::int32_t at = 0; at + UM::kLength <= CardUMLen; at += UM::kLength) {
    if (FieldText(std::string_view(CardUMText).substr(at, UM::kLength), UM::KettoNum) == horseId) {
      return at;
    }
  }
  return -1;
}

// The interval text of row from its most recent run with an official
// position (or pulled up / lost its rider) up to the race date. Past runs
// that could not be read (pastRunsRead false) give no interval.
void FillRotation(std::int32_t row, bool pastRunsRead) {
  if (!pastRunsRead) {
    RotationArr[row].clear();
    KankakuTsukiArr[row] = 0;
    ChuuShuuArr[row] = 0;
    return;
  }
  std::int32_t run = 0;
  for (std::int32_t j = 1; j <= kGosouRuns && run == 0; ++j) {
    const std::string& ijou = GosouIjou[row][j];
    if (!GosouJyoCD[row][j].empty() && (PositionNumber(ijou) >= 1 || ijou == "止" || ijou == "失")) {
      run = j;
    }
  }
  if (run == 0) {
    RotationArr[row] = "初出走";
    KankakuTsukiArr[row] = 0;
    ChuuShuuArr[row] = 0;
    return;
  }
  CalcInterval(GosouHiduke[row][run], RaceHiduke);
  std::int32_t months = KankakuTsuki;
  if (KankakuNichi >= 23) ++months;
  std::string text;
  if (months >= 2) {
    text = ZenkakuBelow10(months) + "ヶ月";
    if (KankakuNichi >= 8 && KankakuNichi <= 22) text += "半";
  } else if (ChuuShuu < 1) {
    text = "連闘";
    months = -1;
  } else {
    text = "中" + ToZenkaku(std::to_string(ChuuShuu)) + "週";
  }
  RotationArr[row] = Cut(text, 10);
  KankakuTsukiArr[row] = months;
  ChuuShuuArr[row] = ChuuShuu;
}

// The top-two rate in percent with one decimal.
std::string RentaiRitsuText() {
  std::int32_t v = 0;
  if (SeisekiRunCount != 0) {
    v = static_cast<std::int32_t>(std::floor(SeisekiRentaiCount / SeisekiRunCount * 1000 + 0.5));
  }
  if (v >= 1000) return "100";
  const std::string digits = std::to_string(v);
  if (v >= 10) return digits.substr(0, digits.size() - 1) + "." + digits.substr(digits.size() - 1);
  if (v >= 1) return "0." + digits;
  return "0";
}

// The race's names: main name, name as shown and title, short names.
void FillRaceNames(std::string_view rec, bool toku) {
  const std::string_view hondai = FieldText(rec, RA::Hondai);
  if (hondai.substr(0, 4) == "　　") {
    RaceHondai.clear();
    RaceName = Cut(RaceKeibajouName + ToZenkaku(std::to_string(RaceNum)) + "R", 60);
    std::string title = RaceJouken;
    const bool byAge = title.starts_with("２歳") || title.starts_with("３歳") ||
                       title.starts_with("４歳") || title.starts_with("障害");
    if (!byAge) {
      const std::size_t comma = SjisFind(title, "，");
      title = comma == std::string::npos ? std::string() : title.substr(comma + 2);
    }
    title = CutBefore(title, "，");
    if (SjisHolds(title, "ｸﾗｽ")) title = CutBefore(title, "ｸﾗｽ") + "クラス";
    RaceTitle = Cut(title, 60);
  } else {
    std::string name;
    for (std::size_t at = 0; at + 2 <= hondai.size(); at += 2) {
      if (hondai.substr(at, 4) == "　　") break;
      name += hondai.substr(at, 2);
    }
    RaceHondai = Cut(name, 60);
    RaceName = Cut(AbbrevRaceName(RaceHondai), 60);
    RaceTitle = RaceName;
  }

  RaceRyaku6 = CutBefore(FieldText(rec, RA::Ryakusyo6), kZenSpace);
  RaceRyaku3 = std::string(FieldText(rec, RA::Ryakusyo3));
  if (toku && RaceRyaku3 == "　　　") {
    if (hondai.starts_with("セントウルステークス")) {
      RaceRyaku3 = "トウル";
    } else if (hondai.starts_with("京都大賞典")) {
      RaceRyaku3 = "京大賞";
    } else {
      std::string shortName = Cut(AbbrevRaceName(std::string(hondai.substr(0, 6))), 6);
      while (shortName.size() + 2 <= 6) shortName += kZenSpace;
      if (shortName.size() < 6) shortName += ' ';
      RaceRyaku3 = shortName;
    }
  }
}

// The turn direction text of the race's course (RaceShibaDa of track at
// RaceJyoCD).
std::string TurnText(std::int32_t track) {
  std::string mawari = "右";
  if (RaceJyoCD == "05" || RaceJyoCD == "07" || (RaceJyoCD == "04" && RaceHiduke >= "20010714")) {
    mawari = "左";
  }
  if (RaceShibaDa == "芝" && (RaceJyoCD == "08" || RaceJyoCD == "04" || RaceJyoCD == "09")) {
    if (track == 10) {
      mawari = "直線";
    } else if (track == 11 || track == 14 || track == 15 || track == 17 || track == 20 ||
               track == 21) {
      mawari += "・内";
    } else {
      mawari += "・外";
    }
  }
  return mawari;
}

// The prizes of places 1..5, and the same with the added money of places
// 1..3; the amounts before a change where the record holds them.
void FillPrizes(std::string_view rec) {
  for (int i = 1; i <= 5; ++i) {
    std::int32_t prize = FieldInt(rec, RA::Honsyokin.At(i));
    if (const std::int32_t before = FieldInt(rec, RA::HonsyokinBefore.At(i)); before != 0) {
      prize = before;
    }
    RaceHonShoukin[i] = prize;
    RaceShoukinKei[i] = prize;
    if (i <= 3) {
      std::int32_t added = FieldInt(rec, RA::Fukasyokin.At(i));
      if (const std::int32_t before = FieldInt(rec, RA::FukasyokinBefore.At(i)); before != 0) {
        added = before;
      }
      RaceShoukinKei[i] += added;
    }
  }
}

// The race header from the race (or special-registration) record; what the
// lookup of a special registration's race record met of damaged store files
// goes into faults.
void FillHeader(std::string_view rec, bool toku, StoreFaults& faults) {
  RaceDataKubun = std::string(1, DataKind(rec));
  RaceNumStr = std::string(FieldText(rec, RA::RaceNum));
  RaceNum = FieldInt(rec, RA::RaceNum);
  const RaceKey key(FieldText(rec, RA::RaceKey));
  OpenRaceKey = key.Text();
  RaceHiduke = key.Hiduke();
  RaceYear = key.Year();

  RaceHassou = toku ? "００００" : ToZenkaku(std::string(FieldText(rec, RA::HassoTime)));
  RaceYoubi = Cut(GetYoubiByCode(std::string(FieldText(rec, RA::YoubiCD))), 2);

  std::string kai(FieldText(rec, RA::Nkai));
  for (int i = 0; i < 2 && kai.size() > 1 && kai[0] == '0'; ++i) kai.erase(0, 1);
  RaceJuushouKai = kai;
  const std::string gradeCD(FieldText(rec, RA::GradeCD));
  RaceGrade = GradeLabel(gradeCD);

  RaceKyori = FieldInt(rec, toku ? TK::Kyori : RA::Kyori);
  SetKyoriWindows();

  RaceShubetsuCD = std::string(FieldText(rec, toku ? TK::SyubetuCD : RA::SyubetuCD));
  RaceKigouCD = std::string(FieldText(rec, toku ? TK::KigoCD : RA::KigoCD));
  RaceJuuryouCD = std::string(FieldText(rec, toku ? TK::JyuryoCD : RA::JyuryoCD));
  RaceJoukenCD = std::string(FieldText(rec, toku ? TK::JyokenCD.At(5) : RA::JyokenCD.At(5)));
  RaceJyoCD = std::string(FieldText(rec, RA::JyoCD));
  RaceClass = Cut(GetClassLabel(RaceJoukenCD, gradeCD, RaceJyoCD), 4);
  RaceJouken = Cut(GetJoukenText(RaceShubetsuCD, RaceKigouCD, RaceJuuryouCD, RaceJoukenCD,
                                 RaceHiduke, RaceJyoCD),
                   80);
  RaceKeibajouName = Cut(GetKeibajouName(RaceJyoCD), 4);
  FillRaceNames(rec, toku);

  RaceTrackCD = std::string(FieldText(rec, toku ? TK::TrackCD : RA::TrackCD));
  const std::int32_t track = ValInt(RaceTrackCD);
  RaceShibaDa = SurfaceText(track);
  RaceMawari = TurnText(track);

  RaceTenkou = WeatherText(FieldText(rec, RA::TenkoCD));
  std::string extra;
  GetCourseRecord(RaceHiduke, RaceJyoCD, RaceTrackCD, RaceKyori, RaceShubetsuCD, 1,
                  RaceRecordText1, RaceRecordText2, extra, faults);

  RaceHonShoukin = {};
  RaceShoukinKei = {};
  if (!toku) {
    FillPrizes(rec);
  } else if (const std::string race = CachedRARecord(OpenRaceKey, faults); !race.empty()) {
    // A special registration holds no prizes; the race's own record holds
    // them once the entries are out (on Thursday).
    FillPrizes(race);
  }
}

// The rows of a special-registration card: every nominee, then the expected
// runners of the race's block of TKSouteiText that are among them, in order.
void FillNomineeRows(std::string_view rec, std::int32_t recordOffset) {
  EntryCount = std::clamp(FieldInt(rec, TK::TorokuTosu), 0, kMaxNominees);
  for (std::int32_t n = 1; n <= EntryCount; ++n) {
    TokuKettouArr[n] = std::string(FieldText(rec, TK::UmaKettoNum.At(n)));
    TokuNameArr[n] = std::string(FieldText(rec, TK::UmaBamei.At(n)));
    TokuFutanPt[n] = NomineeWeightPoints(FieldInt(rec, TK::UmaFutan.At(n)),
                                         std::string(FieldText(rec, TK::UmaSexCD.At(n))),
                                         TokuKettouArr[n], RaceHiduke, RaceKyori, RaceJoukenCD);
  }
  const std::size_t block = static_cast<std::size_t>(recordOffset / TK::kLength) * kSouteiBlock;
  std::int32_t rows = 0;
  for (int line = 0; line < kMaxCardRows; ++line) {
    const std::size_t at = block + line * kSouteiName;
    if (at + kSouteiName > TKSouteiText.size()) break;
    const std::string_view name = std::string_view(TKSouteiText).substr(at, kSouteiName);
    if (name.starts_with(kZenSpace)) break;
    for (std::int32_t n = 1; n <= EntryCount; ++n) {
      if (TokuNameArr[n] == name) {
        CardOrder[++rows] = n;
        break;
      }
    }
  }
  RunnerCount = rows;
}

// The bracket (1..8) of row i of a card of RunnerCount rows.
std::uint8_t BracketOf(std::int32_t i) {
  const std::int32_t u = std::min(RunnerCount, 16);
  std::int32_t k = 0;
  while (k <= 8 && u > 17 - i + 2 * k) ++k;
  std::int32_t waku = k > 8 ? 8 : i - k;
  // Capping at 16 would put row 15 of 18 in bracket 8.
  if (RunnerCount == 18 && i == 15) waku = 7;
  return static_cast<std::uint8_t>(std::clamp(waku, 1, 8));
}

// Row i's runner: name and horse id, jockey and his rates, weight carried,
// silks, blinker, trainer and stable. se is the runner record; on a
// special-registration card (toku) nominee n of race stands in for it. A
// damaged jockey file is noted in faults.
void FillRunnerEntry(std::int32_t i, std::int32_t n, std::string_view race, std::string_view se, bool toku,
                     StoreFaults& faults) {
  if (toku) {
    UmaNameArr[i] = TokuNameArr[n];
    KettouNumArr[i] = TokuKettouArr[n];
    MokuyouCard = true;
  } else {
    UmaNameArr[i] = std::string(FieldText(se, SE::Bamei));
    KettouNumArr[i] = std::string(FieldText(se, SE::KettoNum));
    const std::string_view umaban = FieldText(se, SE::Umaban);
    if (umaban == "00" || umaban == "  ") MokuyouCard = true;
  }

  if (toku) {
    KishuNameArr[i].clear();
    KishuCodeArr[i].clear();
  } else {
    KishuCodeArr[i] = std::string(FieldText(se, SE::KisyuCode));
    KishuNameArr[i] = Cut(JockeyName(FieldText(se, SE::KisyuRyakusyo), KishuCodeArr[i]), 8);
  }
  FutanArr[i] = FutanText(FieldText(toku ? race : se,
                                    toku ? TK::UmaFutan.At(n) : SE::Futan));
  GetKishuStats(KishuCodeArr[i], KishuShouritsuArr[i], KishuFukushouArr[i], KishuShozokuArr[i], faults);

  FukushokuArr[i] = std::string(FieldText(se, SE::Fukusyoku));
  BlinkerArr[i] = toku ? "0" : std::string(FieldText(se, SE::Blinker));

  const std::string_view trainerName =
      toku ? FieldText(race, TK::UmaChokyosiRyakusyo.At(n)) : FieldText(se, SE::ChokyosiRyakusyo);
  ChouNameArr[i] = CutBefore(trainerName, kZenSpace);
  ChouCodeArr[i] = std::string(toku ? FieldText(race, TK::UmaChokyosiCode.At(n))
                                    : FieldText(se, SE::ChokyosiCode));
  std::string region(toku ? FieldText(race, TK::UmaTozaiCD.At(n)) : FieldText(se, SE::TozaiCD));
  if (region == "0") region = TrainerRegion(RaceHiduke, ChouCodeArr[i], faults);
  ShozokuArr[i] = ShozokuText(region);
}

// Row i's result and odds columns emptied.
void ClearRunnerOdds(std::int32_t i) {
  ChakujunArr[i].clear();
  TanOddsArr[i].clear();
  TanOddsDispArr[i].clear();
  FukuLowArr[i].clear();
  FukuHighArr[i].clear();
  GouseiUmatanArr[i].clear();
  GouseiUmarenArr[i].clear();
  OddsHendouArr[i].clear();
  NinkiArr[i].clear();
}

// Row i's race-day state from its runner record se: scratch or exclusion,
// the jockey and weight before a change, the body weight. None on a
// special-registration card (toku).
void FillRaceDayColumns(std::int32_t i, std::string_view se, bool toku) {
  if (toku) {
    IjouArr[i] = 0;
    MaeKishuNameArr[i].clear();
    MaeKishuCodeArr[i].clear();
    MaeFutanArr[i].clear();
    HenkouArr[i] = 0;
    BataijuuArr[i].clear();
    return;
  }
  const std::string_view ijou = FieldText(se, SE::IJyoCD);
  IjouArr[i] = ijou == "1" || ijou == "2" || ijou == "3" ? ijou[0] - '0' : 0;
  MaeKishuCodeArr[i] = std::string(FieldText(se, SE::KisyuCodeBefore));
  MaeKishuNameArr[i] =
      Cut(JockeyName(FieldText(se, SE::KisyuRyakusyoBefore), MaeKishuCodeArr[i]), 8);
  HenkouArr[i] =
      MaeKishuCodeArr[i] == "00000" || MaeKishuCodeArr[i] == KishuCodeArr[i] ? 0 : 1;
  MaeFutanArr[i] = FutanText(FieldText(se, SE::FutanBefore));
  BataijuuArr[i] = BodyWeightText(FieldText(se, SE::BaTaijyu), FieldText(se, SE::ZogenFugo),
                                  FieldText(se, SE::ZogenSa));
  if (BataijuuArr[i] != "--------") BataijuuAri = 1;
}

// Row i's official position from its runner record se of a race with
// results, and on a final result (data kind 7) its win odds. True when the
// odds were taken.
bool FillRunnerResult(std::int32_t i, std::string_view se) {
  const std::int32_t position = FieldInt(se, SE::KakuteiJyuni);
  if (position != 0) {
    ChakujunArr[i] = ZenkakuBelow10(position);
    ResultAri = 1;
  } else {
    ChakujunArr[i] = RaceDataKubun == "3" || RaceDataKubun == "4" ? "" : "--";
  }
  if (RaceDataKubun != "7") return false;
  const std::string odds(FieldText(se, SE::Odds));
  TanOddsDispArr[i] = OddsDisplay(odds);
  TanOddsArr[i] = odds == "0000" ? "----" : odds;
  return true;
}

// The offset in CardUMText of row i's horse record: the day's kept ones
// first, else the record read from the store and kept. -1 without one (a
// damaged horse file noted in faults).
std::int32_t RowHorseRecord(std::int32_t i, StoreFaults& faults) {
  std::int32_t umOffset = CardUMRecordOffset(KettouNumArr[i]);
  if (umOffset < 0 && UMFetchedTbl[CardKeibajou][CardRace] == 0) {
    const std::string um = CachedUMRecord(UmaNameArr[i], KettouNumArr[i], faults);
    WaitPump();
    if (!um.empty()) {
      umOffset = CardUMLen;
      CardUMText += um;
      CardUMLen = static_cast<std::int32_t>(CardUMText.size());
      if (i == EntryCount) UMFetchedTbl[CardKeibajou][CardRace] = 1;
    }
  }
  return umOffset;
}

// Row i's columns from its horse record um: sex and age, sire, symbol,
// stable of a local or foreign horse, owner; then its past runs. The sex
// comes from the runner record se (nominee n of race on a
// special-registration card). False when the past runs could not be read
// (LoadRunnerPastRuns; the damage met noted in faults).
bool FillHorseColumns(std::int32_t i, std::int32_t n, std::string_view um, std::string_view race,
                      std::string_view se, bool toku, StoreFaults& faults) {
  BirthYearArr[i] = ValInt(std::string(FieldText(um, UM::BirthDate).substr(0, 4)));
  const std::string_view sex =
      toku ? FieldText(race, TK::UmaSexCD.At(n)) : FieldText(se, SE::SexCD);
  const std::string sexText = sex == "1" ? "牡" : sex == "2" ? "牝" : sex == "3" ? "ｾﾝ" : "　";
  SeireiArr[i] = Cut(sexText + ZenkakuBelow10(ValInt(RaceYear) - BirthYearArr[i]), 4);
  FuNumArr[i] = std::string(FieldText(um, UM::KettoHansyokuNum.At(1)));
  FuNameArr[i] = std::string(FieldText(um, UM::KettoBamei.At(1)));
  UmaKigouArr[i] = NormalizeKigou(std::string(FieldText(um, UM::UmaKigoCD)),
                                  ShozokuArr[i] == "地方");
  const std::string label = GetKigouLabel(UmaKigouArr[i]);
  UmaKigouText1Arr[i] = Cut(label.substr(0, std::min<std::size_t>(6, label.size())), 6);
  UmaKigouText2Arr[i] = label.size() > 6 ? Cut(label.substr(6, 6), 6) : std::string();
  UmaKigouText3Arr[i] = label.size() > 12 ? Cut(label.substr(12, 6), 6) : std::string();
  const std::string_view syotai = FieldText(um, UM::Syotai);
  if (ShozokuArr[i] == "地方") {
    const std::string place = CutBefore(syotai, kZenSpace);
    if (!place.empty()) ShozokuArr[i] = Cut(place, 6);
  }
  if (ShozokuArr[i] == "外国" || UmaKigouText1Arr[i] == "［外］") {
    ShozokuArr[i] = Cut(GetKokumeiShort(std::string(syotai.substr(0, 10))), 6);
  }
  BanushiArr[i] = OwnerText(FieldText(um, UM::BanusiName));
  return LoadRunnerPastRuns(i, faults);
}

// Row i's horse columns without a horse record.
void ClearHorseColumns(std::int32_t i) {
  SeireiArr[i].clear();
  FuNameArr[i].clear();
  FuNumArr[i].clear();
  UmaKigouText2Arr[i].clear();
  UmaKigouText3Arr[i].clear();
  BanushiArr[i].clear();
  BirthYearArr[i] = 0;
  UmaKigouArr[i] = "00";
  UmaKigouText1Arr[i] = "［？］";
  ShuutokuArr[i] = "0";
  HonShoukinArr[i] = "0";
  for (auto* counts : {&SeisekiShibaRyouArr, &SeisekiShibaJuuArr, &SeisekiDaRyouArr,
                       &SeisekiDaJuuArr, &SeisekiMigiArr, &SeisekiHidariArr,
                       &SeisekiShougaiArr, &SeisekiSougouArr}) {
    (*counts)[i] = " 0. 0. 0. 0";
  }
  SeisekiRunCount = 0;
  SeisekiRentaiCount = 0;
  GosouMissingCount = 3;
}

// Row i's figures of its past runs: the recent style, the interval, the
// top-two rate and the body weight range of the runs that ended first or
// second. pastRunsRead: FillRotation.
void FillPastRunFigures(std::int32_t i, bool pastRunsRead) {
  KinsouKyakushitsuArr[i] = Cut(GetRunningStyle(i), 2);
  FillRotation(i, pastRunsRead);
  RentaiRitsuArr[i] = RentaiRitsuText();

  BataijuuMinArr[i] = 0;
  BataijuuMaxArr[i] = 0;
  for (std::int32_t j = 1; j <= kGosouRuns; ++j) {
    const std::int32_t place = PositionNumber(GosouChakujun[i][j]);
    const std::int32_t weight = ValInt(GosouBataijuu[i][j]);
    if (GosouJyoCD[i][j].empty() || (place != 1 && place != 2) || weight < 1) continue;
    if (BataijuuMinArr[i] == 0 || weight < BataijuuMinArr[i]) BataijuuMinArr[i] = weight;
    BataijuuMaxArr[i] = std::max(BataijuuMaxArr[i], weight);
  }
}

// Fills card row i of race (the race record, or the special-registration
// record when toku). results: the race record's data kind carries results.
// True when the row's win odds came with its final result. What the row's
// past runs met of damaged store files goes into faults.
bool FillRow(std::int32_t i, std::string_view race, bool toku, bool results, StoreFaults& faults) {
  const auto& seOffsets = SEOffsetTbl[CardKeibajou][CardRace];
  std::string se;
  if (!toku && seOffsets[i] >= 0 &&
      static_cast<std::size_t>(seOffsets[i]) + SE::kLength <= DaySEText.size()) {
    se = DaySEText.substr(seOffsets[i], SE::kLength);
  }
  const std::int32_t n = CardOrder[i];

  WakubanArr[i] = BracketOf(i);
  FillRunnerEntry(i, n, race, se, toku, faults);
  ClearRunnerOdds(i);
  FillRaceDayColumns(i, se, toku);
  const bool oddsTaken = !toku && results && FillRunnerResult(i, se);

  const std::int32_t umOffset = RowHorseRecord(i, faults);
  CardUMOffset[i] = umOffset;
  ClearGosouRow(i);
  bool pastRunsRead = true;
  if (umOffset >= 0) {
    pastRunsRead =
        FillHorseColumns(i, n, std::string_view(CardUMText).substr(umOffset, UM::kLength), race, se, toku, faults);
  } else {
    ClearHorseColumns(i);
  }
  FillPastRunFigures(i, pastRunsRead);
  return oddsTaken;
}

}  // namespace

void SetKyoriWindows() {
  GetDistanceWindow(RaceKyori, KyoriWindowLow, KyoriWindowHigh);
  KyoriWindowLow2 = KyoriWindowLow - kWidenedBy;
  KyoriWindowHigh2 = KyoriWindowHigh + kWidenedBy;
}

std::string BodyWeightText(std::string_view weight, std::string_view sign, std::string_view change) {
  if (weight.size() != 3 || weight == "000" || weight == "999" || weight == "   ") {
    return "--------";
  }
  std::string shown;
  if (change.size() != 3 || change == "   " || change == "999") {
    shown = "---";
  } else if (change == "000") {
    shown = "±0";
  } else if (change[0] != '0') {
    shown = std::string(sign) + "99";
  } else if (change[1] != '0') {
    shown = std::string(sign) + std::string(change.substr(1));
  } else {
    shown = (sign == "+" ? "＋" : "－") + std::string(change.substr(2));
  }
  return std::string(weight) + "(" + shown + ")";
}

BuiltCard BuildShutsuba() {
  BuiltCard card;
  const bool toku = CardKind == kCardExpected;
  const std::int32_t recordOffset = InDayTables(CardKeibajou, CardRace) ? RAOffsetTbl[CardKeibajou][CardRace] : -1;
  const std::size_t recordLength = toku ? TK::kLength : RA::kLength;
  if (recordOffset < 0 ||
      static_cast<std::size_t>(recordOffset) + recordLength > DayRAText.size()) {
    RunnerCount = 0;
    EntryCount = 0;
    CardOrder = {};
    return card;
  }
  const std::string race = DayRAText.substr(recordOffset, recordLength);
  FillHeader(race, toku, card.faults);

  CardOrder = {};
  if (toku) {
    FillNomineeRows(race, recordOffset);
  } else {
    RunnerCount = std::clamp(FieldInt(race, RA::TorokuTosu), 0, kMaxCardRows);
    for (std::int32_t i = 1; i <= RunnerCount; ++i) CardOrder[i] = i;
    EntryCount = RunnerCount;
  }
  if (!toku && SEOffsetTbl[CardKeibajou][CardRace][1] == -1) {
    RunnerCount = 0;
    return card;
  }

  card.rows = true;
  ResultAri = 0;
  BataijuuAri = 0;
  MokuyouCard = false;
  const bool results = RaceDataKubun >= "3" && RaceDataKubun <= "7";
  for (std::int32_t i = 1; i <= RunnerCount; ++i) {
    if (FillRow(i, race, toku, results, card.faults)) card.oddsFromRunners = true;
  }
  if (BataijuuAri == 0) {
    for (std::int32_t i = 1; i <= RunnerCount; ++i) BataijuuArr[i].clear();
  }
  if (!toku) card.recordGoing = FieldInt(race, DirtGoingTrack(ValInt(RaceTrackCD)) ? RA::DirtBabaCD : RA::SibaBabaCD);
  return card;
}

void FinishShutsuba(std::int32_t mode, const DayGoing& going, BuiltCard& card) {
  const std::int32_t clearRows = std::min(std::max(EntryCount, kMaxCardRows), kMaxNominees);
  for (std::int32_t i = 1; i <= clearRows; ++i) {
    YCommentArr[i].clear();
    UserShirushiArr[i].clear();
  }

  // The going: the venue's, the race record's once known, or the one-day going.
  RaceBaba = BabaText(KaisaiBaba[CardKeibajou]);
  YosouBaba = "不良";
  std::string oneDayGoing;
  if (CardForDayVenue(mode)) oneDayGoing = RaceShibaDa == "ダ" ? going.dirt : going.turf;
  if (card.recordGoing >= 1 && card.recordGoing <= 4) RaceBaba = BabaText(card.recordGoing);

  LoadRaceOdds(mode, card.faults);

  if (card.oddsFromRunners) RankPopularity(TanOddsArr, TanOddsDispArr, NinkiArr);

  WaitPump();
  LoadChoukyouKOL(card.faults);
  // The slope lines and the comments are read again for this card.
  HanroLoaded = false;
  CommentLoaded = false;
  WaitPump();

  // The prediction is made under the one-day going when there is one.
  if (!oneDayGoing.empty()) {
    card.raceGoing = RaceBaba;
    RaceBaba = Cut(oneDayGoing, 4);
  }
  card.goingKnown = !oneDayGoing.empty() || card.recordGoing != 0;
  // The best run's body weight (BestBataijuuArr) is set by the prediction
  // when it loads the race's prediction file or computes the indices.
}

}  // namespace tavrin
