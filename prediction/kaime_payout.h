// Settling saved tickets against the payout (HR) record of their race: which
// combinations were refunded, which won and what they paid. The totals over
// the ticket files of a race, day, month or racecourse are kept in the
// program-wide ShuushiTotals. Engine code: touches no control.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "prediction/kaime_file.h"
#include "prediction/kaime_string.h"
#include "store/day_files.h"
#include "store/store_faults.h"

namespace tavrin {

// ShuushiTotals: written by every CalcKaimeShuushi.
inline std::int64_t ShuushiKounyuu = 0;       // purchase in yen
inline std::int64_t ShuushiHaraimodoshi = 0;  // payout in yen
inline std::int32_t ShuushiRaceCount = 0;     // races with a counted ticket
inline std::int32_t ShuushiHitCount = 0;      // races with a winning combination
// Newest date (yyyymmdd) of a settled race counted; only ever raised.
inline std::string ShuushiLastHiduke = "00000000";

// One combination of a ticket: up to three numbers (count used), in finishing
// order for 馬単 and ３連単, ascending for the other bets.
struct KaimeCombo {
  std::array<std::int32_t, 3> n{};
  std::int32_t count = 0;
  bool Holds(std::int32_t x) const;
  // The numbers in ascending order.
  void Sort();
};

// Every combination a ticket buys, each as often as its points count it.
std::vector<KaimeCombo> KaimeCombinations(const KaimeParts& parts);

// A payout entry of the record: its numbers and the yen paid per 100 yen.
struct KaimePayEntry {
  KaimeCombo combo;
  std::int64_t pay = 0;
};

// The payout record of a race, read once.
class KaimeHRRecord {
 public:
  explicit KaimeHRRecord(std::string rec);
  // The entries of a bet type, up to the first blank one.
  const std::vector<KaimePayEntry>& Entries(KaimeBet bet) const;
  // The combination of bet is refunded (a scratched horse or bracket).
  bool Refunded(KaimeBet bet, const KaimeCombo& combo) const;
  // Registered runners of the race.
  std::int32_t TorokuTosu() const;

 private:
  bool Flag(std::int32_t pos) const;
  std::string rec_;
  std::array<std::vector<KaimePayEntry>, 9> entries_;
};

// What a ticket (or one horse's share of it) bought and collected.
struct KaimeSettlement {
  std::int64_t units = 0;   // purchase in 100-yen units, refunds taken out
  std::int64_t payout = 0;  // yen
  bool hit = false;
};

// The whole ticket: stake × points, less one stake per refunded combination;
// a formation collects each entry its columns hold once.
KaimeSettlement SettleKaime(const KaimeHRRecord& hr, const KaimeParts& parts, std::int64_t stake);

// The combinations of a ticket to which a horse of it is credited: those
// holding it (of a ３連単 box those it wins).
std::vector<KaimeCombo> KaimeCombosOfHorse(const KaimeParts& parts, std::int32_t horse);
// The same from all, the combinations of the ticket (KaimeCombinations).
std::vector<KaimeCombo> KaimeCombosOfHorse(const KaimeParts& parts, const std::vector<KaimeCombo>& all,
                                           std::int32_t horse);

// The settlement of some of a ticket's combinations.
KaimeSettlement SettleCombos(const KaimeHRRecord& hr, KaimeBet bet, const std::vector<KaimeCombo>& combos,
                             std::int64_t stake);

// Totals the ticket files NK<pattern>.dat of YosouDir/<year>/NK ('?' one
// character; the first four characters the year) into ShuushiTotals: tickets
// marked voted, or all with countAll; a race without a payout record adds
// its purchase only withUnsettled. True when a ticket of a settled race was
// counted. A line that holds no sound ticket counts nothing and is added to
// faults (when given); the rest of its file still counts. A ticket file that
// cannot be read, or a payout file that cannot be read or whose damage
// touches a race with counted tickets (store/day_files.h), stops the total:
// error gets the message, damage the payout file's fault for the window to
// tell, and ShuushiTotals keep their values.
bool CalcKaimeShuushi(const std::string& pattern, bool withUnsettled, StoreFaults& damage, std::string* error = nullptr,
                      std::vector<LineFault>* faults = nullptr);
// The same over the ticket files names of folder, in their order.
bool CalcKaimeShuushiFiles(const std::string& folder, const std::vector<std::string>& names, bool withUnsettled,
                           StoreFaults& damage, std::string* error = nullptr, std::vector<LineFault>* faults = nullptr);

// The race key (16) of a ticket file name NK<date><course><race>.dat.
std::string KaimeFileRaceKey(const std::string& fileName);

// Payout records looked up race by race through the checked reader of the
// race-day files (store/day_files.h), the day of the last race kept (the
// ticket files of a total come in date order).
class KaimeHRLookup {
 public:
  // The first live payout record of the race key (date, racecourse and race
  // number compared); empty when the race is not settled. nullopt when the
  // day's payout file cannot be read or a damage of it touches the race
  // (a record lost from it, or the file emptied): the fault is noted in
  // faults.
  std::optional<std::string> Record(const std::string& raceKey, StoreFaults& faults);
  // Whether the day's runner file holds the race whole: false, with the
  // fault noted in faults, when a damage of it touches the race.
  bool RunnersWhole(const std::string& raceKey, StoreFaults& faults);

 private:
  std::string payoutDay_, runnerDay_;  // RaceDayOf the day kept
  RaceDayFiles payouts_, runners_;
};

// While one lives, each ticket file and ticket folder listing is read once
// and kept (a breakdown goes over the same folder month by month), and the
// payout day files are looked at once (RaceDayFilesHeld); what was kept is
// dropped with the last one.
class KaimeReadScope {
 public:
  KaimeReadScope();
  ~KaimeReadScope();
  KaimeReadScope(const KaimeReadScope&) = delete;
  KaimeReadScope& operator=(const KaimeReadScope&) = delete;

 private:
  RaceDayFilesHeld days_;
};

// The names of the files of folder that match pattern (as sys::ListFiles).
std::vector<std::string> KaimeFileNames(const std::string& folder, const std::string& pattern);

// A sound ticket of a ticket file, read.
struct KaimeSound {
  std::string mark;
  KaimeParts parts;
  std::int32_t stake = 0;  // 100-yen units, 1..99,999
  std::int32_t line = 0;   // of its KaimeString in the file, from 1
};

// The tickets of a settled race's file that its field holds: a ticket with
// a horse (bracket) number beyond the registered runners of hr is taken out
// and added to faults.
void KeepKaimeInField(std::vector<KaimeSound>& tickets, const KaimeHRRecord& hr, const std::string& path,
                      std::vector<LineFault>& faults);
// The sound tickets of the ticket file at path in file order (older files
// converted when whole) and the lines that hold none, added to faults; false
// with error set when the file cannot be read.
bool ReadKaimeTickets(const std::string& path, std::vector<KaimeSound>& tickets, std::vector<LineFault>& faults,
                      std::string& error);

// ShuushiTotals back to zero.
void ResetKaimePayoutGlobals();

// Counted in the totals: voted, or any with countAll.
bool KaimeCounted(const std::string& mark, bool countAll);

}  // namespace tavrin
