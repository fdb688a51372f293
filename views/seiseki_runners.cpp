// The runner tables of a result from the race day's runner file.
#include <algorithm>
#include <map>
#include <vector>

#include "core/code_tables.h"
#include "core/finishing_counts.h"
#include "core/folders.h"
#include "core/text_routines.h"
#include "racecard/corrected_time.h"
#include "racecard/race_pace.h"
#include "store/store_layout.h"
#include "store/tansho_odds.h"
#include "sys/whole_file.h"
#include "views/seiseki_loader_parts.h"
#include "views/seiseki_state.h"

namespace tavrin {
namespace {

constexpr size_t kSeLength = 555;

std::string Seirei(const std::string& sex, const std::string& kettou) {
  std::string text = sex == "1" ? "牡" : sex == "2" ? "牝" : sex == "3" ? "ｾﾝ" : "　";
  const int birth = ValInt(kettou.substr(0, 4));
  if (birth == 0) return text + "？";
  return text + ZenkakuBelow10(ValInt(SeiHiduke.substr(0, 4)) - birth);
}

std::string JockeyName(const std::string& field, const std::string& code) {
  std::string name = field;
  for (size_t p = 0; p + 1 < name.size(); p += 2)
    if (name.compare(p, 2, "　") == 0) {
      name.resize(p);
      break;
    }
  return JockeyShortByCode(name.substr(0, 8), code);
}

std::int32_t TimeTenths(const std::string& t) {
  if (t.size() < 4) return 0;
  return ValInt(t.substr(0, 1)) * 600 + ValInt(t.substr(1, 2)) * 10 + ValInt(t.substr(3, 1));
}

// The passing order of corner 3, else corner 4; empty when neither is stored.
std::string PaceCorner() {
  for (const char* corner : {"3", "4"})
    for (int k = 1; k <= 4; ++k)
      if (SeiCornerTsuuka[k].substr(0, 1) == corner) return SeiCornerTsuuka[k].substr(2);
  return "";
}

// 1-based position of horse number n standing alone in order; 0 when absent.
std::int32_t FindHorseInOrder(const std::string& order, int n) {
  const std::string s = std::to_string(n);
  auto digit = [&](size_t p) { return p < order.size() && order[p] >= '0' && order[p] <= '9'; };
  for (size_t p = order.find(s); p != std::string::npos; p = order.find(s, p + 1))
    if (!(p > 0 && digit(p - 1)) && !digit(p + s.size())) return static_cast<std::int32_t>(p + 1);
  return 0;
}

std::string RunnerPace(int i, const SeiLoad& load) {
  const std::string order = PaceCorner();
  const std::int32_t p = FindHorseInOrder(order, i);
  const std::int32_t agari = ValInt(SeiAgariArr[i]);
  if (p == 0 || load.Laps.First3F == 0 || agari <= 0) return "----";
  const std::string cls = GetPaceClass(load.Laps.First3F + CornerGap(order, p), (load.Laps.Last3F + agari) / 2);
  return cls.size() == 2 ? " " + cls : cls;
}

std::string SpeedFigure(const std::string& se, int i, const SeiLoad& load) {
  const std::int32_t agari = ValInt(SeiAgariArr[i]);
  if (SeiDataKubun != "7" || load.StandardTime <= 0 || agari <= 0) return "  ";
  const std::string time = SeiField(se, 339, 4);
  const std::int32_t run = SeiShibaDa == "障" ? SeiKyori - 200 : SeiKyori - 600;
  if (run <= 0) return "  ";
  std::int64_t a = 2 * (static_cast<std::int64_t>(TimeTenths(time) - agari) * 10000 / run);
  std::string digits = std::to_string(a);
  if (digits.size() >= 5 && digits[4] >= '5') digits = std::to_string(a + 10);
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
  const std::int32_t figure = std::clamp(load.StandardTime - corrected + 500, 10, 990);
  return RightAligned((figure + 5) / 10, 2);
}

void TakeRunner(const std::string& se, int i, const SeiLoad& load) {
  SeiKettouNumArr[i] = SeiField(se, 31, 10);
  SeiUmaNameArr[i] = SeiField(se, 41, 36);
  SeiSeireiArr[i] = Seirei(SeiField(se, 79, 1), SeiKettouNumArr[i]);
  SeiKigouArr[i] = SeiField(se, 77, 2);
  SeiChouCodeArr[i] = SeiField(se, 86, 5);
  SeiChouNameArr[i] = SeiField(se, 91, 8);
  SeiFutanArr[i] = SeiFutanText(SeiField(se, 289, 3));
  SeiKishuCodeArr[i] = SeiField(se, 297, 5);
  SeiKishuNameArr[i] = JockeyName(SeiField(se, 307, 8), SeiKishuCodeArr[i]);
  SeiBataijuuArr[i] = SeiBataijuuText(SeiField(se, 325, 7));
  SeiIjouArr[i] = static_cast<std::uint8_t>(ValInt(SeiField(se, 332, 1)));
  SeiNyuusenArr[i] = static_cast<std::uint8_t>(ValInt(SeiField(se, 333, 2)));
  SeiChakujunArr[i] = static_cast<std::uint8_t>(ValInt(SeiField(se, 335, 2)));
  const std::string t = SeiField(se, 339, 4);
  SeiTimeArr[i] = t.size() == 4 ? t.substr(0, 1) + "." + t.substr(1, 2) + "." + t.substr(3, 1) : "0.00.0";
  SeiChakusaArr[i] = SeiField(se, 346, 3) != "   " ? "   " : SeiField(se, 343, 3);
  SeiAgariArr[i] = SeiField(se, 391, 3) == "999" ? "000" : SeiField(se, 391, 3);
  SeiCornerArr[i] = SeiField(se, 352, 8);
  const std::string rawOdds = SeiField(se, 360, 4);
  const std::string odds = rawOdds == "    " ? "0000" : rawOdds;
  const std::string ninki = SeiField(se, 364, 2);
  if (odds == "0000") {
    if (ninki == "00") {
      const TanshoOdds stored = GetTanshoOdds(load.Key, static_cast<std::uint8_t>(i));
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
  SeiShoukinArr[i] = SeiPrizeText(ValInt(SeiField(se, 366, 8)) + static_cast<std::int64_t>(ValInt(SeiField(se, 374, 8))));
  SeiPaceArr[i] = RunnerPace(i, load);
  SeiSPArr[i] = SpeedFigure(se, i, load);
}

// Runners with finishing time but no corner data are ranked by their time
// before the last three furlongs.
void PositionsFromTimes() {
  const int n = SeiTousuu;
  for (int i = 1; i <= n; ++i)
    if (SeiCornerArr[i] != "00000000") return;
  auto early = [](int i) { return TimeTenths(SeiTimeArr[i].substr(0, 1) + SeiTimeArr[i].substr(2, 2) +
                                             SeiTimeArr[i].substr(5, 1)) - ValInt(SeiAgariArr[i]); };
  for (int i = 1; i <= n; ++i) {
    if (SeiAgariArr[i] == "000") continue;
    int rank = 1;
    for (int j = 1; j <= n; ++j)
      if (SeiAgariArr[j] != "000" && early(j) < early(i)) ++rank;
    SeiCornerArr[i] = "      " + RightAligned(rank, 2);
  }
}

std::string SortName(std::string name) {
  for (size_t p = name.find("ヴ"); p != std::string::npos; p = name.find("ヴ", p + 4)) name.insert(p, "ウ");
  return name;
}

void OrderRows(const std::vector<int>& drawOrder) {
  const int n = SeiTousuu;
  SeiRowUma = {};
  int row = 0;
  for (int pos = 1; pos <= n; ++pos)
    for (int i = 1; i <= n; ++i)
      if (SeiChakujunArr[i] == pos) SeiRowUma[++row] = static_cast<std::uint8_t>(i);
  for (int i = 1; i <= n; ++i)
    if (SeiChakujunArr[i] == 0 || SeiChakujunArr[i] > n) SeiRowUma[++row] = static_cast<std::uint8_t>(i);
  if (SeiDataKubun != "1") return;
  if (SeiNoUmaban) {
    std::stable_sort(SeiRowUma.begin() + 1, SeiRowUma.begin() + 1 + n, [](std::uint8_t a, std::uint8_t b) {
      return SortName(SeiUmaNameArr[a]) < SortName(SeiUmaNameArr[b]);
    });
    return;
  }
  for (int k = 1; k <= n; ++k)
    SeiRowUma[k] = static_cast<std::uint8_t>(k - 1 < static_cast<int>(drawOrder.size()) && drawOrder[k - 1] >= 1 &&
                                                     drawOrder[k - 1] <= n
                                                 ? drawOrder[k - 1]
                                                 : k);
}

}  // namespace

void ReadSeisekiRunners(SeiLoad& load) {
  const int n = SeiTousuu;
  SeiNoUmaban = true;
  const std::string path = DayFilePath(JraDataDir, "SE", load.Key.substr(0, 8), SeiJyoCD);
  const auto file = path.empty() ? std::nullopt : sys::ReadWholeFile(path);
  std::vector<int> drawOrder;
  if (!file) {
    for (int i = 1; i <= n; ++i) ClearSeiRunner(i);
  } else {
    const std::string race = load.Key.substr(8, 8);
    std::vector<size_t> records;  // this race's records in file order
    std::map<int, size_t> byUmaban;
    for (size_t at = 0; at + kSeLength <= file->size(); at += kSeLength) {
      if (file->compare(at + 19, 8, race) != 0) continue;
      records.push_back(at);
      byUmaban.emplace(ValInt(file->substr(at + 28, 2)), at);
    }
    const bool entriesOnly = SeiDataKubun == "1";
    for (int i = 1; i <= n; ++i) {
      std::optional<size_t> at;
      if (entriesOnly) {
        if (static_cast<size_t>(i) <= records.size()) {
          at = records[i - 1];
          const std::string umaban = file->substr(*at + 28, 2);
          if (umaban != "00") {
            drawOrder.push_back(ValInt(umaban));
            SeiNoUmaban = false;
          } else {
            drawOrder.push_back(0);
          }
        }
      } else {
        SeiNoUmaban = false;
        if (auto it = byUmaban.find(i); it != byUmaban.end()) at = it->second;
      }
      if (at) TakeRunner(file->substr(*at, kSeLength), i, load);
      else ClearSeiRunner(i);
    }
  }
  PositionsFromTimes();
  OrderRows(drawOrder);
}

}  // namespace tavrin
