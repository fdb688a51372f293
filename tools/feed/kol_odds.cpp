#include "tools/feed/kol_odds.h"

#include <array>

#include "store/kol_odds.h"
#include "tools/feed/kol_record.h"
#include "tools/feed/odds.h"

namespace tavrin::feed {

namespace {

// How far the market has sold when the day before's odds are taken.
constexpr double kDayBeforeProgress = 0.1;
constexpr int kDayBeforeTime = 1700;

// Odds in tenths, "-" without odds, "*" above cap.
void PutOdds(KolRecord& r, Field f, int odds, int cap) {
  if (odds <= 0) {
    r.Mark(f, '-');
  } else if (odds > cap) {
    r.Mark(f, '*');
  } else {
    r.Number(f, odds);
  }
}

// Each combination of type whose numbers are all runners of race, with
// its odds field.
template <typename Put>
void ForRunnerCombos(const Race& race, BetType type, Put put) {
  const int runners = static_cast<int>(race.runners.size());
  for (int k = 0; k < ComboCount(type); ++k) {
    const std::array<int, 3> n = ComboNumbers(type, k);
    if (n[0] <= runners && n[1] <= runners && n[2] <= runners) put(k);
  }
}

// The record of win, bracket-quinella and quinella odds.
std::string MakeJ31(const Race& race, const Market& m) {
  KolRecord r = KolRaceRecord(race, KolJ31::kLength);
  r.Text(KolJ31::ZenjitsuFlag3, "1").Number(KolJ31::ZenjitsuTime3, kDayBeforeTime);
  r.Number(KolJ31::Tosu3, static_cast<int>(race.runners.size()));
  for (const Runner& rn : race.runners) {
    PutOdds(r, KolJ31::TanOdds.At(rn.umaban), m.Odds(kTansyo, rn.umaban - 1), 500);
  }
  // Brackets are sold from 9 starters on, a pair in one bracket only when
  // the bracket holds two runners.
  std::array<int, 9> inBracket{};
  for (const Runner& rn : race.runners) ++inBracket[rn.waku];
  for (int k = 0; k < ComboCount(kWakuren); ++k) {
    const std::array<int, 3> w = ComboNumbers(kWakuren, k);
    const bool sold = race.Starters() >= 9 && inBracket[w[0]] > 0 && inBracket[w[1]] > 0 &&
                      (w[0] != w[1] || inBracket[w[0]] >= 2);
    const Field f = KolJ31::WakurenOdds.At(k + 1);
    if (sold) {
      PutOdds(r, f, m.Odds(kWakuren, k), 1000);
    } else {
      r.Mark(f, '/');
    }
  }
  ForRunnerCombos(race, kUmaren, [&](int k) { PutOdds(r, KolJ31::UmarenOdds.At(k + 1), m.Odds(kUmaren, k), 10000); });
  return r.Bytes();
}

// The record of exacta and trio odds.
std::string MakeJ32(const Race& race, const Market& m) {
  KolRecord r = KolRaceRecord(race, KolJ32::kLength);
  ForRunnerCombos(race, kUmatan, [&](int k) { PutOdds(r, KolJ32::UmatanOdds.At(k + 1), m.Odds(kUmatan, k), 10000); });
  ForRunnerCombos(race, kSanrenpuku,
                  [&](int k) { PutOdds(r, KolJ32::SanrenpukuOdds.At(k + 1), m.Odds(kSanrenpuku, k), 10000); });
  return r.Bytes();
}

}  // namespace

KolOddsRecords MakeKolOdds(const Race& race) {
  const Market m(race, kDayBeforeProgress);
  return {MakeJ31(race, m), MakeJ32(race, m)};
}

}  // namespace tavrin::feed
