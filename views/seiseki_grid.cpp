// The result grid's rows and the saved prediction's marks.
#include <array>
#include <optional>
#include <string>

#include "core/folders.h"
#include "core/race_key.h"
#include "core/race_labels.h"
#include "core/text_routines.h"
#include "prediction/prediction_file.h"
#include "prediction/setting_file.h"
#include "sys/whole_file.h"
#include "views/seiseki_loader_parts.h"
#include "views/seiseki_state.h"
#include "views/window_histories.h"

namespace tavrin {
namespace {

// The marks of one saved prediction, indexed 1 to 18 with slot 0 left empty. Without a usable file
// everything keeps its default, so Program and User hold empty strings and Setting stays none.
struct Marks {
  std::array<std::string, 19> Program, User;
  bool UserPresent = false;
  std::optional<std::string> Setting;  // the prediction's setting name
};

// The going's rank from 1 (良) to 4 (不良) by its first character.
int GoingRank(const std::string& going) { return BabaCode(going.substr(0, 2)); }

// Finds the prediction file from the race key's year and file key and cuts the marks out of fixed
// byte positions in its lines. It depends on SeiBaba and SeiTousuu, so both must already belong to
// this race.
Marks ReadMarks(const std::string& key) {
  Marks marks;
  const RaceKey race(key);
  const std::string path = YosouDir + "/" + race.Year() + "/YO/YO" + race.FileKey() + ".dat";
  const auto lines = sys::ReadLines(path);
  if (!lines || lines->size() < 32 || (*lines)[0] != "確") return marks;
  auto line = [&](int n) -> const std::string& { return (*lines)[n - 1]; };
  const std::string from = LineBytes(line(6), 3, 2);
  if (from == "稍" || from == "重" || from == "不") {
    const bool good = SeiBaba.empty() || GoingRank(SeiBaba) < GoingRank(from);
    const std::string& programLine = line(good ? 11 : 12);
    for (int k = 1; k <= 18; ++k) marks.Program[k] = LineBytes(programLine, 63 + 2 * (k - 1), 2);
  }
  marks.Setting = TrimRightBlanks(LineBytes(line(4), 5, 12));
  for (int k = 1; k <= 18; ++k) {
    marks.User[k] = LineBytes(line(32), 4 + 2 * (k - 1), 2);
    // A full-width blank and two half-width blanks both count as no mark, and marks beyond the
    // field size don't turn UserPresent on.
    if (k <= SeiTousuu && !marks.User[k].empty() && marks.User[k] != "　" && marks.User[k] != "  ")
      marks.UserPresent = true;
  }
  return marks;
}

std::string RowLabel(int i, int row) {
  if (SeiDataKubun == "9") return row == 1 ? "中止" : "";
  switch (SeiIjouArr[i]) {
    case 0: {
      if (SeiChakujunArr[i] != 0) return ZenkakuBelow10(SeiChakujunArr[i]) + "着";
      if (row != 1) return "";
      return SeiUmaNameArr[i].rfind("　", 0) == 0 ? "不明" : "未定";
    }
    case 1: return "取消";
    case 2:
    case 3: return "除外";
    case 4: return "中止";
    case 5: return "失格";
    case 6: return "落馬";
    case 7: return ZenkakuBelow10(SeiNyuusenArr[i]) + "降";
    default: return "";
  }
}

std::int32_t Tenths(const std::string& t) {  // "m.ss.t"
  if (t.size() < 6) return 0;
  // "1.34.5" gives 1 * 600 + 34 * 10 + 5 = 945.
  return ValInt(t.substr(0, 1)) * 600 + ValInt(t.substr(2, 2)) * 10 + ValInt(t.substr(5, 1));
}

// An 18-byte name is compared with the first 18 bytes of the runner's name, so it also matches a
// longer one; other lengths must match in full.
bool NameMatches(const std::string& runner, const std::string& name) {
  if (name.empty()) return false;
  if (name.size() == 18) return runner.substr(0, 18) == name;
  return runner == name;
}

std::string Highlight(int i, const SeiLoad& load) {
  if (load.Mode == 1) return SeisekiHighlightFlags[i] ? "＞" : "　";
  const std::string& name = SeiUmaNameArr[i];
  if (NameMatches(name, load.Name1) || NameMatches(name, load.Name2)) return "＞";
  if (load.Name1.empty() && SeiChakujunArr[i] == 1) return "＞";
  return "　";
}

std::string MarginText(int i, const SeiLoad& load) {
  // Dropping the points turns "1.34.5" into "1345", the m ss t form of RecordTime, so the two
  // compare as whole numbers. An equal time doesn't earn the record mark.
  const std::string digits = SeiTimeArr[i].substr(0, 1) + SeiTimeArr[i].substr(2, 2) + SeiTimeArr[i].substr(5, 1);
  if (SeiChakujunArr[i] == 1 && !load.RecordTime.empty() && ValInt(digits) > 0 &&
      ValInt(load.RecordTime) > ValInt(digits))
    return "　Ｒ";
  return SeiMarginText(SeiChakusaArr[i]);
}

}  // namespace

SeiGridRows MakeSeisekiGrid(const SeiLoad& load, SeisekiHistEntry* entry) {
  const Marks marks = ReadMarks(load.Key);
  SeiGridRows grid;
  grid.YosouSetting = marks.Setting;
  const int n = SeiTousuu;
  const int first = SeiRowUma[1];
  for (int k = 1; k <= n; ++k) {
    const int i = SeiRowUma[k];
    if (i < 1) {
      // The empty slot keeps Rows[k - 1] tied to grid row k.
      grid.Rows.emplace_back();
      continue;
    }
    if (entry && load.Mode == 0) {
      if (!load.Name1.empty() && SeiUmaNameArr[i] == load.Name1) entry->HighlightIndex1 = static_cast<std::uint8_t>(i);
      if (!load.Name2.empty() && SeiUmaNameArr[i] == load.Name2) entry->HighlightIndex2 = static_cast<std::uint8_t>(i);
    }
    const bool noRecord = SeiCornerArr[i].empty();
    std::string diff;
    // Row 1's runner sets the reference time: 1.35.0 against 1.34.5 is 950 - 945 = 5 tenths.
    // Without both times the column stays empty.
    if (SeiChakujunArr[i] != 1 && SeiTimeArr[i] != "0.00.0" && first >= 1 && SeiTimeArr[first] != "0.00.0")
      diff = SeiTimeDiffText(Tenths(SeiTimeArr[i]) - Tenths(SeiTimeArr[first]));
    const std::string& agari = SeiAgariArr[i];
    const std::string bw = SeiBataijuuArr[i].substr(0, 3);
    std::string mark = " ";
    // The mark tables end at 18, so a larger field shows no marks.
    if (n <= 18) {
      const int m = SeiDataKubun == "1" && SeiNoUmaban ? k : i;
      const std::string pm = m <= 18 && !marks.Program[m].empty() ? marks.Program[m] : "　";
      mark = " " + pm + (marks.UserPresent ? marks.User[m] : " ");
    }
    grid.Rows.push_back(std::array<std::string, kSeiGridCols>{
        RowLabel(i, k),
        SeiNoUmaban ? "　" : ZenkakuBelow10(i),
        Highlight(i, load) + SeiUmaNameArr[i].substr(0, 18) + "（" + SeiSeireiArr[i] + "）",
        SeiTimeArr[i] == "0.00.0" ? "" : " " + SeiTimeArr[i],
        diff,
        MarginText(i, load),
        agari == "000" || agari == "999" || agari.size() < 3 ? "" : " " + agari.substr(0, 2) + "." + agari.substr(2, 1),
        noRecord ? "---" : SeiPositionText(SeiCornerArr[i]),
        SeiFutanArr[i],
        SeiKishuNameArr[i],
        SeiChouNameArr[i].substr(0, 6),
        " " + SeiOddsArr[i],
        SeiNinkiArr[i],
        bw.empty() || bw == "000" || bw == "   " ? "" : " " + SeiBataijuuArr[i],
        SeiShoukinArr[i],
        " " + SeiPaceArr[i],
        ToZenkaku(SeiSPArr[i]),
        mark,
    });
  }
  return grid;
}

}  // namespace tavrin
