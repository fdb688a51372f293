#include "home/rank_update.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string_view>

#include "core/dates.h"
#include "core/folders.h"
#include "core/keep_awake.h"
#include "core/message_windows.h"
#include "core/race_key.h"
#include "core/shared_files.h"
#include "core/text_routines.h"
#include "core/versions.h"
#include "core/wait.h"
#include "home/rank_day_files.h"
#include "home/uma_rank_assembly.h"
#include "home/uma_rank_table.h"
#include "home/uma_ranking.h"
#include "prediction/standard_time_cache.h"
#include "store/day_files.h"
#include "store/earned_prize.h"
#include "store/layouts_race.h"
#include "store/race_day_search.h"
#include "store/record.h"
#include "store/store_layout.h"
#include "sys/fs.h"
#include "sys/whole_file.h"

namespace tavrin {
namespace {

constexpr Field kRunnerName{SE::Bamei.pos, 18, FieldKind::kZenText};
// At most this many birth years take part.
constexpr std::size_t kMaxTargetYears = 255;

struct TargetYear {
  std::string year;
  std::string ageText;
  std::int32_t age = 0;
  std::vector<std::string> runners;  // runner records of the day
};

std::string Later(const std::string& a, const std::string& b) { return ValInt(b) > ValInt(a) ? b : a; }

std::string SexText(std::string_view code) {
  if (code == "1") return "牡";
  if (code == "2") return "牝";
  if (code == "3") return "ｾﾝ";
  return "？";
}

int SurfaceIndex(const std::string& surface) { return surface == "ダ" ? 1 : surface == "障" ? 2 : 0; }

// How a race day was folded in.
enum class DayFold { kNone, kProcessed, kDamaged };

bool HasFinalResults(std::string_view races) {
  for (std::size_t at = 0; at + RA::kLength <= races.size(); at += RA::kLength)
    if (DataKind(races.substr(at, RA::kLength)) == '7') return true;
  return false;
}

// The row a new run of the same horse makes of entry: the runs move down
// one slot, the prizes and counts grow.
void AddRun(UmaRankEntry& e, const std::string& raceKey, std::string_view ra, std::string_view se,
            std::int32_t figure, const std::string& ageText) {
  e.name = std::string(FieldText(se, kRunnerName));
  e.id = std::string(FieldText(se, SE::KettoNum));
  e.sexAge = SexText(FieldText(se, SE::SexCD)) + ageText;
  std::rotate(e.runs.rbegin(), e.runs.rbegin() + 1, e.runs.rend());
  UmaRankRun& run = e.runs[0];
  run.date = RaceKey(raceKey).Hiduke();
  run.surface = RaceSurfaceText(ra);
  run.distance = FieldInt(ra, RA::Kyori);
  run.figure = figure;
  e.totalPrize += static_cast<std::int64_t>(FieldInt(se, SE::Honsyokin)) + FieldInt(se, SE::Fukasyokin);
  if (run.surface != "障") {
    e.earnedPrize += ValInt(CalcShuutokuShoukin(
        std::string(ra), raceKey, std::string(FieldText(ra, RA::SyubetuCD)), std::string(FieldText(ra, RA::KigoCD)),
        std::string(FieldText(ra, RA::GradeCD)), std::string(FieldText(ra, RA::JyokenCD.At(5))),
        std::string(FieldText(se, SE::KakuteiJyuni)), std::string(FieldText(se, SE::DochakuTosu)),
        std::string(FieldText(se, SE::Honsyokin)),
        static_cast<std::int32_t>(std::clamp<std::int64_t>(e.earnedPrize, 0, INT32_MAX)), true,
        std::string(FieldText(ra, RA::Hondai))));
  }
  const int s = SurfaceIndex(run.surface);
  ++e.starts[s];
  if (FieldText(se, SE::KakuteiJyuni) == "01") ++e.wins[s];
}

struct DayDates {
  std::string latest;
  std::string asOf;
};

// What one update has told: the deletion of rankings of another version
// (once), and each damaged ranking file (once a file).
struct UpdateNotes {
  bool toldVersion = false;
  std::set<std::string> toldDamaged;
};

// Folds the day's runners of one birth year into its ranking file, written
// whole when anything changed. False when the year has no ranking (it is
// skipped), or its file could not be read or written (shown), or is
// damaged: told once, and left as it is for the horse tab to offer its
// computation again.
bool UpdateYear(const TargetYear& target, RankDayFiles& days, DayDates& dates, UpdateNotes& notes) {
  const std::string path = RankUmaFilePath(JraDataDir, target.year);
  if (!sys::FileExists(path)) return false;
  sys::IoResult<std::string> bytes = sys::ReadWholeFile(path);
  if (!bytes) {
    ShowFileError(path, bytes.Error(), FileOperation::kRead);
    return false;
  }
  if (!IsCurrentRanking(*bytes)) {
    if (const sys::IoStatus deleted = sys::DeleteFile(path); !deleted)
      ShowFileError(path, deleted.Error(), FileOperation::kDelete);
    if (!notes.toldVersion) {
      ShowMessage({"バージョンアップにともない、旧バージョンで算出", "したランキングは削除されました。",
                   "お手数ですが、改めて算出してください。"});
      notes.toldVersion = true;
    }
    return false;
  }
  if (const std::optional<std::string> damage = RankFileDamage(*bytes)) {
    if (notes.toldDamaged.insert(path).second)
      ShowErrorBox(DamagedFileText(path, *damage + "\nこの馬齢のランキングは更新しません。"));
    return false;
  }
  // Never more rows than the readers hold.
  std::size_t rows = RankRowsIn(*bytes);
  bytes->resize(kRankHeaderBytes + rows * kRankRowBytes);
  bool modified = false;
  for (const std::string& se : target.runners) {
    WaitPump();
    const std::string raceKey(FieldText(se, SE::RaceKey));
    const std::string ra = days.Race(raceKey);
    if (ra.empty() || DataKind(ra) != '7') continue;
    const std::string date = RaceKey(raceKey).Hiduke();
    if (ValInt(date) > ValInt(dates.latest)) dates.latest = date;
    const std::string id(FieldText(se, SE::KettoNum));
    const std::string name(FieldText(se, kRunnerName));
    const std::string key = name + id.substr(0, 4);

    std::optional<std::size_t> row;
    for (std::size_t l = 0; l < rows && !row; ++l)
      if (std::string_view(*bytes).substr(kRankHeaderBytes + kRankRowBytes * l, key.size()) == key) row = l;
    std::optional<UmaRankEntry> entry;
    if (row) entry = RankRowEntry(std::string_view(*bytes).substr(kRankHeaderBytes + kRankRowBytes * *row, kRankRowText),
                                  target.ageText);
    const bool patch = entry && entry->trainer == FieldText(se, SE::ChokyosiCode);
    bool changed = false;
    if (!patch) {
      entry = LoadUmaFigures(id, name, days, dates.latest);
      changed = entry.has_value();
    } else {
      const std::int32_t figure = UmaRunFigure(raceKey, ra, se, days.faults);
      if (date == entry->runs[0].date) {
        entry->runs[0].figure = figure;
        changed = true;
      } else if (ValInt(date) > ValInt(entry->runs[0].date)) {
        AddRun(*entry, raceKey, ra, se, figure, target.ageText);
        changed = true;
      }
    }
    dates.asOf = Later(dates.asOf, UpdateRankAsOfDate(dates.latest));
    if (!changed) continue;
    const std::string text = RankRowText(*entry) + "\r\n";
    if (row) {
      bytes->replace(kRankHeaderBytes + kRankRowBytes * *row, kRankRowBytes, text);
    } else if (rows < kRankMaxRows) {
      bytes->append(text);
      ++rows;
    } else {
      continue;  // the file is full: no reader would see the row
    }
    modified = true;
  }
  // A fold that met a damaged store file writes nothing of the year.
  if (days.faults.Any()) return false;
  if (modified) {
    const std::string count = RankHeader(rows).substr(kRankCountAt, kRankCountDigits);
    bytes->replace(kRankCountAt, kRankCountDigits, count);
    if (const sys::IoStatus written = sys::WriteWholeFile(path, *bytes); !written) {
      ShowFileError(path, written.Error(), FileOperation::kWrite);
      return false;
    }
  }
  const std::string datePath = RankUHidukeFilePath(JraDataDir, target.year);
  RankDates stored = ReadRankDates(datePath).value_or(RankDates{});
  if (ValInt(dates.latest) > ValInt(stored.latest) || ValInt(dates.asOf) > ValInt(stored.asOf)) {
    stored.latest = Later(stored.latest, dates.latest);
    stored.asOf = Later(stored.asOf, dates.asOf);
    if (const sys::IoStatus written = WriteRankDates(datePath, stored); !written)
      ShowFileError(datePath, written.Error(), FileOperation::kWrite);
  }
  return true;
}

std::vector<TargetYear> TargetYears(const std::vector<std::string>& ageItems) {
  std::vector<TargetYear> targets;
  for (std::size_t i = 3; i < ageItems.size() && targets.size() < kMaxTargetYears; ++i) {
    TargetYear t;
    t.age = RankItemAge(ageItems[i]);
    t.ageText = RankItemAgeText(ageItems[i]);
    t.year = std::to_string(static_cast<std::int32_t>(TodayYear) - t.age);
    targets.push_back(std::move(t));
  }
  return targets;
}

// Processes race day n: kProcessed when a birth year's ranking took its
// runners, kDamaged when its race or runner file is damaged or its fold met
// a damaged store file (noted in faults).
DayFold UpdateDay(const std::string& n, std::int32_t k, const std::vector<std::string>& ageItems, std::string& s1,
                  std::string& s2, UpdateNotes& notes, StoreFaults& faults) {
  const RaceDayFiles day = ReadRaceDayFiles(n, "01", kRaceFile | kRunnerFile);
  if (day.Damaged()) {
    faults.Note(day);
    return DayFold::kDamaged;
  }
  const std::string_view races = day.Records(kRaceFile);
  if (races.size() < RA::kLength) return DayFold::kNone;
  const char kind = DataKind(races.substr(0, RA::kLength));
  if (kind != '7' && kind != '9') return DayFold::kNone;
  std::vector<TargetYear> targets = TargetYears(ageItems);
  if (!day.se.found) return DayFold::kNone;
  const std::string_view runners = day.Records(kRunnerFile);
  for (std::size_t at = 0; at + SE::kLength <= runners.size(); at += SE::kLength) {
    const std::string_view se = runners.substr(at, SE::kLength);
    if (DataKind(se) != '7') continue;
    const std::string_view year = FieldText(se, SE::KettoNum).substr(0, 4);
    for (TargetYear& t : targets)
      if (t.year == year) t.runners.emplace_back(se);
  }
  DayDates dates{n, n};
  RankDayFiles days;
  bool processed = false;
  for (const TargetYear& t : targets) {
    if (t.runners.empty()) continue;
    WaitPump();
    WaitScope wait(ToZenkaku(std::to_string(k)) + "日目の" + t.ageText + "歳馬を更新中です");
    const bool updated = UpdateYear(t, days, dates, notes);
    if (days.faults.Any()) {
      faults.Add(days.faults);
      return DayFold::kDamaged;
    }
    if (!updated) continue;
    s1 = Later(s1, dates.latest);
    s2 = Later(s2, dates.asOf);
    processed = true;
  }
  return processed ? DayFold::kProcessed : DayFold::kNone;
}

}  // namespace

RankUpdateResult UpdateRankings(const std::vector<std::string>& ageItems, const RankProgress& progress) {
  RankUpdateResult result;
  const std::string stampPath = RankUpdateStampPath(JraDataDir);
  const std::optional<RankStamp> stamp = ReadRankStamp(stampPath);
  if (!stamp || stamp->version != RankUmaVersion) return result;
  std::string d1 = stamp->processed;
  std::string d2 = stamp->asOf;
  if (d2 == "00000000") {
    d2 = ReadKTHiduke();
    if (d2 == "00000000") return result;
    d2 = DateMinusDays(d2, 1);
    d1 = d2;
  }
  std::string s1 = d1;
  std::string s2 = d2;
  // A race file the search cannot read is told, and the update waits
  // before its day (nothing is asked nor changed).
  std::string n = FindNextRaceDay(d1, "", "", false, result.faults);
  if (n.empty() || result.faults.Any()) return result;
  const RaceDayFiles next = ReadRaceDayFiles(n, "01", kRaceFile);
  // A damaged race file is told (nothing is asked nor changed).
  result.faults.Note(next);
  if (!HasFinalResults(next.Records(kRaceFile))) return result;
  if (AskYesNo({"新しい成績データが登録されました。", "ランキングも最新のデータに更新します。［推奨］",
                "（少し時間を要します。出走した馬だけを更新しますので", "　各馬齢の「更新」ボタンで更新するよりも、短い時間で",
                "　全ての馬齢ランキングを更新できます。）"}) != 1)
    return result;
  result.ran = true;
  if (d2 < n) {
    n = DateMinusDays(n, 2);
    for (int i = 0; i < 2 && !DayFileExists(n, "01", kRaceFile); ++i) n = DatePlusDays(n, 1);
  }

  KeepAwake awake("競走馬のランキングを更新しています");
  KijunTimeWrites tableWrites;
  WaitScope wait("ランキングを更新しています");
  UpdateNotes notes;
  for (std::int32_t k = 1;; ++k) {
    if (progress) progress(std::to_string(k) + "日目 " + n.substr(0, 4) + "/" + n.substr(4, 2) + "/" + n.substr(6, 2));
    const DayFold fold = UpdateDay(n, k, ageItems, s1, s2, notes, result.faults);
    result.days = k;
    // The update record stays before a damaged day: the next update takes
    // it again once it is mended.
    if (fold == DayFold::kDamaged) break;
    const bool processed = fold == DayFold::kProcessed;
    if (ValInt(s1) > ValInt(d1) || ValInt(s2) > ValInt(d2)) {
      if (const sys::IoStatus written = WriteRankStamp(stampPath, s1, s2); !written)
        ShowFileError(stampPath, written.Error(), FileOperation::kWrite);
      d1 = s1;
      d2 = s2;
    }
    if (n == TodayStr || !processed) break;
    // The day is whole on disk: a close of the busy window stops here.
    if (WaitCancel) {
      result.cancelled = true;
      break;
    }
    // The update record stays before a day whose race file cannot be read.
    StoreFaults passedOver;
    n = FindNextRaceDay(n, "", "", false, passedOver);
    result.faults.Add(passedOver);
    if (n.empty() || passedOver.Any()) break;
  }
  return result;
}

}  // namespace tavrin
