/*
 * Works out a jockey's win rate, top-three rate and affiliation from the record the card's file
 * cache finds for the loaded race day. Rates are in tenths of a percent, and -1 means there is
 * none.
 */
#include "racecard/jockey_stats.h"

#include "core/text_routines.h"
#include "racecard/day_file_cache.h"
#include "racecard/race_card_state.h"
#include "store/layouts_master.h"
#include "store/record.h"

namespace tavrin {
namespace {

constexpr int kMinRides = 30;  // fewer rides give no rates
// A jockey's flat placing counts of this year and last year: six 6-digit
// counts each (1st, 2nd, 3rd, 4th, 5th, others).
constexpr RepeatedField2 kFlatCounts{KS::ChakuKaisuHeichi.pos, 6, 2, KS::ChakuKaisuHeichi.stride, 6, 6,
                                     FieldKind::kDigits};

}  // namespace

void GetKishuStats(const std::string& jockeyCode, std::int32_t& winRate, std::int32_t& topThreeRate,
                   std::string& affiliation, StoreFaults& faults) {
  // Set first, so that a blank code or a missing record leaves no rates and an empty affiliation.
  winRate = -1;
  topThreeRate = -1;
  affiliation.clear();
  if (IsBlankText(jockeyCode)) return;
  const std::string rec = CachedKSRecord(RaceHiduke, jockeyCode, faults);
  if (rec.empty()) return;

  std::int64_t wins = 0, topThree = 0, rides = 0;
  for (int year = 1; year <= 2; ++year) {
    for (int place = 1; place <= 6; ++place) {
      const std::int32_t n = FieldInt(rec, kFlatCounts.At(year, place));
      if (place == 1) wins += n;
      if (place <= 3) topThree += n;
      rides += n;
    }
  }
  if (rides >= kMinRides) {
    // Rounds half up in integers: 5 wins in 40 rides give (10000 + 40) / 80 = 125, which is 12.5%.
    winRate = static_cast<std::int32_t>((wins * 2000 + rides) / (2 * rides));
    topThreeRate = static_cast<std::int32_t>((topThree * 2000 + rides) / (2 * rides));
  }
  // Filled in even when too few rides left the rates at -1.
  const std::string_view tozai = FieldText(rec, KS::TozaiCD);
  if (tozai == "1")
    affiliation = "美浦";
  else if (tozai == "2")
    affiliation = "栗東";
  else if (tozai == "3")
    affiliation = "地方";
  else if (tozai == "4")
    affiliation = "外国";
  else
    affiliation = "不明";
}

}  // namespace tavrin
