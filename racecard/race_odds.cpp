#include "racecard/race_odds.h"

#include <algorithm>
#include <cstdio>
#include <climits>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/dates.h"
#include "core/text_routines.h"
#include "racecard/odds_indexes.h"
#include "racecard/odds_records.h"
#include "sys/text.h"

namespace tavrin {

namespace {

constexpr std::int32_t kNoOddsValue = 100000;
constexpr int kGouseiUnits = 100;

// Raw odds in tenths of a combination; 0 when empty or not all digits.
std::int64_t RawValue(std::string_view raw) {
  if (raw.empty()) return 0;
  std::int64_t value = 0;
  for (const char c : raw) {
    if (c < '0' || c > '9' || value > (INT64_MAX - 9) / 10) return 0;
    value = value * 10 + (c - '0');
  }
  return value;
}

// The multiples k*v (k >= 0) of the values at or below t, counted; 0 below 0.
std::int64_t MultiplesUpTo(const std::int64_t* values, int count, std::int64_t t) {
  if (t < 0) return 0;
  std::int64_t multiples = 0;
  for (int i = 0; i < count; ++i) multiples += t / values[i] + 1;
  return multiples;
}

// The lowest payout after units are handed out one at a time, each to the
// partner whose payout is lowest so far (a partner's payout is its value times
// the units it holds). Handing out that way takes the multiples k*v (k >= 0) of
// the partners' values in rising order, so the lowest payout at the end is the
// next multiple: the (units+1)-th smallest. It is found by counting the
// multiples below an estimate and taking the few above it in order, instead of
// handing out every unit. 0 when a partner's value is 0 (it would take every
// unit and pay nothing).
std::int64_t LowestPayout(const std::int64_t* values, int count, int units) {
  if (count == 0) return 0;
  double perPayout = 0;  // multiples per unit of payout, summed over the partners
  for (int i = 0; i < count; ++i) {
    if (values[i] <= 0) return 0;
    perPayout += 1.0 / static_cast<double>(values[i]);
  }
  const std::int64_t wanted = units + 1;
  // At or below t lie more than t*perPayout multiples and at most count more:
  // the answer is at least (wanted - count) / perPayout. The estimate is
  // lowered until the count says so, whatever the rounding.
  std::int64_t from = std::max<std::int64_t>(0, static_cast<std::int64_t>((wanted - count) / perPayout));
  while (from > 0 && MultiplesUpTo(values, count, from - 1) >= wanted) from /= 2;
  std::int64_t taken = MultiplesUpTo(values, count, from - 1);
  std::int64_t next[kMaxCardRows];
  for (int i = 0; i < count; ++i) next[i] = (from + values[i] - 1) / values[i] * values[i];
  for (;;) {
    int lowest = 0;
    for (int i = 1; i < count; ++i) {
      if (next[i] < next[lowest]) lowest = i;
    }
    if (++taken == wanted) return next[lowest];
    next[lowest] += values[lowest];
  }
}

// The synthetic odds of runner r in tenths, rounded half up: 100 units
// spread over the unscratched partners so that the lowest payout is as high
// as it can be. rawOf(i) is the raw odds of the combination of r with i.
// 0 when r has no unscratched partner.
template <typename RawOf>
std::int64_t GouseiTenths(std::int32_t r, const RawOf& rawOf) {
  std::int64_t values[kMaxCardRows];
  int count = 0;
  const std::int32_t runners = std::min<std::int32_t>(OddsRunners(), kMaxCardRows);
  for (std::int32_t i = 1; i <= runners; ++i) {
    if (i != r && IjouArr[i] == 0) values[count++] = RawValue(rawOf(i)) * 10;
  }
  return (LowestPayout(values, count, kGouseiUnits) + 500) / 1000;
}

// Four characters: " 0.4", " 4.5", "12.3", " 123"; "999-" from 1000.0 on.
std::string GouseiText(std::int64_t n) {
  if (n >= 10000) return "999-";
  char text[16];
  if (n >= 1000) {
    std::snprintf(text, sizeof text, " %03d", static_cast<int>(n / 10));
  } else {
    std::snprintf(text, sizeof text, "%2d.%d", static_cast<int>(n / 10), static_cast<int>(n % 10));
  }
  return text;
}

// Three characters of a doubled wide figure: "0.4", "4.5", " 12", "100";
// "99-" from 100.0 on.
std::string GouseiWideBound(std::int64_t e) {
  if (e >= 1000) return "99-";
  char text[16];
  if (e >= 100) {
    std::snprintf(text, sizeof text, "%3d", static_cast<int>(e / 10 + (e % 10 >= 5 ? 1 : 0)));
  } else {
    std::snprintf(text, sizeof text, "%d.%d", static_cast<int>(e / 10), static_cast<int>(e % 10));
  }
  return text;
}

}  // namespace

void RankPopularity(const RowArray<std::string>& raw, const RowArray<std::string>& disp,
                    RowArray<std::string>& ranks) {
  const std::int32_t runners = OddsRunners();
  RowArray<std::int32_t> values{};
  for (std::int32_t n = 1; n <= runners; ++n) {
    const std::int32_t value = ValInt(raw[n]);
    values[n] = disp[n] == "----" || disp[n] == " 0.0" || value <= 0 ? kNoOddsValue : value;
  }
  RowArray<std::int32_t> sorted = values;
  std::sort(sorted.begin() + 1, sorted.begin() + 1 + runners);
  for (std::int32_t p = runners; p >= 1; --p) {
    for (std::int32_t n = 1; n <= runners; ++n) {
      if (values[n] != sorted[p]) continue;
      if (sorted[p] == kNoOddsValue) {
        ranks[n] = "--";
      } else {
        ranks[n] = ZenkakuBelow10(p);
      }
    }
  }
}

std::string GouseiUmatanOdds(std::int32_t r, const ComboArray<kUmatanCount>& umatan) {
  return GouseiText(
      GouseiTenths(r, [&](std::int32_t i) -> const std::string& { return umatan[UmatanIndex(r, i)]; }));
}

std::string GouseiUmarenOdds(std::int32_t r, const ComboArray<kUmarenCount>& umaren) {
  return GouseiText(GouseiTenths(r, [&](std::int32_t i) -> const std::string& {
    return umaren[UmarenIndex(std::min(r, i), std::max(r, i))];
  }));
}

std::string GouseiWideOdds(std::int32_t r, const ComboArray<kUmarenCount>& low,
                           const ComboArray<kUmarenCount>& high) {
  const auto bound = [r](const ComboArray<kUmarenCount>& odds) {
    return GouseiWideBound(2 * GouseiTenths(r, [&](std::int32_t i) -> const std::string& {
                             return odds[UmarenIndex(std::min(r, i), std::max(r, i))];
                           }));
  };
  return bound(low) + "～" + bound(high);
}

std::string MakeOddsTimeCode(const std::string& raceDate, const std::string& announce, char dataKind) {
  const std::string mmdd = announce.substr(0, 4);
  const bool sameDay = mmdd == raceDate.substr(4, 4) || dataKind == '3' || dataKind == '4' || dataKind == '5';
  const std::string before = DateMinusDays(raceDate, 1);
  const char day = sameDay ? '0' : before.size() == 8 && mmdd == before.substr(4, 4) ? '1' : '2';
  return std::string(1, day) + announce.substr(4, 4) + dataKind;
}

}  // namespace tavrin
