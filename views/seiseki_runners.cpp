// The runner tables of a result from the race day's runner file.
#include <algorithm>
#include <map>
#include <vector>

#include "core/code_tables.h"
#include "core/finishing_counts.h"
#include "core/race_key.h"
#include "core/text_routines.h"
#include "racecard/corrected_time.h"
#include "racecard/race_pace.h"
#include "store/layouts_race.h"
#include "store/record.h"
#include "store/tansho_odds.h"
#include "views/seiseki_loader_parts.h"
#include "views/seiseki_state.h"

namespace tavrin {
namespace {

// The race of a runner record within its day: racecourse, meeting, day of
// the meeting and race number (race key characters 9-16).
constexpr Field kRaceOfDay{SE::JyoCD.pos, SE::RaceNum.pos + SE::RaceNum.width - SE::JyoCD.pos, FieldKind::kDigits};

std::string Text(std::string_view rec, Field f) { return std::string(FieldText(rec, f)); }

// The age is the race year in SeiHiduke minus the first four digits of kettou: a race dated
// 20240505 and a number starting 2021 give 3. A birth year that reads as 0 gives "？" instead of an
// age.
std::string Seirei(const std::string& sex, const std::string& kettou) {
  std::string text = sex == "1" ? "牡" : sex == "2" ? "牝" : sex == "3" ? "ｾﾝ" : "　";
  const int birth = ValInt(kettou.substr(0, 4));
  if (birth == 0) return text + "？";
  return text + ZenkakuBelow10(ValInt(SeiHiduke.substr(0, 4)) - birth);
}

// Keeps the text before the first full-width space and passes at most 8 bytes of it, four
// full-width characters, to JockeyShortByCode.
std::string JockeyName(const std::string& field, const std::string& code) {
  std::string name = field;
  // Steps two bytes at a time, so that a match cannot start in the second half of a double-byte
  // character.
  for (size_t p = 0; p + 1 < name.size(); p += 2)
    if (name.compare(p, 2, "　") == 0) {
      name.resize(p);
      break;
    }
  return JockeyShortByCode(name.substr(0, 8), code);
}

// Minutes, seconds and tenths packed as four digits: "1345" is 600 + 340 + 5 = 945 tenths. Shorter
// text counts as 0.
std::int32_t TimeTenths(const std::string& t) {
  if (t.size() < 4) return 0;
  return ValInt(t.substr(0, 1)) * 600 + ValInt(t.substr(1, 2)) * 10 + ValInt(t.substr(3, 1));
}

// The passing order of corner 3, else corner 4; empty when neither is stored.
std::string PaceCorner() {
  // The corner is the outer loop, so all the stored entries are searched for corner 3 before
  // corner 4 is tried.
  for (const char* corner : {"3", "4"})
    for (int k = 1; k <= RA::CornerInfo.count; ++k)
      if (SeiCornerNumber(SeiCornerTsuuka[k]) == corner) return SeiCornerOrder(SeiCornerTsuuka[k]);
  return "";
}

// 1-based position of horse number n standing alone in order; 0 when absent.
std::int32_t FindHorseInOrder(const std::string& order, int n) {
  // Looking for 2 in "12,2", the hit inside 12 is rejected because a digit stands before it, and
  // the result is 4. That is a character position in the text, not the horse's rank.
  const std::string s = std::to_string(n);
  auto digit = [&](size_t p) { return p < order.size() && order[p] >= '0' && order[p] <= '9'; };
  for (size_t p = order.find(s); p != std::string::npos; p = order.find(s, p + 1))
    if (!(p > 0 && digit(p - 1)) && !digit(p + s.size())) return static_cast<std::int32_t>(p + 1);
  return 0;
}

// Classes the runner's own pace from two times: First3F plus the runner's gap in the corner order,
// and the mean of the race's Last3F and the runner's agari. It reads SeiAgariArr, so that entry
// must be filled first. A two-byte class gets a leading space.
std::string RunnerPace(int i, const SeiLoad& load) {
  const std::string order = PaceCorner();
  const std::int32_t p = FindHorseInOrder(order, i);
  const std::int32_t agari = ValInt(SeiAgariArr[i]);
  if (p == 0 || load.Laps.First3F == 0 || agari <= 0) return "----";
  const std::string cls = GetPaceClass(load.Laps.First3F + CornerGap(order, p), (load.Laps.Last3F + agari) / 2);
  return cls.size() == 2 ? " " + cls : cls;
}

// Rates the runner's corrected time against the standard time, in two characters. It gives blanks
// unless the data kind is "7" and both a standard time and a last-three-furlong time exist.
std::string SpeedFigure(std::string_view se, int i, const SeiLoad& load) {
  const std::int32_t agari = ValInt(SeiAgariArr[i]);
  if (SeiDataKubun != "7" || load.StandardTime <= 0 || agari <= 0) return "  ";
  const std::string time = Text(se, SE::Time);
  const std::int32_t run = SeiShibaDa == "障" ? SeiKyori - 200 : SeiKyori - 600;
  if (run <= 0) return "  ";
  // The time before the finish as thousandths of a second per 200 m. With 945 tenths, agari 350
  // and 1600 m, 595 tenths over 1000 m give 5950, doubled to 11900.
  std::int64_t a = 2 * (static_cast<std::int64_t>(TimeTenths(time) - agari) * 10000 / run);
  std::string digits = std::to_string(a);
  // Rounds to four digits, since the fifth is cut off below: 11976 becomes 11986 and is passed as
  // "1198".
  if (digits.size() >= 5 && digits[4] >= '5') digits = std::to_string(a + 10);
  // Works on a copy, so SeiCornerArr keeps its zeros. Leading zeros turn into blanks for
  // GetKyakushitsu: "00001004" becomes four blanks, "10" and " 4".
  std::string corners = SeiCornerArr[i];
  for (size_t k = 0; k + 1 < corners.size(); k += 2) {
    if (corners[k] == '0') {
      corners[k] = ' ';
      if (corners[k + 1] == '0') corners[k + 1] = ' ';
    }
  }
  const std::string style = GetKyakushitsu(corners, SeiShussouTousuu);
  const std::int32_t corrected =
      GetCorrectedTime(time, agari, SeiShibaDa, SeiKyori, digits.substr(0, 4), style);
  if (corrected == 0) return "  ";
  // A standard of 950 and a corrected time of 890 give 560, shown as 56. The clamp keeps the
  // rounded result within 1..99, which fits the two columns.
  const std::int32_t figure = std::clamp(load.StandardTime - corrected + 500, 10, 990);
  return RightAligned((figure + 5) / 10, 2);
}

// Fills slot i of the runner tables from one record. The order matters near the end: RunnerPace
// and SpeedFigure read back the agari and corner entries stored above them.
void TakeRunner(std::string_view se, int i, const SeiLoad& load, StoreFaults& faults) {
  SeiKettouNumArr[i] = Text(se, SE::KettoNum);
  SeiUmaNameArr[i] = Text(se, SE::Bamei);
  SeiSeireiArr[i] = Seirei(Text(se, SE::SexCD), SeiKettouNumArr[i]);
  SeiKigouArr[i] = Text(se, SE::UmaKigoCD);
  SeiChouCodeArr[i] = Text(se, SE::ChokyosiCode);
  SeiChouNameArr[i] = Text(se, SE::ChokyosiRyakusyo);
  SeiFutanArr[i] = SeiFutanText(Text(se, SE::Futan));
  SeiKishuCodeArr[i] = Text(se, SE::KisyuCode);
  SeiKishuNameArr[i] = JockeyName(Text(se, SE::KisyuRyakusyo), SeiKishuCodeArr[i]);
  SeiBataijuuArr[i] = SeiBataijuuText(Text(se, SE::BaTaijyu) + Text(se, SE::ZogenFugo) + Text(se, SE::ZogenSa));
  SeiIjouArr[i] = static_cast<std::uint8_t>(FieldInt(se, SE::IJyoCD));
  SeiNyuusenArr[i] = static_cast<std::uint8_t>(FieldInt(se, SE::NyusenJyuni));
  SeiChakujunArr[i] = static_cast<std::uint8_t>(FieldInt(se, SE::KakuteiJyuni));
  const std::string t = Text(se, SE::Time);
  // "1345" is stored as "1.34.5". PositionsFromTimes picks the digits out of this layout by
  // position, so the two must change together.
  SeiTimeArr[i] = t.size() == 4 ? t.substr(0, 1) + "." + t.substr(1, 2) + "." + t.substr(3, 1) : "0.00.0";
  SeiChakusaArr[i] = Text(se, SE::ChakusaCDP) != "   " ? "   " : Text(se, SE::ChakusaCD);
  const std::string agari = Text(se, SE::HaronTimeL3);
  // "999" is folded into "000", the value the later steps take as no time.
  SeiAgariArr[i] = agari == "999" ? "000" : agari;
  SeiCornerArr[i] = Text(se, SE::Jyuni.Span());
  const std::string rawOdds = Text(se, SE::Odds);
  const std::string odds = rawOdds == "    " ? "0000" : rawOdds;
  const std::string ninki = Text(se, SE::Ninki);
  // With neither odds nor popularity in the record, both come from GetTanshoOdds. With a
  // popularity but no odds, the odds stay blank and the popularity is kept. Blank odds count as
  // "0000".
  if (odds == "0000") {
    if (ninki == "00") {
      const TanshoOdds stored = GetTanshoOdds(load.Key, static_cast<std::uint8_t>(i), faults);
      SeiOddsArr[i] = stored.Odds;
      SeiNinkiArr[i] = SeiNinkiText(stored.Ninki);
    } else {
      SeiOddsArr[i] = "    ";
      SeiNinkiArr[i] = SeiNinkiText(ninki);
    }
  } else {
    SeiOddsArr[i] = SeiOddsText(odds);
    SeiNinkiArr[i] = SeiNinkiText(ninki);
  }
  SeiShoukinArr[i] = SeiPrizeText(FieldInt(se, SE::Honsyokin) + static_cast<std::int64_t>(FieldInt(se, SE::Fukasyokin)));
  SeiPaceArr[i] = RunnerPace(i, load);
  SeiSPArr[i] = SpeedFigure(se, i, load);
}

// Runners with finishing time but no corner data are ranked by their time
// before the last three furlongs.
void PositionsFromTimes() {
  const int n = SeiTousuu;
  // Estimates are made only when all the runners have "00000000", so they are never mixed with
  // recorded positions.
  for (int i = 1; i <= n; ++i)
    if (SeiCornerArr[i] != "00000000") return;
  // Takes the dots out of the stored time and subtracts the last three furlongs: "1.34.5" with
  // agari 350 gives 595.
  auto early = [](int i) { return TimeTenths(SeiTimeArr[i].substr(0, 1) + SeiTimeArr[i].substr(2, 2) +
                                             SeiTimeArr[i].substr(5, 1)) - ValInt(SeiAgariArr[i]); };
  for (int i = 1; i <= n; ++i) {
    if (SeiAgariArr[i] == "000") continue;
    // The rank is one more than the number of faster runners, so equal times share it: 595, 595
    // and 601 give 1, 1 and 3. It goes into the last of the four corner places.
    int rank = 1;
    for (int j = 1; j <= n; ++j)
      if (SeiAgariArr[j] != "000" && early(j) < early(i)) ++rank;
    SeiCornerArr[i] = "      " + RightAligned(rank, 2);
  }
}

std::string SortName(std::string name) {
  // Puts "ウ" before each "ヴ", so that such names sort next to "ウ". The search resumes 4 bytes on,
  // past the inserted character and the "ヴ" itself; otherwise it would find the same one without
  // end.
  for (size_t p = name.find("ヴ"); p != std::string::npos; p = name.find("ヴ", p + 4)) name.insert(p, "ウ");
  return name;
}

// Builds the row table from the finishing positions. Positions 2, 0 and 1 for runners 1 to 3 give
// the rows 3, 1, 2.
void OrderRows(const std::vector<int>& drawOrder) {
  const int n = SeiTousuu;
  SeiRowUma = {};
  int row = 0;
  // Scanning by position and then by index puts dead-heated runners in index order.
  for (int pos = 1; pos <= n; ++pos)
    for (int i = 1; i <= n; ++i)
      if (SeiChakujunArr[i] == pos) SeiRowUma[++row] = static_cast<std::uint8_t>(i);
  // Runners without a usable position follow at the end. Each runner is placed once, so row stops
  // at n.
  for (int i = 1; i <= n; ++i)
    if (SeiChakujunArr[i] == 0 || SeiChakujunArr[i] > n) SeiRowUma[++row] = static_cast<std::uint8_t>(i);
  if (SeiDataKubun != "1") return;
  if (SeiNoUmaban) {
    // Entry 0 is unused, so the sort starts one past the beginning.
    std::stable_sort(SeiRowUma.begin() + 1, SeiRowUma.begin() + 1 + n, [](std::uint8_t a, std::uint8_t b) {
      return SortName(SeiUmaNameArr[a]) < SortName(SeiUmaNameArr[b]);
    });
    return;
  }
  // A missing, zero or out-of-range number falls back to k, which keeps the row values within
  // 1..n.
  for (int k = 1; k <= n; ++k)
    SeiRowUma[k] = static_cast<std::uint8_t>(k - 1 < static_cast<int>(drawOrder.size()) && drawOrder[k - 1] >= 1 &&
                                                     drawOrder[k - 1] <= n
                                                 ? drawOrder[k - 1]
                                                 : k);
}

}  // namespace

// Fills the runner tables and then the row order. The race values (SeiTousuu, SeiDataKubun,
// SeiHiduke, surface, distance and corner orders) and load's lap and standard times must be set
// before the call, as the helpers read them.
void ReadSeisekiRunners(SeiLoad& load, StoreFaults& faults) {
  const int n = SeiTousuu;
  SeiNoUmaban = true;
  std::vector<int> drawOrder;
  if (!load.Records.HasRunnerFile) {
    for (int i = 1; i <= n; ++i) ClearSeiRunner(i);
  } else {
    const std::string_view file = load.Records.Runners;
    const std::string race = RaceKey(load.Key).RaceOfDay();
    const std::size_t length = SE::kLength;
    std::vector<std::string_view> records;  // this race's records in file order
    std::map<int, std::string_view> byUmaban;
    // The file is cut into fixed-length records, and an incomplete one at the end is not read. The
    // views point into load.Records.Runners, which must stay unchanged meanwhile.
    for (std::size_t at = 0; at + length <= file.size(); at += length) {
      const std::string_view rec = file.substr(at, length);
      if (FieldText(rec, kRaceOfDay) != race) continue;
      records.push_back(rec);
      // emplace keeps the first record when a horse number occurs twice.
      byUmaban.emplace(FieldInt(rec, SE::Umaban), rec);
    }
    const bool entriesOnly = SeiDataKubun == "1";
    for (int i = 1; i <= n; ++i) {
      std::string_view se;
      // An entries-only race takes its records in file order, because numbers may not be drawn
      // yet. One drawn number is enough to clear SeiNoUmaban.
      if (entriesOnly) {
        if (static_cast<std::size_t>(i) <= records.size()) {
          se = records[i - 1];
          const std::string umaban = Text(se, SE::Umaban);
          if (umaban != "00") {
            drawOrder.push_back(ValInt(umaban));
            SeiNoUmaban = false;
          } else {
            drawOrder.push_back(0);
          }
        }
      } else {
        SeiNoUmaban = false;
        // A number without a record leaves se empty, and the slot is cleared below so that nothing
        // of the previous race stays in it.
        if (auto it = byUmaban.find(i); it != byUmaban.end()) se = it->second;
      }
      if (!se.empty()) TakeRunner(se, i, load, faults);
      else ClearSeiRunner(i);
    }
  }
  // Runs after the loop because ranking needs all the runners' times. The pace and speed figures
  // were already made from the recorded corners.
  PositionsFromTimes();
  OrderRows(drawOrder);
}

}  // namespace tavrin
