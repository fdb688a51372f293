/*
 * Computes the speed ranking of all horses of one birth year from the stored horse and race
 * records, and saves it. ComputeUmaRanking scans the year's horse files; HorseRankEntry turns each
 * record into an entry and looks up its newest central runs, and UmaRunFigure rates each run
 * against the standard time. One RankDayFiles object is passed through all of this, collecting the
 * damage met on the way, and latestDate grows from horse to horse. The as-of date is derived only
 * after the scan, and saving comes last, because both need the finished table. Entries stay in
 * file order; they are not sorted here.
 */
#include "home/uma_ranking.h"

#include <algorithm>

#include "core/dates.h"
#include "core/finishing_counts.h"
#include "core/folders.h"
#include "core/keep_awake.h"
#include "core/message_windows.h"
#include "core/race_key.h"
#include "core/shared_files.h"
#include "core/text_routines.h"
#include "core/track_surface.h"
#include "core/versions.h"
#include "core/wait.h"
#include "prediction/standard_time_cache.h"
#include "prediction/standard_times.h"
#include "racecard/corrected_time.h"
#include "racecard/horse_race_index.h"
#include "racecard/past_runs.h"
#include "store/day_files.h"
#include "store/finders.h"
#include "store/layouts_master.h"
#include "store/layouts_race.h"
#include "store/record.h"
#include "store/store_layout.h"
#include "sys/fs.h"
#include "sys/text.h"
#include "sys/whole_file.h"

