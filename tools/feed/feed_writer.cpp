/*
 * Lays out the generated world as a tree of record files and hands them to a sink or writes them
 * to disk. ForEachStoredFile walks the race days in date order, then the away races,
 * registrations, masters and remaining record types, buffering files and flushing them in batches
 * so that the whole feed need not be in memory at once. AddFile turns each list of records into
 * one or more files. WriteFeed uses this walk with a sink that writes to disk, then adds the
 * realtime files, the KOL archives and the Save folder, stopping at the first failure.
 */
#include "tools/feed/feed_writer.h"

#include <algorithm>

#include <map>

#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tools/feed/calendar.h"
#include "tools/feed/course_records.h"
#include "tools/feed/kol_archives.h"
#include "tools/feed/master_records.h"
#include "tools/feed/odds.h"
#include "tools/feed/race_records.h"
#include "tools/feed/realtime.h"
#include "tools/feed/registrations.h"
#include "tools/feed/sales.h"
#include "tools/feed/schedule.h"
#include "tools/feed/training.h"
#include "tools/feed/win5.h"

namespace tavrin::feed {

void AddFile(std::vector<FeedFileOut>& files, std::string path, const std::vector<std::string>& records) {
  // The service's files each hold one record type: records of several types
  // become one file per type, named "<stamp>-<nn><type>-<rest>" so that they
  // keep the order in which their types first appear.
  std::vector<std::pair<std::string, std::string>> byType;
  for (const std::string& r : records) {
    std::string type = r.substr(0, 2);
    // A linear search over a vector keeps the types in order of first appearance, which a map
    // would lose; the order number in the file name comes from this position.
    auto it = std::find_if(byType.begin(), byType.end(), [&](const auto& t) { return t.first == type; });
    if (it == byType.end()) it = byType.insert(byType.end(), {type, std::string()});
    it->second += r;
  }
  // A single type keeps the path as given, and an empty list still yields a file, with no bytes in
  // it.
  if (byType.size() <= 1) {
    files.push_back({std::move(path), byType.empty() ? std::string() : std::move(byType[0].second)});
    return;
  }
  const std::size_t slash = path.rfind('/');
  // The search starts at the last slash so that a dash in a folder name is not taken for the end
  // of the stamp. With RA records first, "stored/RACE/20240106180000-20240106.dat" becomes
  // "stored/RACE/20240106180000-01RA-20240106.dat".
  const std::size_t dash = path.find('-', slash == std::string::npos ? 0 : slash);
  for (std::size_t i = 0; i < byType.size(); ++i) {
    // Two digits, so the names sort in order up to 99 types.
    char order[3] = {static_cast<char>('0' + (i + 1) / 10), static_cast<char>('0' + (i + 1) % 10), 0};
    std::string name = dash == std::string::npos
                           ? path + "-" + order + byType[i].first
                           : path.substr(0, dash + 1) + order + byType[i].first + "-" + path.substr(dash + 1);
    files.push_back({std::move(name), std::move(byType[i].second)});
  }
}

namespace {

// The races of each day, in order.
std::map<int, std::vector<const Race*>> RacesByDay(const World& w) {
  std::map<int, std::vector<const Race*>> days;
  for (const Race& race : w.races) days[race.day].push_back(&race);
  return days;
}

// Final records of a past race day, published that evening.
void PastDay(std::vector<FeedFileOut>& files, const World& w, int day, const std::vector<const Race*>& races,
             const Win5* win5) {
  // Zero weeks means no limit. With 4, days from weekendSat - 28 onwards get the H6 and O6 records
  // and older days go without them.
  const bool trifecta = w.options.trifectaWeeks == 0 || day >= w.weekendSat - 7 * w.options.trifectaWeeks;
  std::vector<std::string> records;
  for (const Race* race : races) {
    // One Market per race feeds the payout, vote and odds records alike, so they are all derived
    // from the same object.
    const Market m(*race, 1.0);
    records.push_back(MakeRA(*race, '7', day));
    for (const Runner& rn : race->runners) records.push_back(MakeSE(w, *race, rn, '7', day));
    records.push_back(MakeHR(*race, m, '2', day));
    records.push_back(MakeH1(*race, m, '5', day));
    if (trifecta) records.push_back(MakeH6(*race, m, '5', day));
    const OddsStamp at{'5', day, race->postTime, day};
    records.push_back(MakeO1(*race, m, at));
    records.push_back(MakeO2(*race, m, at));
    records.push_back(MakeO3(*race, m, at));
    records.push_back(MakeO4(*race, m, at));
    records.push_back(MakeO5(*race, m, at));
    if (trifecta) records.push_back(MakeO6(*race, m, at));
  }
  if (win5) records.push_back(MakeWF(*win5, '7', 5, day));
  AddFile(files, "stored/RACE/" + Stamp(day, 18 * 60) + "-" + DateText(day) + ".dat", records);
}

// This weekend: entries on Thursday, cards on Friday, final results on
// the Monday after.
void WeekendDay(std::vector<FeedFileOut>& files, const World& w, int day, const std::vector<const Race*>& races,
                const Win5* win5) {
  const int thursday = w.weekendSat - 2;
  const int friday = w.weekendSat - 1;
  const int monday = w.weekendSat + 2;
  std::vector<std::string> entries, cards, finals;
  for (const Race* race : races) {
    // The same race is written at three stages, told apart by the kind '1', '2' or '7' and by the
    // day the record is made.
    entries.push_back(MakeRA(*race, '1', thursday));
    cards.push_back(MakeRA(*race, '2', friday));
    finals.push_back(MakeRA(*race, '7', monday));
    for (const Runner& rn : race->runners) {
      entries.push_back(MakeSE(w, *race, rn, '1', thursday));
      cards.push_back(MakeSE(w, *race, rn, '2', friday));
      finals.push_back(MakeSE(w, *race, rn, '7', monday));
    }
    const Market m(*race, 1.0);
    finals.push_back(MakeHR(*race, m, '2', monday));
    finals.push_back(MakeH1(*race, m, '5', monday));
    finals.push_back(MakeH6(*race, m, '5', monday));
    const OddsStamp at{'5', day, race->postTime, monday};
    // The braced list compiles only while the six functions share one signature; one with other
    // parameters would need its own call.
    for (auto make : {MakeO1, MakeO2, MakeO3, MakeO4, MakeO5, MakeO6}) finals.push_back(make(*race, m, at));
  }
  if (win5) finals.push_back(MakeWF(*win5, '7', 5, monday));
  const std::string date = DateText(day);
  // Both weekend days use the same three publication stamps, so the race date in the name is what
  // keeps their files apart.
  AddFile(files, "stored/RACE/" + Stamp(thursday, 17 * 60) + "-" + date + "-entries.dat", entries);
  AddFile(files, "stored/RACE/" + Stamp(friday, 11 * 60) + "-" + date + "-cards.dat", cards);
  AddFile(files, "stored/RACE/" + Stamp(monday, 10 * 60) + "-" + date + "-final.dat", finals);
}

}  // namespace

bool ForEachStoredFile(const World& w, const std::function<bool(const FeedFileOut&)>& sink,
                       const Progress& progress) {
  std::vector<FeedFileOut> files;
  // Clears the buffer after the sink has taken every file; a refusal from the sink ends the whole
  // walk with false.
  auto flush = [&] {
    for (const FeedFileOut& f : files) {
      if (!sink(f)) return false;
    }
    files.clear();
    return true;
  };
  std::map<int, Win5> win5s;
  // Keyed by day, so if two entries share a day the later one replaces the earlier.
  for (const Win5& v : Win5Days(w)) win5s[v.day] = v;
  const std::map<int, std::vector<const Race*>> days = RacesByDay(w);
  int daysDone = 0;
  for (const auto& [day, races] : days) {
    if (progress) progress("writing race days", ++daysDone, static_cast<int>(days.size()));
    const auto win5 = win5s.find(day);
    const Win5* sunday = win5 == win5s.end() ? nullptr : &win5->second;
    // The first race decides for the whole day, which relies on all races of a day having the same
    // thisWeekend flag.
    if (races.front()->thisWeekend) {
      WeekendDay(files, w, day, races, sunday);
    } else {
      PastDay(files, w, day, races, sunday);
    }
    // The runners' slope training, published on the last workout's day.
    const int trained = WorkoutDays(day).back();
    // Stamped with the last workout's day while the name carries the race day, so files of
    // different race days stay distinct even when their stamps agree.
    AddFile(files, "stored/SLOP/" + Stamp(trained, 12 * 60) + "-HC" + DateText(day) + ".dat",
            MakeHCRecords(w, races, trained));
    if (!flush()) return false;
  }
  if (progress) progress("writing local and overseas races", 1, 1);
  // Local and overseas races, with the masters' updates of their evening.
  std::map<int, std::vector<std::string>> away;
  // These races get only RA and SE records, with no market data. The files stay buffered until the
  // first flush in the masters loop below.
  for (const Race& race : w.awayRaces) {
    auto& records = away[race.day];
    records.push_back(MakeRA(race, '7', race.day));
    for (const Runner& rn : race.runners) records.push_back(MakeSE(w, race, rn, '7', race.day));
  }
  for (const auto& [day, records] : away) {
    AddFile(files, "stored/DIFN/" + Stamp(day, 23 * 60) + "-RAb" + DateText(day) + ".dat", records);
  }
  // Special registrations of this weekend's graded races, the Sunday before.
  const int registered = w.weekendSat - 6;
  AddFile(files, "stored/TOKU/" + Stamp(registered, 17 * 60) + "-TK.dat", MakeTKRecords(w, registered));
  if (progress) progress("writing masters", 1, 1);
  // Masters as of the day before the feed's day, and again with this
  // weekend's final results on its Monday.
  const int made = w.options.today - 1;
  const std::string stamp = Stamp(made, 20 * 60);
  const int monday = w.weekendSat + 2;
  for (const auto& [at, asOf] : {std::pair{stamp, MasterAsOf{made, false}},
                                  std::pair{Stamp(monday, 10 * 60), MasterAsOf{monday, true}}}) {
    AddFile(files, "stored/DIFN/" + at + "-UM.dat", MakeUMRecords(w, asOf));
    AddFile(files, "stored/DIFN/" + at + "-KS.dat", MakeKSRecords(w, asOf));
    AddFile(files, "stored/DIFN/" + at + "-CH.dat", MakeCHRecords(w, asOf));
    AddFile(files, "stored/DIFN/" + at + "-BR.dat", MakeBRRecords(w, asOf));
    AddFile(files, "stored/DIFN/" + at + "-BN.dat", MakeBNRecords(w, asOf));
    if (!flush()) return false;
  }
  // Written once, unlike the masters above: MakeRCRecords skips this weekend's races, so its
  // results would not change the records.
  AddFile(files, "stored/DIFN/" + stamp + "-RC.dat", MakeRCRecords(w, made));
  AddFile(files, "stored/BLDN/" + stamp + "-HN.dat", MakeHNRecords(w, made));
  AddFile(files, "stored/BLDN/" + stamp + "-SK.dat", MakeSKRecords(w, made));
  AddFile(files, "stored/HOSN/" + stamp + "-HS.dat", MakeHSRecords(w, made));
  AddFile(files, "stored/YSCH/" + stamp + "-YS.dat", MakeYSRecords(w, made));
  // Hands over the last five files, which no earlier flush has covered.
  return flush();
}

// Collects the whole walk in memory; the sink never refuses, so the result needs no check.
std::vector<FeedFileOut> StoredFiles(const World& w) {
  std::vector<FeedFileOut> files;
  ForEachStoredFile(w, [&](const FeedFileOut& f) {
    files.push_back(f);
    return true;
  });
  return files;
}

// On failure, error names the cause, files already written stay on disk and bytesWritten is left
// untouched. The total covers stored and realtime files but not the KOL archives.
bool WriteFeed(const World& w, const std::string& dir, std::string& error, std::uint64_t* bytesWritten,
               const Progress& progress) {
  std::uint64_t total = 0;
  // Serves both as the sink of the stored walk and for the realtime files, so the two share one
  // total and one error text.
  auto write = [&](const FeedFileOut& f) {
    const std::string path = dir + "/" + f.path;
    // The path always has a slash after dir, so the cut at the last one always yields a folder.
    const std::string folder = path.substr(0, path.find_last_of('/'));
    if (!sys::ForceDirectories(folder) || !sys::WriteWholeFile(path, f.bytes)) {
      error = "cannot write " + path;
      return false;
    }
    total += f.bytes.size();
    return true;
  };
  if (!ForEachStoredFile(w, write, progress)) return false;
  const std::vector<FeedFileOut> realtime = RealtimeFiles(w);
  for (std::size_t i = 0; i < realtime.size(); ++i) {
    if (progress) progress("writing realtime data", static_cast<int>(i + 1), static_cast<int>(realtime.size()));
    if (!write(realtime[i])) return false;
  }
  if (!WriteKolArchives(w, dir + "/KOL", error, progress)) return false;
  if (!sys::ForceDirectories(dir + "/Save")) {
    error = "cannot create " + dir + "/Save";
    return false;
  }
  if (bytesWritten) *bytesWritten = total;
  return true;
}

}  // namespace tavrin::feed
