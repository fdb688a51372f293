/*
 * Counts records by reading each store file whole, tallying its data kind bytes and deriving the
 * wanted numbers from that tally. SumFiles runs one of the per-file counters over a folder and
 * adds to a total, and CountStoredRecords chains such sums over the years, the horses, the
 * breeding horses and the course records. An unreadable file ends the count, whereas a damaged one
 * adds nothing and goes into the faults. JVDataCountLines then turns the counts into report lines
 * and reads no file.
 */
#include "store/data_counts.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <functional>
#include <string_view>

#include "core/dates.h"
#include "core/folders.h"
#include "core/shared_files.h"
#include "core/text_routines.h"
#include "store/layouts_master.h"
#include "store/layouts_race.h"
#include "store/record.h"
#include "store/store_error.h"
#include "store/store_file_read.h"
#include "store/year_list.h"
#include "sys/fs.h"
#include "sys/text.h"
#include "sys/whole_file.h"

namespace tavrin {
namespace {

using KindCounts = std::array<std::int64_t, 256>;

// How many whole records of the file at path hold each data kind byte. A
// file that is damaged (the store's reader, store_file_read.h) counts none
// and is noted in faults; empty when the file is missing or cannot be read
// (LastStoreError).
std::optional<KindCounts> CountDataKinds(const std::string& path, size_t length, StoreFaults& faults) {
  std::string bytes;
  const StoreFileRead read = ReadStoreFileInto(path, bytes);
  // A missing file fails the count instead of giving zero, with ENOENT set here as the reason.
  if (read.state == StoreFileRead::State::kMissing) {
    FailStore(path, FileOperation::kOpen, ENOENT);
    return std::nullopt;
  }
  if (read.state == StoreFileRead::State::kUnreadable) {
    FailStore(read.fault);
    return std::nullopt;
  }
  KindCounts kinds{};
  if (read.state == StoreFileRead::State::kDamaged) {
    faults.Note(read.fault);
    return kinds;
  }
  const std::string_view view = bytes;
  // The bound leaves out a short tail: with length 1272 and 3000 bytes, records start at 0 and
  // 1272, and the last 456 bytes are skipped. The cast keeps a byte above 0x7F from becoming a
  // negative index.
  for (size_t at = 0; at + length <= view.size(); at += length)
    ++kinds[static_cast<unsigned char>(DataKind(view.substr(at, length)))];
  return kinds;
}

std::int64_t Total(const KindCounts& kinds) {
  std::int64_t total = 0;
  for (std::int64_t n : kinds) total += n;
  return total;
}

std::int64_t At(const KindCounts& kinds, char kind) { return kinds[static_cast<unsigned char>(kind)]; }

std::optional<RecordCount> CountRaceKind(const std::string& path, size_t length, StoreFaults& faults) {
  const std::optional<KindCounts> kinds = CountDataKinds(path, length, faults);
  if (!kinds) return std::nullopt;
  // Of 10 records with one '0', two '1' and three '9', count is 10 - 1 - 2 = 7 and cancelled is 3,
  // so the cancelled ones are part of count and must not be added to it.
  return RecordCount{Total(*kinds) - At(*kinds, '0') - At(*kinds, '1'), At(*kinds, '9')};
}

std::optional<std::int64_t> CountLiveRecords(const std::string& path, size_t length, StoreFaults& faults) {
  const std::optional<KindCounts> kinds = CountDataKinds(path, length, faults);
  if (!kinds) return std::nullopt;
  // Just the deleted records drop out here; kinds '1' and '9' count like the rest, unlike in
  // CountRaceKind.
  return Total(*kinds) - At(*kinds, '0');
}

// Lets SumFiles add a RecordCount with the same += that it uses for plain integers.
RecordCount& operator+=(RecordCount& a, const RecordCount& b) {
  a.count += b.count;
  a.cancelled += b.cancelled;
  return a;
}

// Adds count of every file of folder that matches pattern to total; after
// each file stop() may end the sum early.
template <class T>
CountOutcome SumFiles(const std::string& folder, const std::string& pattern,
                      std::optional<T> (*count)(const std::string&, StoreFaults&), T& total, StoreFaults& faults,
                      const std::function<bool()>& stop) {
  // When no name is listed, total stays as it is and the outcome is kDone.
  for (const std::string& name : sys::ListFiles(folder, pattern)) {
    const std::optional<T> n = count(folder + "/" + name, faults);
    if (!n) return CountOutcome::kFileError;
    total += *n;
    // The file is added before stop is asked, so total includes it. A yes after the last file
    // still gives kCancelled.
    if (stop && stop()) return CountOutcome::kCancelled;
  }
  return CountOutcome::kDone;
}

// The years of the year list into counts; a line without a year is passed
// over (counts.yearList tells it). False when the list cannot be read.
bool LoadYearList(StoreCounts& counts) {
  counts.yearList = ReadStoreYearList();
  if (counts.yearList.failure) return FailStore(*counts.yearList.failure);
  // Keeps the order of the list, which JVDataCountLines relies on when it takes the front entry as
  // the newest year.
  for (const int year : counts.yearList.years) counts.years.emplace_back().year = std::to_string(year);
  return true;
}

// " 総件数…n件"
std::string TotalText(std::int64_t n) { return " 総件数…" + std::to_string(n) + "件"; }
// "(うち中止k件)" when k > 0.
std::string CancelledText(std::int64_t k) { return k > 0 ? "(うち中止" + std::to_string(k) + "件)" : ""; }

// The member pointer picks which of the four counts of a year is summed.
RecordCount Sum(const std::vector<YearCounts>& years, RecordCount YearCounts::*kind) {
  RecordCount total;
  for (const YearCounts& y : years) total += y.*kind;
  return total;
}

}  // namespace

std::optional<RecordCount> CountRARecords(const std::string& path, StoreFaults& faults) {
  return CountRaceKind(path, RA::kLength, faults);
}
std::optional<RecordCount> CountSERecords(const std::string& path, StoreFaults& faults) {
  return CountRaceKind(path, SE::kLength, faults);
}
std::optional<std::int64_t> CountUMRecords(const std::string& path, StoreFaults& faults) {
  return CountLiveRecords(path, UM::kLength, faults);
}
std::optional<std::int64_t> CountHNRecords(const std::string& path, StoreFaults& faults) {
  return CountLiveRecords(path, HN::kLength, faults);
}
std::optional<std::int64_t> CountRCRecords(const std::string& path, StoreFaults& faults) {
  return CountLiveRecords(path, RC::kLength, faults);
}
// CountStoredRecords does not call this one; StoreCounts has no field for payouts.
std::optional<std::int64_t> CountHRRecords(const std::string& path, StoreFaults& faults) {
  return CountLiveRecords(path, HR::kLength, faults);
}

std::optional<std::int64_t> CountUMYear(const std::string& yearFolder, StoreFaults& faults,
                                        const std::function<bool()>& stop) {
  std::int64_t total = 0;
  // A stop also returns a value, the partial total, so the caller has to know by itself whether it
  // stopped, as CountStoredRecords does through its flag.
  if (SumFiles(yearFolder + "/UM", "UM??????.dat", CountUMRecords, total, faults, stop) == CountOutcome::kFileError)
    return std::nullopt;
  return total;
}

CountOutcome CountStoredRecords(StoreCounts& counts, const CountHooks& hooks) {
  // Once asked to stop, the count stays stopped.
  bool stopped = false;
  // Handed to each sum below. It can be called even when no hook was given, and then answers
  // false. The flag also tells the horse loop of a stop that CountUMYear does not report.
  const std::function<bool()> stop = [&hooks, &stopped] {
    if (!stopped && hooks.stop) stopped = hooks.stop();
    return stopped;
  };
  auto stage = [&hooks](const char* message) {
    if (hooks.stage) hooks.stage(message);
  };
  if (!LoadYearList(counts)) return CountOutcome::kFileError;
  // Nothing is set up: the caller says so.
  if (counts.years.empty()) return CountOutcome::kDone;

  CountOutcome end = CountOutcome::kDone;
  for (YearCounts& y : counts.years) {
    const std::string dir = JraDataDir + "/" + y.year;
    end = SumFiles(dir + "/RA", "RA" + y.year + "????.dat", CountRARecords, y.jraRaces, counts.faults, stop);
    // Each later sum runs only while the one before it ended in kDone, so the first failure or
    // stop is what the return below passes on.
    if (end == CountOutcome::kDone)
      end = SumFiles(dir + "/RAb", "RAb" + y.year + "????.dat", CountRARecords, y.localRaces, counts.faults, stop);
    if (end == CountOutcome::kDone)
      end = SumFiles(dir + "/SE", "SE" + y.year + "????.dat", CountSERecords, y.jraRunners, counts.faults, stop);
    if (end == CountOutcome::kDone)
      end = SumFiles(dir + "/SEb", "SEb" + y.year + "????.dat", CountSERecords, y.localRunners, counts.faults, stop);
    if (end != CountOutcome::kDone) return end;
  }

  stage("「競走馬」件数を数えています");
  // The horses of every year folder (a name that is a number from 1000 on).
  for (const std::string& name : sys::ListDirs(JraDataDir)) {
    // The folders come from the directory, not from the year list, so a year absent from the list
    // still adds its horses. The digit check passes over names such as HN before any conversion.
    const std::optional<std::int32_t> year = sys::IsAllDigits(name) ? StrToInt(name) : std::nullopt;
    if (!year || *year < 1000) continue;
    const std::optional<std::int64_t> horses = CountUMYear(JraDataDir + "/" + name, counts.faults, stop);
    if (!horses) return CountOutcome::kFileError;
    counts.horses += *horses;
    // Tested after the addition, so the horses counted before the stop stay in the total.
    if (stopped) return CountOutcome::kCancelled;
  }

  stage("「繁殖馬」件数を数えています");
  const std::string hnDir = JraDataDir + "/HN";
  end = SumFiles(hnDir, "HN1??.dat", CountHNRecords, counts.sires, counts.faults, stop);
  if (end == CountOutcome::kDone) end = SumFiles(hnDir, "HN2??.dat", CountHNRecords, counts.mares, counts.faults, stop);
  if (end != CountOutcome::kDone) return end;

  stage("「レコード」件数を数えています");
  return SumFiles(JraDataDir + "/RC", "RC??.dat", CountRCRecords, counts.courseRecords, counts.faults, stop);
}

std::vector<std::string> JVDataCountLines(const StoreCounts& counts, const std::string& today) {
  const std::vector<YearCounts>& years = counts.years;
  const RecordCount races = Sum(years, &YearCounts::jraRaces);
  const RecordCount runners = Sum(years, &YearCounts::jraRunners);
  const RecordCount localRaces = Sum(years, &YearCounts::localRaces);
  const RecordCount localRunners = Sum(years, &YearCounts::localRunners);
  // The total of the years before the newest one, when there are two or more.
  auto untilLastYear = [&years](const RecordCount& total, RecordCount YearCounts::*kind) {
    // With fewer than two years there is no years[1] to name. The empty result makes the callers'
    // loops add no line.
    if (years.size() < 2) return std::vector<std::string>{};
    // With the years 2024, 2023 and 2022 holding 10, 30 and 20 records, the total 60 less the
    // newest 10 gives 50, labelled with years[1] as the end of 2023. The cancelled records are
    // reduced in the same way.
    const RecordCount newest = years.front().*kind;
    return std::vector<std::string>{" " + years[1].year + "年末までの総件数…" +
                                    std::to_string(total.count - newest.count) + "件" +
                                    CancelledText(total.cancelled - newest.cancelled)};
  };
  // A heading, the total and one line per year, newest first; the
  // cancelled records only for the central races and runners.
  auto byYear = [&years](std::vector<std::string>& lines, const char* heading, const RecordCount& total,
                         RecordCount YearCounts::*kind, bool showCancelled) {
    // The local blocks pass false: their cancelled records are still within the count, but no note
    // tells them apart.
    auto cancelled = [showCancelled](std::int64_t k) { return showCancelled ? CancelledText(k) : ""; };
    lines.push_back(heading);
    lines.push_back(TotalText(total.count) + cancelled(total.cancelled));
    for (const YearCounts& y : years)
      lines.push_back(" " + y.year + "年…" + std::to_string((y.*kind).count) + "件" + cancelled((y.*kind).cancelled));
  };

  // The date is cut by position, so 20240315 shows as 2024年03月15日 with its leading zeros kept.
  std::vector<std::string> lines{"JRA-VANデータの登録状況 " + today.substr(0, 4) + "年" + today.substr(4, 2) + "月" +
                                     today.substr(6, 2) + "日現在",
                                 "JRA中央「レース詳細」(木曜出馬表は除く)",
                                 TotalText(races.count) + CancelledText(races.cancelled)};
  for (const std::string& line : untilLastYear(races, &YearCounts::jraRaces)) lines.push_back(line);
  lines.push_back("");
  lines.push_back("JRA中央「馬毎レース情報」(木曜登録は除く)");
  lines.push_back(TotalText(runners.count) + CancelledText(runners.cancelled));
  for (const std::string& line : untilLastYear(runners, &YearCounts::jraRunners)) lines.push_back(line);
  lines.push_back("");
  lines.push_back("地方・海外「レース詳細」");
  lines.push_back(TotalText(localRaces.count));
  lines.push_back("地方・海外「馬毎レース情報」");
  lines.push_back(TotalText(localRunners.count));
  lines.push_back("競走馬");
  lines.push_back(TotalText(counts.horses));
  lines.push_back("繁殖馬");
  // Sires and mares are joined only here: 300 and 700 show as 1000件, with both parts in the
  // brackets.
  lines.push_back(" 総件数…" + std::to_string(counts.sires + counts.mares) + "件(うち種牡馬" +
                  std::to_string(counts.sires) + "件,繁殖牝馬" + std::to_string(counts.mares) + "件)");
  lines.push_back("コースレコード");
  lines.push_back(TotalText(counts.courseRecords));
  lines.push_back("");
  lines.push_back("--- レース詳細の年度別内訳 ---");
  // The second half repeats each total and follows it with the single years, reusing the sums made
  // at the top.
  byYear(lines, "JRA中央「レース詳細」(木曜出馬表は除く)", races, &YearCounts::jraRaces, true);
  lines.push_back("");
  byYear(lines, "JRA中央「馬毎レース情報」(木曜登録は除く)", runners, &YearCounts::jraRunners, true);
  lines.push_back("");
  byYear(lines, "地方・海外「レース詳細」", localRaces, &YearCounts::localRaces, false);
  lines.push_back("");
  byYear(lines, "地方・海外「馬毎レース情報」", localRunners, &YearCounts::localRunners, false);
  return lines;
}

}  // namespace tavrin