namespace tavrin {

// The codes UMFilePath takes for a year's horse files. They are scanned in this order, so when the
// table fills up, horses under later codes are the ones left out.
const char* const kUmaFileCodes[99] = {
    "ZZ", "AA", "II", "UU", "EE", "OO", "VV", "KA", "KI", "KU", "KE", "KO", "GA", "GI", "GU", "GE", "GO",
    "SA", "SI", "SU", "SE", "SO", "ZA", "ZI", "ZU", "ZE", "ZO", "TA", "TI", "TU", "TE", "TO", "DA", "DI",
    "DU", "DE", "DO", "NA", "NI", "NU", "NE", "NO", "HA", "HI", "HU", "HE", "HO", "BA", "BI", "BU", "BE",
    "BO", "PA", "PI", "PU", "PE", "PO", "MA", "MI", "MU", "ME", "MO", "YA", "YU", "YO", "RA", "RI", "RU",
    "RE", "RO", "WA", "WO", "NN", "0A", "0B", "0C", "0D", "0E", "0F", "0G", "0H", "0I", "0J", "0K", "0L",
    "0M", "0N", "0O", "0P", "0Q", "0R", "0S", "0T", "0U", "0V", "0W", "0X", "0Y", "0Z"};

namespace {

// Narrowed to the 18 bytes a ranking file row can hold, so a freshly computed name equals one read
// back.
constexpr Field kRankedName{UM::Bamei.pos, 18, FieldKind::kZenText};
constexpr std::int32_t kMinFigure = 10;
constexpr std::int32_t kMaxFigure = 990;

// A code outside 1 to 4 gives a full-width blank, as wide as the other texts.
std::string GoingText(std::int32_t code) {
  static const char* const kGoing[] = {"良", "稍", "重", "不"};
  return code >= 1 && code <= 4 ? kGoing[code - 1] : "　";
}

// Comparing as text works because the codes are two digits with a leading zero; the length test
// shuts out longer text such as "010", which also sorts between the bounds.
bool IsCentral(std::string_view jyoCD) { return jyoCD >= "01" && jyoCD <= "10" && jyoCD.size() == 2; }

// Wins (the first count) and runs (all six) of a block of placing counts.
void AddCounts(std::string_view um, Field block, std::int32_t& runs, std::int32_t& wins) {
  // The block is six three-digit counts side by side. The sums are added to what runs and wins
  // already hold, so several blocks can go into one total.
  for (int k = 0; k < 6; ++k) {
    const std::int32_t n = FieldInt(um, Field{block.pos + 3 * k, 3, FieldKind::kDigits});
    runs += n;
    if (k == 0) wins += n;
  }
}

std::string SexText(std::string_view code) {
  if (code == "1") return "牡";
  if (code == "2") return "牝";
  if (code == "3") return "ｾﾝ";
  return "？";
}

// The ranking's files written, and the update record started when missing
// or of another version. False after a failure, which is shown.
bool SaveRanking(const std::string& year, const UmaRanking& table) {
  WaitScope wait("ランキングを保存しています");
  const std::string folder = JraDataDir + "/" + year;
  if (const sys::IoStatus made = sys::ForceDirectories(folder); !made) {
    ShowFileError(folder, made.Error(), FileOperation::kWrite);
    return false;
  }
  const std::string rankPath = RankUmaFilePath(JraDataDir, year);
  if (const sys::IoStatus written = WriteRankFile(rankPath, table.entries); !written) {
    ShowFileError(rankPath, written.Error(), FileOperation::kWrite);
    return false;
  }
  WaitPump();
  const std::string datePath = RankUHidukeFilePath(JraDataDir, year);
  if (const sys::IoStatus written = WriteRankDates(datePath, {table.latestDate, table.asOfDate}); !written) {
    ShowFileError(datePath, written.Error(), FileOperation::kWrite);
    return false;
  }
  WaitPump();
  const std::string stampPath = RankUpdateStampPath(JraDataDir);
  // A record whose version line is no number also compares unequal and is deleted.
  if (const std::optional<RankStamp> stamp = ReadRankStamp(stampPath); stamp && stamp->version != RankUmaVersion) {
    if (const sys::IoStatus deleted = sys::DeleteFile(stampPath); !deleted) {
      ShowFileError(stampPath, deleted.Error(), FileOperation::kDelete);
      return false;
    }
  }
  // A record of the current version is left alone, so saving one year's ranking doesn't move the
  // date processed up to.
  if (!sys::FileExists(stampPath)) {
    const std::string from = ReadKTHiduke();
    if (const sys::IoStatus written = WriteRankStamp(stampPath, from, from); !written) {
      ShowFileError(stampPath, written.Error(), FileOperation::kWrite);
      return false;
    }
  }
  return true;
}

}  // namespace

std::string RaceSurfaceText(std::string_view ra) {
  return TrackSurfaceText(TrackSurfaceOf(FieldInt(ra, RA::TrackCD)));
}

// Gives 500 for a run equal to the standard and more for a faster one: standard 955 against
// corrected 940 is 515. Returns 0 when a figure can't be formed, which callers read as none.
std::int32_t UmaRunFigure(const std::string& raceKey, std::string_view ra, std::string_view se,
                          StoreFaults& faults) {
  const TrackSurface surface = TrackSurfaceOf(FieldInt(ra, RA::TrackCD));
  // An obstacle race has no standard time.
  if (surface == TrackSurface::kJump) return 0;
  std::int32_t last3f = FieldInt(se, SE::HaronTimeL3);
  // 999 is treated as no time, like 0; without this it would enter the correction as a real value.
  if (last3f == 999) last3f = 0;
  if (last3f <= 0) return 0;
  const std::string surfaceText = TrackSurfaceText(surface);
  // Turf and dirt goings are separate fields of the race record; a surface that is not dirt takes
  // the turf one.
  const std::string going =
      GoingText(FieldInt(ra, surface == TrackSurface::kDirt ? RA::DirtBabaCD : RA::SibaBabaCD));
  const std::int32_t standard =
      GetStandardTime(raceKey, surfaceText, std::string(FieldText(ra, RA::TrackCD)), going, faults);
  if (standard <= 0) return 0;

  const std::string time(FieldText(se, SE::Time));
  const std::int32_t distance = FieldInt(ra, RA::Kyori);
  const std::string pace = EarlyPaceFigure(time, last3f, distance, false);
  std::string corners;
  // All corner positions are joined in race order, since the running style is judged from the
  // whole string together with the field size.
  for (int c = 1; c <= SE::Jyuni.count; ++c) corners += CornerColumn(FieldText(se, SE::Jyuni.At(c)));
  const std::string style = GetKyakushitsu(corners, std::string(FieldText(ra, RA::SyussoTosu)));
  const std::int32_t corrected = GetCorrectedTime(time, last3f, surfaceText, distance, pace, style);
  if (corrected <= 0) return 0;
  // The lower bound of 10 keeps a very slow run apart from 0, the mark for no figure.
  return std::clamp(standard - corrected + 500, kMinFigure, kMaxFigure);
}

// Fills the entry from the horse record first, then from its races. latestDate is only ever
// raised, so one variable can be passed along for many horses.
UmaRankEntry HorseRankEntry(std::string_view um, RankDayFiles& days, std::string& latestDate) {
  UmaRankEntry e;
  e.id = std::string(FieldText(um, UM::KettoNum));
  e.name = std::string(FieldText(um, kRankedName));
  e.retired = FieldText(um, UM::DelKubun) == "1" ? "1" : "0";
  // The age is the current year less the birth year that starts the id: an id starting 2021 gives
  // 3 in 2024.
  const std::int32_t age = static_cast<std::int32_t>(TodayYear) - ValInt(e.id.substr(0, 4));
  e.sexAge = SexText(FieldText(um, UM::SexCD)) + RankAgeText(age);
  e.affiliation = std::string(FieldText(um, UM::TozaiCD));
  e.trainer = std::string(FieldText(um, UM::ChokyosiCode));
  // Distance blocks 1 to 3 are summed as turf and 4 to 6 as dirt; the obstacle counts come from
  // block 7 of a different group.
  for (int b = 1; b <= 3; ++b) AddCounts(um, UM::ChakuKaisuKyori.At(b), e.starts[0], e.wins[0]);
  for (int b = 4; b <= 6; ++b) AddCounts(um, UM::ChakuKaisuKyori.At(b), e.starts[1], e.wins[1]);
  AddCounts(um, UM::ChakuKaisuBa.At(7), e.starts[2], e.wins[2]);
  // Widening the first term makes the whole sum 64-bit, so the four totals can't overflow
  // together.
  e.totalPrize = static_cast<std::int64_t>(FieldInt(um, UM::RuikeiHonsyoHeiti)) +
                 FieldInt(um, UM::RuikeiHonsyoSyogai) + FieldInt(um, UM::RuikeiFukaHeichi) +
                 FieldInt(um, UM::RuikeiFukaSyogai);
  e.earnedPrize = FieldInt(um, UM::RuikeiSyutokuHeichi);

  const std::optional<std::vector<std::string>> index = CheckedHorseRaces(e.id, days.faults);
  // Without a usable race index the entry keeps its counts and prizes but has no runs, so
  // ComputeUmaRanking leaves it out.
  if (!index) return e;
  int slot = 0;
  // Walked from the end so that the newest run lands in slot 0. Races skipped below don't use up a
  // slot, and older ones may fill it.
  for (auto it = index->rbegin(); it != index->rend() && slot < kRankRuns; ++it) {
    const RaceKey key(*it);
    const std::string raceKey = key.Text();
    if (!IsCentral(key.JyoCD())) continue;
    // A damaged run ends the runs shown: none older takes its place.
    if (!days.RaceWhole(raceKey)) break;
    const std::string ra = days.Race(raceKey);
    if (ra.empty() || DataKind(ra) != '7') continue;
    UmaRankRun& run = e.runs[slot];
    run.date = key.Hiduke();
    run.distance = FieldInt(ra, RA::Kyori);
    run.surface = RaceSurfaceText(ra);
    // Testing slot 0 is enough, as the later slots hold older runs.
    if (slot == 0 && run.date > latestDate) latestDate = run.date;
    const std::string se = days.Runner(raceKey, e.id);
    // A race without this horse's runner record still takes a slot, with its date and distance but
    // no figure.
    run.figure = se.empty() ? 0 : UmaRunFigure(raceKey, ra, se, days.faults);
    ++slot;
  }
  return e;
}

// The search also fills path, which the read then uses with the position found. Any result but
// kFound gives nullopt, without telling why; damage is noted in days.faults.
std::optional<UmaRankEntry> LoadUmaFigures(const std::string& id, const std::string& name, RankDayFiles& days,
                                           std::string& latestDate) {
  std::string path;
  const std::int32_t at = FindUMRecord(name, id, path, days.faults);
  std::string um;
  if (ReadStoredRecord(path, at, UM::kLength, um, days.faults) != ReadResult::kFound) return std::nullopt;
  WaitPump();
  return HorseRankEntry(um, days, latestDate);
}

// Moves the date on over race days that follow directly, at most two: for 20240106, a race file on
// the 8th gives 20240108 even if the 7th has none. The search stops at today. A date that is not
// eight digits, or all zeros, comes back unchanged.
std::string UpdateRankAsOfDate(const std::string& latestDate) {
  std::string asOf = latestDate;
  if (latestDate.size() != 8 || !sys::IsAllDigits(latestDate) || latestDate == "00000000") return asOf;
  for (int k = 1; k <= 2; ++k) {
    const std::string day = DatePlusDays(latestDate, k);
    if (DayFileExists(day, "01", kRaceFile)) asOf = day;
    if (day == TodayStr) break;
  }
  return asOf;
}

std::optional<std::string> LoadRankAsOfDate(const std::string& year) {
  const std::optional<RankDates> dates = ReadRankDates(RankUHidukeFilePath(JraDataDir, year));
  if (!dates) return std::nullopt;
  return dates->asOf;
}

// Gives nullopt when a file can't be read or the user cancels; nothing is saved then, so files
// from an earlier computation stay as they were.
std::optional<UmaRanking> ComputeUmaRanking(const std::string& year, const RankProgress& progress) {
  KeepAwake awake("競走馬のランキングを算出しています");
  KijunTimeWrites tableWrites;
  UmaRanking table;
  RankDayFiles days;
  const std::int32_t age = static_cast<std::int32_t>(TodayYear) - ValInt(year);
  {
    WaitScope wait(ToZenkaku(std::to_string(age)) + "歳馬のランキングを算出中");
    bool full = false;
    // The break at the limit only leaves the record loop, so full is needed to end the scan of the
    // remaining files.
    for (int n = 0; n < 99 && !full; ++n) {
      const std::string path = UMFilePath(JraDataDir, year, kUmaFileCodes[n]);
      if (!sys::FileExists(path)) continue;
      WaitPump();
      if (progress) progress(std::to_string(n + 1) + " / 99");
      const sys::IoResult<std::string> bytes = sys::ReadWholeFile(path);
      if (!bytes) {
        ShowFileError(path, bytes.Error(), FileOperation::kRead);
        return std::nullopt;
      }
      const std::string_view all(*bytes);
      // The condition ignores a remainder shorter than one record at the end of the file.
      for (std::size_t at = 0; at + UM::kLength <= all.size(); at += UM::kLength) {
        WaitPump();
        if (WaitCancel) return std::nullopt;
        const std::string_view um = all.substr(at, UM::kLength);
        if (DataKind(um) == '0') continue;
        // Tested before the horse is computed, so cut is set as soon as one more record turns up,
        // whether or not it would have had a figure.
        if (table.entries.size() == kRankMaxRows) {
          ShowMessage({"競走馬の頭数が多すぎるエラー"});
          table.cut = true;
          full = true;
          break;
        }
        UmaRankEntry entry = HorseRankEntry(um, days, table.latestDate);
        // One rated run is enough to be kept; which category the horse counts in is decided later,
        // when the ranking is ordered or shown.
        const bool figured =
            std::any_of(entry.runs.begin(), entry.runs.end(), [](const UmaRankRun& r) { return r.figure != 0; });
        if (figured) table.entries.push_back(std::move(entry));
      }
    }
  }
  table.asOfDate = UpdateRankAsOfDate(table.latestDate);
  // A ranking that left damaged runs out is shown (told) but not kept: the
  // next opening computes it again.
  table.faults = days.faults;
  // An empty table is not written either. The result of saving is not passed on: SaveRanking has
  // already shown a failure, and the computed table is still good to display.
  if (!table.entries.empty() && !table.faults.Any()) SaveRanking(year, table);
  return table;
}

}  // namespace tavrin
