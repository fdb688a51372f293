/*
 * Plays out the WIN5 pool Sunday by Sunday and writes it as WF records. Win5Days picks the legs,
 * thins the sold tickets leg by leg through Survivors, and settles the payout; the carry-over
 * links one Sunday to the next, so the days have to be worked in date order. MakeWF then shows a
 * finished Win5 as it stood after a given number of legs.
 */
#include "tools/feed/win5.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "store/record_builder.h"
#include "tools/feed/calendar.h"

namespace tavrin::feed {

namespace {

constexpr std::int64_t kMaxPay = 600000000;  // yen per ticket
constexpr double kReturnRate = 0.7;
// The public leans to the favourites: a winner's share of the tickets
// alive is its win share to this power.
constexpr double kLean = 1.25;

// Tickets that pick the leg's winner, of alive, with the public's chance
// share: around alive * share, a few or none when that is small.
std::int64_t Survivors(std::int64_t alive, double share, Rng& rng) {
  const double expected = static_cast<double>(alive) * share;
  std::int64_t n = 0;
  if (expected < 500) {
    // Draws a Poisson count by multiplying uniforms until the product falls to exp(-expected). The
    // bound of 500 keeps that limit well above double underflow and the loop short; larger means
    // use the normal approximation. With no ticket alive the limit is 1 and the count stays 0.
    const double limit = std::exp(-expected);
    for (double p = rng.Uniform(); p > limit; p *= rng.Uniform()) ++n;
  } else {
    n = std::llround(expected + std::sqrt(expected) * rng.Normal());
  }
  return std::clamp<std::int64_t>(n, 0, alive);
}

// Gives the first runner with finish 1, so a dead heat counts only one horse, and null when the
// race has no result.
const Runner* Winner(const Race& race) {
  for (const Runner& rn : race.runners) {
    if (rn.finish == 1) return &rn;
  }
  return nullptr;
}

}  // namespace

std::vector<Win5> Win5Days(const World& w) {
  std::map<int, std::vector<const Race*>> sundays;
  for (const Race& race : w.races) {
    if (Weekday(race.day) == 0 && race.raceNum >= 9 && race.raceNum <= 11) sundays[race.day].push_back(&race);
  }
  std::vector<Win5> out;
  std::int64_t carry = 0;
  for (auto& [day, races] : sundays) {
    if (races.size() < 5) continue;
    std::stable_sort(races.begin(), races.end(), [](const Race* a, const Race* b) { return a->postTime < b->postTime; });
    Win5 v;
    v.day = day;
    // The size check above guarantees five races here; after the sort these are the latest, still
    // in post-time order.
    std::copy(races.end() - 5, races.end(), v.legs.begin());
    bool run = true;
    for (const Race* leg : v.legs) run = run && Winner(*leg);
    // Skipping a day without all five winners keeps Winner non-null in the loop below. The carry
    // is left untouched and passes to the next Sunday that is settled.
    if (!run) continue;
    // A generator for each day keeps one Sunday's draws independent of how many numbers another
    // Sunday used.
    Rng rng(w.options.seed * 0x9E3779B97F4A7C15ULL ^ static_cast<std::uint64_t>(day));
    v.sold = 4000000 + static_cast<std::int64_t>(5000000 * rng.Uniform());
    std::int64_t alive = v.sold;
    for (int n = 0; n < 5; ++n) {
      const Runner* win = Winner(*v.legs[n]);
      v.winners[n] = win->umaban;
      // At kLean 1.25 a winner with share 0.5 keeps about 42% of the tickets, one with 0.05 about
      // 2.4%.
      alive = Survivors(alive, std::pow(win->winShare, kLean), rng);
      v.alive[n] = alive;
    }
    v.carriedIn = carry;
    const std::int64_t pool = static_cast<std::int64_t>(v.sold * 100 * kReturnRate) + carry;
    if (alive == 0) {
      v.carriedOut = pool;
    } else {
      // Rounded down to 10 yen: a pool of 350,000,000 over 300 tickets pays 1,166,660. Only at the
      // cap is the rest carried: 700,000,000 with one ticket pays 600,000,000 and carries
      // 100,000,000.
      v.pay = std::min(pool / alive / 10 * 10, kMaxPay);
      v.carriedOut = v.pay == kMaxPay ? pool - kMaxPay * alive : 0;
    }
    carry = v.carriedOut;
    out.push_back(v);
  }
  return out;
}

std::string MakeWF(const Win5& v, char kind, int legsRun, int made) {
  RecordBuilder b("WF", kind);
  b.Set(Head::MakeDate, DateText(made));
  b.Set(WF::KaisaiDate, DateText(v.day));
  for (int n = 1; n <= 5; ++n) {
    // All five legs are read whatever legsRun is, so none of the pointers may be null.
    const Race& leg = *v.legs[n - 1];
    b.Set(WF::RaceJyoCD.At(n), leg.jyo).Set(WF::RaceKaiji.At(n), leg.kaiji);
    b.Set(WF::RaceNichiji.At(n), leg.nichiji).Set(WF::RaceNum.At(n), leg.raceNum);
  }
  if (kind != '1') b.Set(WF::HatsubaiHyo, v.sold);
  for (int n = 1; n <= legsRun; ++n) b.Set(WF::YukoHyo.At(n), v.alive[n - 1]);
  b.Set(WF::COShoki, v.carriedIn);
  // This has to come before the five-leg branch, which sets row 1 again.
  for (int i = 1; i <= WF::PayKumiban.count; ++i) {
    b.Set(WF::PayKumiban.At(i), "").Set(WF::PayPay.At(i), "").Set(WF::PayTekichuHyo.At(i), "");
  }
  if (legsRun == 5) {
    const bool none = v.alive[4] == 0;
    b.Set(WF::TekichunashiFlag, none ? 1 : 0);
    b.Set(WF::COZanDaka, v.carriedOut);
    std::string numbers;
    // Two digits for each horse number: winners 3, 12, 7, 10 and 1 give "0312071001".
    for (int n : v.winners) numbers += std::string(1, static_cast<char>('0' + n / 10)) + static_cast<char>('0' + n % 10);
    b.Set(WF::PayKumiban.At(1), numbers).Set(WF::PayPay.At(1), v.pay).Set(WF::PayTekichuHyo.At(1), v.alive[4]);
  }
  return b.Build();
}

}  // namespace tavrin::feed
