// The breakdown of settled tickets by jockey, trainer, sire, dam's sire,
// sire's sire or bet type: ShuushiRows, credited one horse's share of a
// ticket at a time by CalcKaimeLine. Engine code: touches no control.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "prediction/kaime_payout.h"

namespace tavrin {

// Breakdown kinds credited by CalcKaimeLine.
inline constexpr std::uint8_t kShuushiKishu = 1;
inline constexpr std::uint8_t kShuushiChou = 2;
inline constexpr std::uint8_t kShuushiSire = 3;
inline constexpr std::uint8_t kShuushiDamSire = 4;
inline constexpr std::uint8_t kShuushiSireSire = 5;
inline constexpr std::uint8_t kShuushiShurui = 7;

struct ShuushiRow {
  std::string key;       // person code, breeding number, or empty
  std::string name;      // shown name (bet type for the bet-type rows)
  std::string sortText;  // what the name column sorts by
  std::int64_t purchase = 0;
  std::int64_t payout = 0;
  std::int32_t races = 0;
  std::int32_t hits = 0;
  bool bought = false;  // credited a purchase in the race being evaluated
  bool hit = false;     // a credited combination won in that race
};

// The rows of the last breakdown, in the order they were made.
inline std::vector<ShuushiRow> ShuushiRows;

// The subject keys of a runner by breakdown kind (index 1 to 5).
using RunnerSubjects = std::array<std::string, 6>;
inline constexpr std::int32_t kSubjectHorses = 19;  // horse numbers 0 to 18
// The subjects of the runners looked up so far, by race key and horse
// number; dropped when the store changes (StoreGeneration, JraDataDir).
struct KeptSubjects {
  std::uint64_t generation = 0;  // raised whenever what is kept is dropped
  std::uint64_t storeGeneration = 0;
  std::string dataDir;
  std::unordered_map<std::string, std::array<std::optional<RunnerSubjects>, kSubjectHorses>> races;
};

// Finds the rows of a breakdown by key (by name for the bet types), and the
// subject of each runner (looked up once while the store stays unchanged:
// the breakdowns of a year by person and sire share them).
class ShuushiRowIndex {
 public:
  void Clear() {
    rows_.clear();
    race_ = nullptr;
  }
  // The row of key; -1 when there is none.
  std::int32_t Find(const std::string& key) const;
  void Add(const std::string& key, std::int32_t row) { rows_[key] = row; }
  // ShuushiSubjectKey of the runner (one whose lookup met a damaged store
  // file, noted in faults, is not kept).
  const std::string& Subject(std::uint8_t kind, const std::string& raceKey, const std::string& horse,
                             StoreFaults& faults);

 private:
  std::unordered_map<std::string, std::int32_t> rows_;
  std::string subjectRace_;
  std::uint64_t generation_ = 0;
  std::array<std::optional<RunnerSubjects>, kSubjectHorses>* race_ = nullptr;
  std::string other_;
};

// Drops the kept subjects of the runners.
void ClearShuushiSubjects();

// Credits the share of horse (2 digits) of kaime at leg in the race of
// raceKey to the row of its subject, made when new (a new row whose share
// was wholly refunded is dropped again). hr is the race's payout record;
// for the bet types the eight rows exist beforehand. What the subject's
// lookup met of damaged store files is noted in faults.
void CalcKaimeLine(std::uint8_t kind, const std::string& raceKey, const std::string& horse, const KaimeParts& kaime,
                   std::int64_t stake, const KaimeHRRecord& hr, ShuushiRowIndex& index, StoreFaults& faults);
// The same with the ticket's combinations made beforehand (KaimeCombinations
// of kaime), for a ticket credited horse by horse.
void CalcKaimeLine(std::uint8_t kind, const std::string& raceKey, const std::string& horse, const KaimeParts& kaime,
                   const std::vector<KaimeCombo>& combos, std::int64_t stake, const KaimeHRRecord& hr,
                   ShuushiRowIndex& index, StoreFaults& faults);

// Credits the settlement s of a ticket, or of one horse's share of it, to
// the row of key (a subject key, or the bet type's name for kind 7), made
// when new as CalcKaimeLine makes it.
// A damaged jockey, trainer or horse file met making the row is noted in
// faults.
void CreditKaimeLine(std::uint8_t kind, const std::string& key, const KaimeSettlement& s, ShuushiRowIndex& index,
                     StoreFaults& faults);

// The key and the new row of the subject of a runner (kinds 1 to 5); a
// runner file that is damaged where it holds the race gives no key, and is
// noted in faults.
std::string ShuushiSubjectKey(std::uint8_t kind, const std::string& raceKey, const std::string& horse,
                              StoreFaults& faults);
ShuushiRow MakeShuushiRow(std::uint8_t kind, const std::string& key, StoreFaults& faults);

// The horses of a ticket in the order they stand in it.
std::vector<std::int32_t> KaimeHorses(const KaimeParts& parts);

}  // namespace tavrin
