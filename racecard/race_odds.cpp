#include "racecard/race_odds.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "core/dates.h"
#include "core/folders.h"
#include "core/text_routines.h"
#include "racecard/day_file_cache.h"
#include "racecard/odds_indexes.h"
#include "racecard/odds_kol.h"
#include "racecard/odds_records.h"
#include "racecard/odds_time_series.h"
#include "racecard/race_card_services.h"
#include "racecard/race_day_state.h"
#include "store/layouts_odds.h"
#include "store/record.h"
#include "store/store_layout.h"
#include "sys/fs.h"
#include "sys/text.h"

namespace tavrin {

namespace {

constexpr std::int32_t kNoOddsValue = 100000;
constexpr int kGouseiUnits = 100;

// Raw odds in tenths of a combination; 0 when empty or not all digits.
std::int64_t RawValue(const std::string& raw) {
  return sys::IsAllDigits(raw) ? std::stoll(raw) : 0;
}

// The synthetic odds of runner r in tenths, rounded half up: 100 units
// spread over the unscratched partners so that the lowest payout is as high
// as it can be. rawOf(i) is the raw odds of the combination of r with i.
// 0 when r has no unscratched partner.
std::int64_t GouseiTenths(std::int32_t r, const std::function<const std::string&(std::int32_t)>& rawOf) {
  std::vector<std::int64_t> values;
  for (std::int32_t i = 1; i <= OddsRunners(); ++i) {
    if (i != r && IjouArr[i] == 0) values.push_back(RawValue(rawOf(i)) * 10);
  }
  if (values.empty()) return 0;
  std::vector<std::int64_t> payouts(values.size(), 0);
  for (int unit = 0; unit < kGouseiUnits; ++unit) {
    const auto lowest = std::min_element(payouts.begin(), payouts.end());
    *lowest += values[static_cast<std::size_t>(lowest - payouts.begin())];
  }
  const std::int64_t lowest = *std::min_element(payouts.begin(), payouts.end());
  return (lowest + 500) / 1000;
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

std::string DayFile(std::string_view type) { return DayFilePath(JraDataDir, type, RaceHiduke, RaceJyoCD); }

// The open race's record in the day file of type, found by its race key
// (through the card's files, as FindOddsRecord would find it).
std::optional<std::string> RaceRecord(std::string_view type, int length) {
  return CachedRaceDayRecord(DayFile(type), length, OpenRaceKey);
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

void LoadRaceOdds(std::int32_t) {
  const std::int32_t runners = OddsRunners();
  // Reset the figures; the win odds keep the runner records' values.
  for (std::int32_t n = 1; n <= runners; ++n) {
    FukuLowArr[n].clear();
    FukuHighArr[n].clear();
    FukuDispArr[n].clear();
    GouseiUmatanArr[n].clear();
    GouseiUmarenArr[n].clear();
    GouseiWideArr[n].clear();
  }
  ClearComboOdds();
  OddsKakutei = false;
  OddsSource = 0;
  OddsTimeCode.clear();
  KakoOddsMode = false;
  KakoOddsTime.clear();
  OddsKubun = "0";

  if (CardKind == kCardExpected || MokuyouCard) return;

  if (sys::FileExists(DayFile("O1"))) {
    if (const std::optional<std::string> rec = RaceRecord("O1", O1::kLength)) {
      OddsKubun = std::string(1, DataKind(*rec));
      ReadWinPlaceOdds(*rec, {TanOddsArr, TanOddsDispArr, FukuLowArr, FukuHighArr, FukuDispArr, WakurenArr, HyouTan,
                              HyouFuku, HyouWakuren});
      if (!TanOddsArr[1].empty()) {
        OddsTimeCode = MakeOddsTimeCode(RaceHiduke, std::string(FieldText(*rec, O1::HappyoTime)), DataKind(*rec));
        OddsSource = 1;
        for (std::int32_t n = 1; n <= runners; ++n) OddsKakutei = OddsKakutei || TanOddsArr[n] != "****";
      }
    }
    if (const std::optional<std::string> rec = RaceRecord("O2", O2::kLength)) {
      ReadQuinellaOdds(*rec, UmarenArr, HyouUmaren);
    }
    if (const std::optional<std::string> rec = RaceRecord("O3", O3::kLength)) {
      HyouWide = VoteCount(FieldText(*rec, O3::TotalHyosuWide));
      for (const std::int32_t k : UmarenIndexes(runners)) {
        WideLowArr[k] = FieldText(*rec, O3::WideOddsLow.At(k));
        WideHighArr[k] = FieldText(*rec, O3::WideOddsHigh.At(k));
      }
    }
    if (const std::optional<std::string> rec = RaceRecord("O4", O4::kLength)) {
      HyouUmatan = VoteCount(FieldText(*rec, O4::TotalHyosuUmatan));
      for (const std::int32_t k : UmatanIndexes(runners)) UmatanArr[k] = FieldText(*rec, O4::UmatanOdds.At(k));
    }
    if (const std::optional<std::string> rec = RaceRecord("O5", O5::kLength)) {
      HyouSanrenpuku = VoteCount(FieldText(*rec, O5::TotalHyosuSanrenpuku));
      for (const std::int32_t k : SanrenpukuIndexes(runners)) SanrenpukuArr[k] = FieldText(*rec, O5::SanrenOdds.At(k));
    }
    if (const std::optional<std::string> rec = RaceRecord("O6", O6::kLength)) {
      HyouSanrentan = VoteCount(FieldText(*rec, O6::TotalHyosuSanrentan));
      for (const std::int32_t k : SanrentanIndexes(runners)) SanrentanArr[k] = FieldText(*rec, O6::SanrentanOdds.At(k));
    }
    HyouTotal = HyouTan + HyouFuku + HyouWakuren + HyouUmaren + HyouWide + HyouUmatan + HyouSanrenpuku + HyouSanrentan;
  }

  if (!OddsKakutei) LoadKOLOdds();

  for (std::int32_t r = 1; r <= runners; ++r) {
    GouseiUmatanArr[r] = GouseiUmatanOdds(r, UmatanArr);
    GouseiUmarenArr[r] = GouseiUmarenOdds(r, UmarenArr);
    GouseiWideArr[r] = GouseiWideOdds(r, WideLowArr, WideHighArr);
  }

  if (OddsKakutei) RankPopularity(TanOddsArr, TanOddsDispArr, NinkiArr);

  LoadSnapshotOdds();
}

}  // namespace tavrin
