// The breakdown of settled tickets by jockey, trainer, sire, dam's sire,
// sire's sire or bet type: ShuushiRows, credited one horse's share of a
// ticket at a time by CalcKaimeLine. Engine code: touches no control.
#pragma once

#include <cstdint>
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

// Finds the rows of a breakdown by key (by name for the bet types), and
// keeps the subject key of each runner once looked up.
class ShuushiRowIndex {
 public:
  void Clear() {
    rows_.clear();
    subjects_.clear();
  }
  // The row of key; -1 when there is none.
  std::int32_t Find(const std::string& key) const;
  void Add(const std::string& key, std::int32_t row) { rows_[key] = row; }
  // ShuushiSubjectKey of the runner, looked up once per breakdown.
  const std::string& Subject(std::uint8_t kind, const std::string& raceKey, const std::string& horse);

 private:
  std::unordered_map<std::string, std::int32_t> rows_;
  std::unordered_map<std::string, std::string> subjects_;
};

// Credits the share of horse (2 digits) of kaime at leg in the race of
// raceKey to the row of its subject, made when new (a new row whose share
// was wholly refunded is dropped again). hr is the race's payout record;
// for the bet types the eight rows exist beforehand.
void CalcKaimeLine(std::uint8_t kind, const std::string& raceKey, const std::string& horse, const KaimeParts& kaime,
                   std::int64_t stake, const KaimeHRRecord& hr, ShuushiRowIndex& index);

// The key and the new row of the subject of a runner (kinds 1 to 5).
std::string ShuushiSubjectKey(std::uint8_t kind, const std::string& raceKey, const std::string& horse);
ShuushiRow MakeShuushiRow(std::uint8_t kind, const std::string& key);

// The horses of a ticket in the order they stand in it.
std::vector<std::int32_t> KaimeHorses(const KaimeParts& parts);

}  // namespace tavrin
