/*
 * Collects the odds of the open race in the shared odds state. Old figures are reset first, then
 * the O1 to O6 records of the day are read. The KOL odds step in when no final win odds were
 * found. The synthetic odds, popularity ranks and snapshots come last because they follow from
 * what was loaded before.
 */
#include "racecard/race_card_services.h"

#include <optional>
#include <string>
#include <string_view>

#include "core/folders.h"
#include "racecard/day_file_cache.h"
#include "racecard/odds_indexes.h"
#include "racecard/odds_kol.h"
#include "racecard/odds_records.h"
#include "racecard/odds_state.h"
#include "racecard/odds_time_series.h"
#include "racecard/race_day_state.h"
#include "racecard/race_odds.h"
#include "store/layouts_odds.h"
#include "store/record.h"
#include "store/store_layout.h"
#include "sys/fs.h"

namespace tavrin {
namespace {

std::string DayFile(std::string_view type) { return DayKindFilePath(JraDataDir, type, RaceHiduke); }

// The open race's record in the day file of type, found by its race key
// (through the card's files, as FindOddsRecord would find it).
std::optional<std::string> RaceRecord(std::string_view type, int length, StoreFaults& faults) {
  return CachedRaceDayRecord(DayFile(type), length, OpenRaceKey, faults);
}

}  // namespace

void LoadRaceOdds(std::int32_t, StoreFaults& faults) {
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

  // These cards end with the reset figures: no KOL odds, synthetic odds or snapshots are loaded
  // for them either.
  if (CardKind == kCardExpected || MokuyouCard) return;

  // The O1 file decides for the whole group: without it O2 to O6 are not looked at. With it, each
  // record is read on its own, so one that is absent does not hold back the others.
  if (sys::FileExists(DayFile("O1"))) {
    if (const std::optional<std::string> rec = RaceRecord("O1", O1::kLength, faults)) {
      OddsKubun = std::string(1, DataKind(*rec));
      ReadWinPlaceOdds(*rec, {TanOddsArr, TanOddsDispArr, FukuLowArr, FukuHighArr, FukuDispArr, WakurenArr, HyouTan,
                              HyouFuku, HyouWakuren});
      // An empty entry for runner 1 leaves OddsSource 0, the time code empty and OddsKakutei
      // false, which leads to the KOL odds below.
      if (!TanOddsArr[1].empty()) {
        OddsTimeCode = MakeOddsTimeCode(RaceHiduke, std::string(FieldText(*rec, O1::HappyoTime)), DataKind(*rec));
        OddsSource = 1;
        // One runner with something other than "****" is enough; if all hold "****" the flag stays
        // false although OddsSource is already 1.
        for (std::int32_t n = 1; n <= runners; ++n) OddsKakutei = OddsKakutei || TanOddsArr[n] != "****";
      }
    }
    if (const std::optional<std::string> rec = RaceRecord("O2", O2::kLength, faults)) {
      ReadQuinellaOdds(*rec, UmarenArr, HyouUmaren);
    }
    if (const std::optional<std::string> rec = RaceRecord("O3", O3::kLength, faults)) {
      HyouWide = VoteCount(FieldText(*rec, O3::TotalHyosuWide));
      // Wide bets use the same pair indexes as the quinella, and k is the position both in the
      // record and in the arrays.
      for (const std::int32_t k : UmarenIndexes(runners)) {
        WideLowArr[k] = FieldText(*rec, O3::WideOddsLow.At(k));
        WideHighArr[k] = FieldText(*rec, O3::WideOddsHigh.At(k));
      }
    }
    if (const std::optional<std::string> rec = RaceRecord("O4", O4::kLength, faults)) {
      HyouUmatan = VoteCount(FieldText(*rec, O4::TotalHyosuUmatan));
      for (const std::int32_t k : UmatanIndexes(runners)) UmatanArr[k] = FieldText(*rec, O4::UmatanOdds.At(k));
    }
    if (const std::optional<std::string> rec = RaceRecord("O5", O5::kLength, faults)) {
      HyouSanrenpuku = VoteCount(FieldText(*rec, O5::TotalHyosuSanrenpuku));
      for (const std::int32_t k : SanrenpukuIndexes(runners)) SanrenpukuArr[k] = FieldText(*rec, O5::SanrenOdds.At(k));
    }
    if (const std::optional<std::string> rec = RaceRecord("O6", O6::kLength, faults)) {
      HyouSanrentan = VoteCount(FieldText(*rec, O6::TotalHyosuSanrentan));
      for (const std::int32_t k : SanrentanIndexes(runners)) SanrentanArr[k] = FieldText(*rec, O6::SanrentanOdds.At(k));
    }
    // Must follow all six reads, since each of them sets its own vote counts.
    HyouTotal = HyouTan + HyouFuku + HyouWakuren + HyouUmaren + HyouWide + HyouUmatan + HyouSanrenpuku + HyouSanrentan;
  }

  if (!OddsKakutei) LoadKOLOdds();

  // Runs after both sources, so the synthetic odds are worked out from whichever filled the
  // tables.
  for (std::int32_t r = 1; r <= runners; ++r) {
    GouseiUmatanArr[r] = GouseiUmatanOdds(r, UmatanArr);
    GouseiUmarenArr[r] = GouseiUmarenOdds(r, UmarenArr);
    GouseiWideArr[r] = GouseiWideOdds(r, WideLowArr, WideHighArr);
  }

  // Without final win odds the ranks in NinkiArr are not recalculated here.
  if (OddsKakutei) RankPopularity(TanOddsArr, TanOddsDispArr, NinkiArr);

  LoadSnapshotOdds(faults);
}

}  // namespace tavrin
