/*
 * Finds, for one earlier year, the stored race that corresponds to the open race. FindKakoYear
 * walks the months in the order KakoMonthOrder gives, reads each day's files and lets
 * FindKakoRaceIn look through the race records. Matching rests on the shared RaceRyaku3 and
 * RaceGrade, so these must be set for the open race before a search. The first match ends the
 * search, and so does damage that could hide or spoil it. Short names are compared as bytes, two
 * to a full-width character.
 */
#include "racecard/kako_trend.h"

#include <algorithm>
#include <utility>

#include "core/folders.h"
#include "racecard/race_card_state.h"
#include "store/day_files.h"
#include "store/layouts_race.h"
#include "store/record.h"
#include "sys/fs.h"

namespace tavrin {

namespace {

constexpr std::size_t kRaLength = RA::kLength;

// Earlier short names of a race: (open race's name, record's name).
constexpr std::pair<std::string_view, std::string_view> kFirstAlias[] = {
    {"京成Ａ", "京王Ａ"}, {"産経オ", "カマー"}, {"府中牝", "牝馬東"}, {"秋華賞", "エ女王"},
    {"毎日放", "スワン"}, {"京王３", "京成３"}, {"京王２", "京成３"}, {"東ス３", "府中３"},
    {"東ス２", "府中３"}, {"中金杯", "日金杯"}, {"京金杯", "ス金杯"}, {"函ＳＳ", "青函Ｓ"},
    {"共同通", "共同４"}, {"報知杯", "報４牝"}, {"Ｆレビ", "報４牝"}, {"サンケ", "４牝特"},
    {"フロラ", "４牝特"}, {"ファル", "中日４"}, {"阪ＪＦ", "阪３牝"}, {"朝フュ", "朝日３"},
    {"朝ＦＳ", "朝フュ"}, {"阪牝Ｓ", "阪牝特"}, {"エリ女", "エ女王"}, {"ＮＺＴ", "４歳Ｓ"},
    {"東海Ｓ", "ウイン"}, {"クイＳ", "クイー"}, {"朝日Ｃ", "朝日チ"}, {"ラＮ杯", "ラ２Ｓ"},
    {"ラＮ賞", "たんぱ"}, {"チャン", "ＪＣＤ"}, {"チャレ", "朝日Ｃ"}, {"デプ記", "弥生賞"},
    {"チャー", "アーリ"}, {"しらさ", "米子Ｓ"}, {"アイル", "府中牝"},
};
// Second earlier names for open races that already have one in kFirstAlias; FindKakoRaceIn tries
// both.
constexpr std::pair<std::string_view, std::string_view> kSecondAlias[] = {
    {"朝ＦＳ", "朝日３"}, {"ラＮ杯", "ラ３Ｓ"}};

bool OpenRaceGraded() { return !RaceGrade.empty() && RaceGrade != "[ Ｌ ]"; }

// True when a record of the open race's own short name is another race.
bool Rejected(std::string_view rec) {
  // Called when the short name already matches, to tell apart races that share it. For "フェア" a
  // graded open race accepts just records with "999" and an ungraded one just the others; for
  // "アイビ" and "セント" grade "E" decides in the same way, with the graded race refusing it.
  const std::string_view jouken = FieldText(rec, RA::JyokenCD.At(5));
  const std::string_view grade = FieldText(rec, RA::GradeCD);
  const bool graded = OpenRaceGraded();
  if (RaceRyaku3 == "フェア") return graded ? jouken != "999" : jouken == "999";
  if (RaceRyaku3 == "オーロ" || RaceRyaku3 == "北九州") return jouken == "009";
  if (RaceRyaku3 == "フロラ") return grade == "E";
  if (RaceRyaku3 == "アイビ" || RaceRyaku3 == "セント") return graded ? grade == "E" : grade != "E";
  return false;
}

std::string FirstAlias() {
  // This name depends on the grade, so it is settled here and has no entry in the table.
  if (RaceRyaku3 == "フェア") return OpenRaceGraded() ? "テ３牝" : "";
  for (const auto& [open, old] : kFirstAlias)
    if (RaceRyaku3 == open) return std::string(old);
  return "";
}

std::string SecondAlias() {
  for (const auto& [open, old] : kSecondAlias)
    if (RaceRyaku3 == open) return std::string(old);
  return "";
}

// "…２" → "…３" in the third character, or in the second (which wins).
std::string NumeralAlias() {
  // Works on three characters of two bytes each: "京王２" gives "京王３".
  if (RaceRyaku3.size() != 6) return "";
  if (RaceRyaku3.substr(2, 2) == "２") return RaceRyaku3.substr(0, 2) + "３" + RaceRyaku3.substr(4, 2);
  if (RaceRyaku3.substr(4, 2) == "２") return RaceRyaku3.substr(0, 4) + "３";
  return "";
}

}  // namespace

// Month 4 gives 4, 3, 5, 2, 6, 1, 7, 12, 8, 11, 9, 10. Six months back and six ahead are the same
// month, so k = 6 adds it once. Wrapping stays inside the year searched: for a January race,
// December is that same year's December.
std::vector<int> KakoMonthOrder(int month) {
  std::vector<int> order;
  const auto wrap = [](int m) { return m < 1 ? m + 12 : m > 12 ? m - 12 : m; };
  for (int k = 0; k <= 6; ++k) {
    order.push_back(wrap(month - k));
    if (k > 0 && k < 6) order.push_back(wrap(month + k));
  }
  return order;
}

int FindKakoRaceIn(std::string_view records) {
  const std::string aliases[] = {FirstAlias(), SecondAlias(), NumeralAlias()};
  for (std::size_t at = 0, n = 1; at + kRaLength <= records.size(); at += kRaLength, ++n) {
    const std::string_view rec = records.substr(at, kRaLength);
    const char kind = DataKind(rec);
    // Records of these two kinds are passed over but still counted in n, because the caller turns
    // n back into a byte offset.
    if (kind == '0' || kind == '9') continue;
    const std::string_view name = FieldText(rec, RA::Ryakusyo3);
    if (name == RaceRyaku3) {
      if (!Rejected(rec)) return static_cast<int>(n);
      // A rejected record is not tried against the aliases. File order decides otherwise: an alias
      // match standing earlier wins over the race's own name further down.
      continue;
    }
    for (const std::string& alias : aliases)
      if (!alias.empty() && name == alias) return static_cast<int>(n);
  }
  return 0;
}

std::string FindKakoYear(int year, int month, StoreFaults& faults) {
  const std::string y = std::to_string(year);
  const std::string folder = JraDataDir + "\\" + y + "\\RA";
  constexpr std::size_t kDateAt = 2;  // in "RAyyyymmdd.dat"
  for (const int m : KakoMonthOrder(month)) {
    const std::string mm = (m < 10 ? "0" : "") + std::to_string(m);
    const std::string pattern = "RA" + y + mm + "??.dat";
    std::vector<std::string> names = sys::ListFiles(folder, pattern);
    // A folder in a day file's place is that day's damaged file.
    for (std::string& name : sys::ListDirs(folder, pattern)) names.push_back(std::move(name));
    // The earliest day first, whatever order the folder lists.
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
      const std::string date = name.substr(kDateAt, 8);
      const RaceDayFiles day = ReadRaceDayFiles(date, "01", kRaceFile | kRunnerFile | kPayoutFile);
      const std::string_view records = day.Records(kRaceFile);
      if (const int n = FindKakoRaceIn(records); n > 0) {
        // n is 1-based, hence n - 1. race is a view into the records of day, which ends with this
        // pass of the loop, so the return below makes a copy.
        const std::string_view race = records.substr(static_cast<std::size_t>(n - 1) * kRaLength, kRaLength);
        // The year's row shows the race with its finishers and payouts, or
        // nothing of it.
        if (!day.RaceWhole(race)) {
          faults.Note(day);
          return "";
        }
        return std::string(race);
      }
      // The race may have been among the races the file lost.
      if (day.ra.fault.Failed()) {
        faults.Note(day.ra.fault, date);
        return "";
      }
    }
  }
  return "";
}

}  // namespace tavrin
