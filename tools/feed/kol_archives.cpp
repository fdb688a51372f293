/*
 * Turns the races of a world into KOL archives on disk, one race day at a time. The central races
 * are grouped by day, a day's archives are built as strings in memory, and each is then packed
 * through one shared scratch folder. A single index of earlier runs is made up front and serves
 * all days. A failure stops the work at once with its message in error, and archives packed before
 * it stay on disk.
 */
#include "tools/feed/kol_archives.h"

#include <map>

#include "sys/fs.h"
#include "sys/lha.h"
#include "sys/whole_file.h"
#include "tools/feed/calendar.h"
#include "tools/feed/kol_cards.h"
#include "tools/feed/kol_comments.h"
#include "tools/feed/kol_odds.h"

namespace tavrin::feed {

namespace {

// The race days that get archives, with their races in order.
std::map<int, std::vector<const Race*>> KolDays(const World& w) {
  // With today at 1000 the window is days 944 to 999: from is inside, today is not. A race of this
  // weekend gets in by its flag, whatever its day.
  const int from = w.options.today - 7 * kKolWeeks;
  std::map<int, std::vector<const Race*>> days;
  for (const Race& race : w.races) {
    if (race.Central() && (race.thisWeekend || (race.day >= from && race.day < w.options.today))) {
      days[race.day].push_back(&race);
    }
  }
  return days;
}

// Packs archive under folder through scratch: its members are written
// there, packed, and deleted again.
bool Pack(const KolArchive& archive, const std::string& folder, const std::string& scratch, std::string& error) {
  const std::string path = folder + "/" + archive.path;
  // The slash added before archive.path lets rfind find one even for a plain file name; for a path
  // under a year, the cut leaves the year folder to create.
  if (!sys::ForceDirectories(path.substr(0, path.rfind('/')))) {
    error = "cannot create the folder of " + path;
    return false;
  }
  std::vector<std::string> files;
  bool ok = true;
  for (const auto& [name, bytes] : archive.members) {
    // Listed before the write, so that a file left half written is deleted below too.
    files.push_back(scratch + "/" + name);
    if (!sys::WriteWholeFile(files.back(), bytes)) {
      error = "cannot write " + files.back();
      ok = false;
      break;
    }
  }
  sys::TArchiveFile arc;
  arc.FileName = path;
  if (ok && !arc.Pack(files)) {
    error = "cannot pack " + path;
    ok = false;
  }
  // Runs after a failure as well; the test of ok keeps the first error message. Archives reuse
  // member names such as kol_uma.kd3, so each must start without the files of the one before.
  for (const std::string& f : files) {
    if (!sys::DeleteFile(f) && ok) {
      error = "cannot delete " + f;
      ok = false;
    }
  }
  return ok;
}

}  // namespace

std::vector<KolArchive> KolDayArchives(const World& w, const std::vector<const Race*>& races, const KolRuns& runs) {
  // The first race speaks for the whole day, so races must not be empty; KolDays makes a day only
  // when it has a race to put in it.
  const int day = races.front()->day;
  const std::string yymmdd = DateText(day).substr(2);
  const std::string folder = races.front()->thisWeekend ? "" : DateText(day).substr(0, 4) + "/";
  const bool run = day < w.options.today;
  std::string j31, j32, den1, den2, uma, mb, sei1, sei2, sei3, lb;
  for (const Race* race : races) {
    const KolOddsRecords odds = MakeKolOdds(*race);
    j31 += odds.j31;
    j32 += odds.j32;
    den1 += MakeKolRaceRecord(*race, false);
    const KolCardRecords cards = MakeKolCardRecords(w, *race, runs, run);
    for (const std::string& r : cards.cards) den2 += r;
    for (const std::string& r : MakeKolUmaRecords(w, *race)) uma += r;
    for (const Runner& rn : race->runners) {
      const KolRun previous = runs.Previous(rn.horse, day);
      // About the horse's run before this day; a horse without one adds nothing.
      if (previous.race) mb += MakeKolComment(w, *previous.race, *previous.runner);
    }
    if (!run) continue;
    sei1 += MakeKolRaceRecord(*race, true);
    for (const std::string& r : cards.results) sei2 += r;
    for (const std::string& r : MakeKolSei3Records(*race)) sei3 += r;
    for (const Runner& rn : race->runners) {
      // MakeKolComment needs a run to comment on, which a scratched runner or one without a
      // finishing place does not have.
      if (!rn.scratched && rn.finish > 0) lb += MakeKolComment(w, *race, rn);
    }
  }
  std::vector<KolArchive> out;
  out.push_back({folder + "kd3_jb" + yymmdd + ".lzh", {{"kol_ods.kd3", j31}, {"kol_ods2.kd3", j32}}});
  out.push_back(
      {folder + "kd3_hz" + yymmdd + ".lzh", {{"kol_den1.kd3", den1}, {"kol_den2.kd3", den2}, {"kol_uma.kd3", uma}}});
  out.push_back({folder + "kd3_mb" + yymmdd + ".lzh", {{"kol_com1.kd3", mb}}});
  if (run) {
    out.push_back({folder + "kd3_ib" + yymmdd + ".lzh",
                   {{"kol_sei1.kd3", sei1}, {"kol_sei2.kd3", sei2}, {"kol_sei3.kd3", sei3}, {"kol_uma.kd3", uma}}});
    out.push_back({folder + "kd3_lb" + yymmdd + ".lzh", {{"kol_com1.kd3", lb}}});
  }
  return out;
}

bool WriteKolArchives(const World& w, const std::string& folder, std::string& error, const Progress& progress) {
  const std::string scratch = folder + "/members";
  if (!sys::ForceDirectories(scratch)) {
    error = "cannot create " + scratch;
    return false;
  }
  const KolRuns runs(w);
  const std::map<int, std::vector<const Race*>> days = KolDays(w);
  int done = 0;
  for (const auto& [day, races] : days) {
    if (progress) progress("writing KOL archives", ++done, static_cast<int>(days.size()));
    for (const KolArchive& archive : KolDayArchives(w, races, runs)) {
      if (!Pack(archive, folder, scratch, error)) return false;
    }
  }
  if (!sys::RemoveDir(scratch)) {
    error = "cannot remove " + scratch;
    return false;
  }
  return true;
}

}  // namespace tavrin::feed
