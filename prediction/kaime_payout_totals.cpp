/*
 * Adds up ticket files against the payout records and publishes the sums in ShuushiTotals.
 * CalcKaimeShuushi turns a pattern into a folder and its file names; CalcKaimeShuushiFiles passes
 * each name to TotalFile, which reads the tickets, looks up the race's payout and settles. The
 * sums gather in a local Totals and reach the globals only after the last file, so a failure
 * halfway changes none of them. While a KaimeReadScope lives, listings and tickets come from one
 * shared cache.
 */
#include <map>
#include <optional>

#include "core/folders.h"
#include "core/race_key.h"
#include "core/settings.h"
#include "core/text_routines.h"
#include "prediction/kaime_file.h"
#include "prediction/kaime_parse.h"
#include "prediction/kaime_payout.h"
#include "prediction/kaime_rules.h"
#include "store/day_files.h"
#include "store/record_layouts.h"
#include "store/store_layout.h"
#include "sys/fs.h"

namespace tavrin {

std::string KaimeFileRaceKey(const std::string& fileName) {
  // A short name gives an empty key, which KaimeHRLookup::Record answers as a race not settled.
  if (fileName.size() < 14) return "";
  return RaceKey::FromFileKey(fileName.substr(2, RaceKey::kFileKeySize)).Text();
}

namespace {

// Files kept while a KaimeReadScope lives.
struct KaimeFileTickets {
  std::vector<KaimeSound> tickets;
  std::vector<LineFault> faults;
};

struct KaimeReadCache {
  std::int32_t scopes = 0;
  std::map<std::string, KaimeFileTickets> tickets;
  std::map<std::string, std::vector<std::string>> folders;  // every name of a folder
};

KaimeReadCache& Cache() {
  static KaimeReadCache cache;
  return cache;
}

}  // namespace

KaimeReadScope::KaimeReadScope() { ++Cache().scopes; }

KaimeReadScope::~KaimeReadScope() {
  KaimeReadCache& cache = Cache();
  // Scopes may nest; an inner one that ends leaves the cache to those still open.
  if (--cache.scopes > 0) return;
  cache.tickets.clear();
  cache.folders.clear();
}

std::vector<std::string> KaimeFileNames(const std::string& folder, const std::string& pattern) {
  KaimeReadCache& cache = Cache();
  if (cache.scopes == 0) return sys::ListFiles(folder, pattern);
  auto it = cache.folders.find(folder);
  // The whole folder is listed once and filtered for each pattern, so a file added while the scope
  // lives is not seen.
  if (it == cache.folders.end()) it = cache.folders.emplace(folder, sys::ListFiles(folder)).first;
  std::vector<std::string> names;
  for (const std::string& name : it->second)
    if (sys::NameMatches(name, pattern)) names.push_back(name);
  return names;
}

std::optional<std::string> KaimeHRLookup::Record(const std::string& raceKey, StoreFaults& faults) {
  if (raceKey.size() < 16) return "";
  const std::string day = RaceDayOf(raceKey);
  if (day != payoutDay_) {
    payoutDay_ = day;
    // The day is kept whatever the read brought, so further races of a damaged day meet the same
    // fault without another read. Names out of date order only cost rereading.
    payouts_ = ReadRaceDayFilesOf(raceKey, kPayoutFile);
  }
  if (!payouts_.RaceWhole(raceKey)) {
    faults.Note(payouts_);
    return std::nullopt;
  }
  // Copied, because payouts_ is replaced when the next day is asked for.
  return std::string(RaceRecordIn(payouts_.Records(kPayoutFile), HR::kLength, raceKey));
}

bool KaimeHRLookup::RunnersWhole(const std::string& raceKey, StoreFaults& faults) {
  if (raceKey.size() < 16) return true;
  const std::string day = RaceDayOf(raceKey);
  // Runner files have a day of their own, so calls to Record do not push them out.
  if (day != runnerDay_) {
    runnerDay_ = day;
    runners_ = CheckRaceDayFilesOf(raceKey, kRunnerFile);
  }
  if (runners_.RaceWhole(raceKey)) return true;
  faults.Note(runners_);
  return false;
}

bool ReadKaimeTickets(const std::string& path, std::vector<KaimeSound>& tickets, std::vector<LineFault>& faults,
                      std::string& error) {
  KaimeReadCache& cache = Cache();
  if (cache.scopes > 0)
    if (const auto it = cache.tickets.find(path); it != cache.tickets.end()) {
      // The tickets are replaced but the faults appended, here as after a fresh read. Callers get
      // copies, since they move tickets out and erase some.
      tickets = it->second.tickets;
      faults.insert(faults.end(), it->second.faults.begin(), it->second.faults.end());
      return true;
    }
  const KaimeFileRead read = ReadKaimeFile(path);
  if (!read.readable) {
    error = "買い目ファイルを読み込めません。\n" + path;
    return false;
  }
  KaimeFileTickets file;
  file.faults = read.faults;
  for (std::int32_t k = 1; k <= KaimeTicketCount(read.lines); ++k) {
    const KaimeTicket ticket = KaimeTicketAt(read.lines, k);
    // Must come before the line below, which takes the parsed ticket and its stake without asking
    // whether they are there.
    if (CheckKaimeTicket(ticket)) continue;
    file.tickets.push_back({ticket.mark, *ParseKaime(ticket.kaime), *KaimeStakeUnits(ticket.stake), 3 * k - 1});
  }
  tickets = file.tickets;
  faults.insert(faults.end(), file.faults.begin(), file.faults.end());
  // An unreadable file has returned before this and is tried again at the next call.
  if (cache.scopes > 0) cache.tickets[path] = std::move(file);
  return true;
}

void KeepKaimeInField(std::vector<KaimeSound>& tickets, const KaimeHRRecord& hr, const std::string& path,
                      std::vector<LineFault>& faults) {
  const std::int32_t field = hr.TorokuTosu();
  // Without a usable runner count, or with a field of kKaimeMaxHorse or more, the tickets stay as
  // they were parsed, with the default of 18 runners.
  if (field < 1 || field >= kKaimeMaxHorse) return;
  // The predicate also notes the fault; erase_if asks it once for each ticket, so none is noted
  // twice.
  std::erase_if(tickets, [&](const KaimeSound& t) {
    std::string fault = KaimeRuleFault(t.parts, field);
    if (fault.empty()) return false;
    faults.push_back({path, t.line, fault + "（" + std::to_string(field) + "頭立て）"});
    return true;
  });
}

namespace {

struct Totals {
  std::int64_t units = 0, payout = 0;
  std::int32_t races = 0, hits = 0;
  bool settled = false;
  std::string lastHiduke;
};

// The tickets of path that the totals count; false with error when the
// file cannot be read.
bool CountedTickets(const std::string& path, std::vector<KaimeSound>& counted, std::vector<LineFault>& faults,
                    std::string& error) {
  std::vector<KaimeSound> tickets;
  if (!ReadKaimeTickets(path, tickets, faults, error)) return false;
  for (KaimeSound& ticket : tickets)
    if (KaimeCounted(ticket.mark, ShuukeiMark != 0)) counted.push_back(std::move(ticket));
  return true;
}

// One ticket file into t; false with error (and, of a payout file, damage)
// on a fault.
bool TotalFile(const std::string& folder, const std::string& name, bool withUnsettled, KaimeHRLookup& payouts,
               Totals& t, std::vector<LineFault>& faults, std::string& error, StoreFaults& damage) {
  std::vector<KaimeSound> counted;
  if (!CountedTickets(folder + "/" + name, counted, faults, error)) return false;
  // Left before the payout lookup, so damage to a race without counted tickets does not stop the
  // total.
  if (counted.empty()) return true;
  const std::string raceKey = KaimeFileRaceKey(name);
  const std::optional<std::string> payout = payouts.Record(raceKey, damage);
  if (!payout) {
    error = damage.Text();
    return false;
  }
  const std::string& rec = *payout;
  bool bought = false, hit = false;
  if (rec.empty()) {
    if (!withUnsettled) return true;
    for (const KaimeSound& c : counted) {
      // Without a payout record no refund is known, so the full price counts: 6 points at stake 2
      // make 12 units, or 1,200 yen.
      const std::int64_t units = c.stake * KaimePoints(c.parts);
      t.units += units;
      bought = bought || units > 0;
    }
  } else {
    const KaimeHRRecord hr(rec);
    KeepKaimeInField(counted, hr, folder + "/" + name, faults);
    // A race whose counted tickets all fell outside the field adds nothing, not even to the race
    // count.
    if (counted.empty()) return true;
    for (const KaimeSound& c : counted) {
      const KaimeSettlement s = SettleKaime(hr, c.parts, c.stake);
      t.units += s.units;
      t.payout += s.payout;
      hit = hit || s.hit;
    }
    // A settled race counts even when every combination was refunded and its units are 0.
    bought = t.settled = true;
    const std::string date = RaceKey(raceKey).Hiduke();
    if (ValInt(date) > ValInt(t.lastHiduke)) t.lastHiduke = date;
  }
  if (bought) ++t.races;
  if (hit) ++t.hits;
  return true;
}

}  // namespace

bool CalcKaimeShuushi(const std::string& pattern, bool withUnsettled, StoreFaults& damage, std::string* error,
                      std::vector<LineFault>* faults) {
  const std::string folder = YosouDir + "/" + RaceKey(pattern).Year() + "/NK";
  return CalcKaimeShuushiFiles(folder, KaimeFileNames(folder, "NK" + pattern + ".dat"), withUnsettled, damage, error,
                               faults);
}

bool CalcKaimeShuushiFiles(const std::string& folder, const std::vector<std::string>& names, bool withUnsettled,
                           StoreFaults& damage, std::string* error, std::vector<LineFault>* faults) {
  Totals t;
  // Starting from the published date lets it rise but never fall.
  t.lastHiduke = ShuushiLastHiduke;
  std::string message;
  std::vector<LineFault> found;
  StoreFaults damaged;
  KaimeHRLookup payouts;
  for (const std::string& name : names)
    if (!TotalFile(folder, name, withUnsettled, payouts, t, found, message, damaged)) {
      if (error) *error = message;
      damage.Add(damaged);
      return false;
    }
  if (faults) faults->insert(faults->end(), found.begin(), found.end());
  ShuushiKounyuu = t.units * 100;
  ShuushiHaraimodoshi = t.payout;
  ShuushiRaceCount = t.races;
  ShuushiHitCount = t.hits;
  ShuushiLastHiduke = t.lastHiduke;
  return t.settled;
}

void ResetKaimePayoutGlobals() {
  ShuushiKounyuu = ShuushiHaraimodoshi = 0;
  ShuushiRaceCount = ShuushiHitCount = 0;
  // Set back here as well, since a new total alone would keep the later date.
  ShuushiLastHiduke = "00000000";
}

}  // namespace tavrin
