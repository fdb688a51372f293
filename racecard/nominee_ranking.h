// The ranking of a special registration's nominees the way the racing body
// picks its runners: invited horses first, then the top weights of a
// handicap, the first finishers of the race's trials, and the rest by earned
// prize (in graded races by class, then by the last year's earnings and the
// last two years' GⅠ earnings). The expected-runner window shows the figures
// and keeps them (TokuRanking) for the prize-ranking window.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "racecard/race_card_state.h"
#include "store/store_faults.h"

namespace tavrin {

inline constexpr std::int64_t kInvitedKey = 999999999;   // no horse record, or a ［地］ or ［外］ horse
inline constexpr std::int64_t kPriorityBase = 800000000;  // keys from here on are priorities
inline constexpr std::int64_t kHandicapTopKey = 949999999;
inline constexpr std::int32_t kNoLastFinish = 99;

// The race the nominees are ranked for.
struct NomineeRace {
  std::string date;         // yyyymmdd
  std::string short3;       // 3-character short name, 6 bytes
  std::string short6;       // 6-character short name
  bool jump = false;        // a jump race (race type "18" or "19")
  bool graded = false;      // a graded race; listed races are not
  bool youngOnly = false;   // for two- or three-year-olds only (race type "11", "12", "21", "22")
  bool handicap = false;    // weight rule "1"
};

// A jump race type ("18", "19").
bool IsJumpType(std::string_view syubetu);
// A race type for two- or three-year-olds only ("11", "12", "21", "22").
bool IsYoungOnlyType(std::string_view syubetu);
// A graded race's grade code ("A".."D", "F".."H"); listed races are not.
bool IsGradeOfPrize(std::string_view grade);

// One nominee as the ranking reads it.
struct NomineeInput {
  std::string horseId;             // 10 digits
  std::string horseRecord;         // the UM record, empty when the store has none
  std::int32_t weightPoints = 0;   // NomineeWeightPoints; 0 without a weight
};

// The figures of one nominee. Amounts are in units of 100 yen.
struct NomineeRank {
  std::int64_t earned = 0;      // earned prize with the latest race's provisional amount; kInvitedKey invited
  std::int64_t oneYear = 0;     // the last year's earnings (graded races), or the trial priority
  std::int64_t twoYearG1 = 0;   // the last two years' GⅠ earnings (graded races), or the handicap priority
  bool overseas = false;        // won abroad, or second in a graded race abroad, within the last year
  std::int64_t sortKey = 0;     // the ranking value
  std::int32_t lastFinish = kNoLastFinish;  // finishing position of the latest race
  std::int32_t lastMargin = 0;  // its margin in tenths of a second, negative for a win
};

// The figures of every nominee, in the order given. Reads the nominees'
// race indexes and past races from the store; a missing index or record
// leaves the nominee ranked by what is known. Pumps the busy window once a
// nominee.
// A nominee's race index that is damaged or cannot be read, or one of its
// races walked that a damaged day file touches, is noted in faults, and the
// nominee ranked as one without an index.
std::vector<NomineeRank> RankNomineeFigures(const NomineeRace& race, const std::vector<NomineeInput>& nominees,
                                            StoreFaults& faults);

// Indexes into ranks by descending sort key, then ascending last finish,
// then ascending margin; equal nominees keep their order.
std::vector<std::int32_t> PrizeOrder(const std::vector<NomineeRank>& ranks);

// Indexes into names by the names' Shift-JIS bytes ascending, ヴ sorting
// with ウ; equal names keep their order.
std::vector<std::int32_t> NameOrder(const std::vector<std::string>& names);

// The key by which names are put in kana order: a "ウ" before every "ヴ".
std::string KanaSortKey(std::string_view name);

// The ranking of the open special-registration race, by nominee number
// (1..EntryCount), and its two orders as nominee numbers; kept until the
// next ranking.
inline NomineeArray<NomineeRank> TokuRanking{};
inline std::vector<std::int32_t> TokuPrizeOrder;
inline std::vector<std::int32_t> TokuNameOrder;

// Ranks the nominees of the open card (EntryCount, TokuKettouArr,
// TokuNameArr, TokuFutanPt, the race header) into TokuRanking and the two
// orders. Horse records come from CardUMText; one read from the store is
// appended there. What it met of damaged store files is returned for the
// window to tell.
StoreFaults RankOpenCardNominees();

void ResetNomineeRanking();

}  // namespace tavrin
