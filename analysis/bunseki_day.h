// A stored race day as the analysis keeps it: its races, their live
// runners grouped by race and each race's payouts, in the fields the
// analysis tests.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/track_surface.h"
#include "store/day_files.h"
#include "store/layouts_race.h"

namespace tavrin {

// A number field that the strict conversion rejects.
inline constexpr std::int32_t kBBadNumber = -1;

// One payout entry: a horse number and its payout (yen per 100 yen).
struct BPayout {
  std::int32_t umaban = 0;
  std::int64_t pay = 0;
};

// The fields of one race record. Its texts are views into its day's
// texts (BDay::texts), valid while the day is kept.
struct BRace {
  char kind = '0';             // data kind
  std::string_view key;        // 16-character race key
  std::string_view meeting;    // year, racecourse code and meeting number
  std::int32_t year = 0;       // the key's first 4 characters, read tolerantly
  std::int32_t month = 0;      // strict; kBBadNumber when not a number
  std::string_view name;       // main title, 60 bytes
  std::string_view shortName;  // 3-character short name, 6 bytes
  char grade = ' ';
  std::int32_t raceType = 0;
  std::int32_t symbol = 0;   // the race-symbol code's 2nd and 3rd characters
  std::int32_t condition = 0;
  std::int32_t distance = 0;    // strict; kBBadNumber when not a number
  std::string_view track;       // 2 characters
  TrackSurface surface = TrackSurface::kTurf;
  std::string_view going;       // "良", "稍", "重" or "不", of the surface
  std::int32_t registered = 0;  // strict; kBBadNumber when not a number
  std::string_view startersText;  // 2 characters
  std::int32_t starters = 0;
  std::string_view pace;        // the pace class cut to its last 2 bytes ("明" when unknown)
  std::int32_t runnerGroup = -1;  // its runners (BDay::groups), -1 none
};

// The fields of one runner record, in one cache line: the numbers, then
// its texts (horse id, horse name, trainer and jockey codes, as wide as the
// record's fields) side by side in its day's texts, valid while the day is
// kept.
struct alignas(64) BRunner {
  std::int32_t umaban = 0;
  std::int32_t abnormal = 0;
  std::int32_t sex = 0;        // sex code
  std::int32_t birthYear = 0;  // the horse id's first 4 characters, read tolerantly
  std::int32_t futan = 0;       // carried weight, tenths of a kilogram
  std::int32_t bodyWeight = 0;  // kilograms; 0 without one
  std::int32_t weightChange = 0;
  std::int32_t finish = 0;
  std::int32_t corner3 = 0, corner4 = 0;
  std::int32_t odds = 0;  // tenths
  std::int32_t ninki = 0;
  const char* texts = nullptr;
  const char* style = "";  // "逃" .. "追", or empty, with its race's starters

  static constexpr std::size_t kHorseIdAt = 0;
  static constexpr std::size_t kNameAt = kHorseIdAt + SE::KettoNum.width;
  static constexpr std::size_t kTrainerAt = kNameAt + SE::Bamei.width;
  static constexpr std::size_t kJockeyAt = kTrainerAt + SE::ChokyosiCode.width;
  static constexpr std::size_t kTextsSize = kJockeyAt + SE::KisyuCode.width;

  std::string_view HorseId() const { return {texts + kHorseIdAt, SE::KettoNum.width}; }
  std::string_view Name() const { return {texts + kNameAt, SE::Bamei.width}; }
  std::string_view Trainer() const { return {texts + kTrainerAt, SE::ChokyosiCode.width}; }
  std::string_view Jockey() const { return {texts + kJockeyAt, SE::KisyuCode.width}; }
  std::string_view Style() const { return style; }
};
static_assert(sizeof(BRunner) == 64);

// What a day holds of one race key besides its race records: its live
// runner records in file order (BDay::RunnersOf) and its first live payout
// record.
struct BRaceGroup {
  std::int32_t starters = 0;      // of its first live race record
  std::uint32_t firstRunner = 0;  // its runners: BDay::groupRunners from here
  std::uint32_t runnerCount = 0;
  bool hasPayout = false;
  std::array<BPayout, 3> win{};
  std::array<BPayout, 5> place{};
};

// One stored race day of the central racecourses (or, for previous runs,
// of the others: RAb and SEb). Its records are parsed once into fixed
// fields (bunseki_day_parse.h), their texts copied side by side into one
// block, so that a day costs a few allocations whatever its number of
// runners.
struct BDay {
  BDay() = default;
  BDay(const BDay&) = delete;  // the records view texts
  BDay& operator=(const BDay&) = delete;

  bool hasRunners = false;  // its runner file exists and can be taken
  bool hasPayouts = false;  // its payout file exists and can be taken
  // The day's files as the checked reader found them (day_files.h): the
  // races a damaged file touches are no sound races (RaceWhole).
  RaceDayFiles files;
  std::vector<BRace> races;      // every race record, in file order
  std::vector<BRunner> runners;  // live runner records, in file order
  std::vector<BRaceGroup> groups;

  // The indexes into runners of a group's runners, in file order.
  std::span<const std::uint32_t> RunnersOf(const BRaceGroup& g) const {
    return std::span<const std::uint32_t>(groupRunners).subspan(g.firstRunner, g.runnerCount);
  }
  // The first live race record of a race (date, racecourse and race number
  // compared); null when none.
  const BRace* FindRace(std::string_view raceKey) const;
  // The first live runner record of horseId on this day; null when none.
  const BRunner* FindRunner(std::string_view horseId) const;

  std::unique_ptr<char[]> texts;  // the records' texts, in one block
  std::vector<std::uint32_t> groupRunners;  // the groups' runners, group after group

 private:
  // Sorted at the first search (a scan of the day's own races needs none).
  mutable std::vector<std::uint32_t> raceIndex_;    // live races, by 12-character key, then file order
  mutable std::vector<std::uint32_t> runnerIndex_;  // runners, by horse id, then file order
  mutable bool indexed_ = false;
  void Index() const;
};

}  // namespace tavrin
