#include "prediction/index_table.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/text_routines.h"
#include "prediction/index_state.h"
#include "prediction/index_table_state.h"
#include "prediction/plain_ranks.h"
#include "prediction/prediction_state.h"
#include "prediction/standard_time_cache.h"
#include "prediction/standard_times.h"
#include "racecard/corrected_time.h"
#include "racecard/race_card_state.h"

namespace tavrin {

namespace {

constexpr std::int32_t kNoClosing = 500;  // closing figure and index without evidence
constexpr std::int32_t kMinFigure = 10;
constexpr std::int32_t kMaxFigure = 990;
constexpr char kGradeA[] = "Ａ";

std::int32_t CardRows() { return std::clamp(RunnerCount, 0, kMaxCardRows); }

// Past race j of row i exists and is not left out.
bool Counted(std::int32_t i, std::int32_t j) { return !GosouKeibajou[i][j].empty() && !RunDisregarded(i, j); }

bool SameSurface(std::int32_t i, std::int32_t j) { return GosouShibaDa[i][j] == RaceShibaDa; }

bool InWideWindow(std::int32_t i, std::int32_t j) {
  return GosouKyori[i][j] >= KyoriWindowLow2 && GosouKyori[i][j] <= KyoriWindowHigh2;
}

bool InPlainWindow(std::int32_t i, std::int32_t j) {
  return GosouKyori[i][j] >= KyoriWindowLow && GosouKyori[i][j] <= KyoriWindowHigh;
}

// A finish of 10th or worse, or 6th to 9th after a better fourth corner.
bool PoorRun(std::int32_t i, std::int32_t j) {
  const std::int32_t finish = ValInt(GosouChakujun[i][j]);
  if (finish >= 10) return true;
  if (finish < 6) return false;
  return CornerPosition(GosouCorner[i][j], 4) < finish;
}

// The best figure of a row's eligible past races and the race that stands
// for it: a figure counts only when strictly larger than the best so far;
// with tie figures given, an equal figure moves the race to the later race
// whose tie figure is larger. firstRace is where the best was first met.
struct Best {
  std::int32_t value = 0;
  std::int32_t race = 0;
  std::int32_t firstRace = 0;
};

template <class Eligible>
Best FindBest(std::int32_t i, const GosouTable<std::int32_t>& figures, Eligible eligible,
              const GosouTable<std::int32_t>* ties = nullptr) {
  Best best;
  for (std::int32_t j = 1; j <= kGosouRuns; ++j) {
    if (!eligible(j)) continue;
    const std::int32_t figure = figures[i][j];
    if (figure > best.value) {
      best = {figure, j, j};
    } else if (ties != nullptr && best.race > 0 && figure == best.value &&
               (*ties)[i][j] > (*ties)[i][best.race]) {
      best.race = j;
    }
  }
  return best;
}

// The second figure: the largest eligible figure of the races other than
// exclude; a candidate replaces the second when it is larger or when the
// second still holds none.
template <class Eligible>
std::int32_t FindSecond(std::int32_t i, const GosouTable<std::int32_t>& figures, Eligible eligible,
                        std::int32_t exclude, std::int32_t none) {
  std::int32_t second = 0;
  for (std::int32_t j = 1; j <= kGosouRuns; ++j) {
    if (j == exclude || !eligible(j)) continue;
    if (figures[i][j] > second || second == none) second = figures[i][j];
  }
  return second;
}

// Trunc((a + b) / 2 + 0.5) for figures of 0 or more.
std::int32_t RoundedMean(std::int32_t a, std::int32_t b) { return (a + b + 1) / 2; }

// The best eligible figure of a row and its second.
struct TopTwo {
  Best best;
  std::int32_t second = 0;
};

// The best and second speed or leading figure of the eligible races; the
// best stands in for no second.
template <class Eligible>
TopTwo TopTwoFigures(std::int32_t i, const GosouTable<std::int32_t>& figures, Eligible eligible,
                     const GosouTable<std::int32_t>* ties = nullptr) {
  TopTwo top;
  top.best = FindBest(i, figures, eligible, ties);
  top.second = FindSecond(i, figures, eligible, top.best.firstRace, 0);
  if (top.second == 0) top.second = top.best.value;
  return top;
}

// The best and second closing figure of the eligible races: a race counts
// with a figure other than 500, for the second also a poor run once the best
// is above 500. No best reads as 500, no second as the best.
template <class Eligible>
TopTwo ClosingTopTwo(std::int32_t i, Eligible eligible, const GosouTable<std::int32_t>* ties = nullptr) {
  TopTwo top;
  top.best = FindBest(
      i, GosouSueShisu, [&](std::int32_t j) { return eligible(j) && GosouSueShisu[i][j] != kNoClosing; }, ties);
  top.second = FindSecond(
      i, GosouSueShisu,
      [&](std::int32_t j) {
        return eligible(j) && (GosouSueShisu[i][j] != kNoClosing || (top.best.value > kNoClosing && PoorRun(i, j)));
      },
      top.best.firstRace, kNoClosing);
  if (top.best.value == 0) top.best.value = kNoClosing;
  if (top.second == 0) top.second = top.best.value;
  return top;
}

// The closing index from its best and second figure: 500 without a best,
// and a mean of exactly 500 becomes 501.
std::int32_t ClosingIndex(std::int32_t best, std::int32_t second) {
  if (best == kNoClosing) return kNoClosing;
  const std::int32_t index = RoundedMean(best, second);
  return index == kNoClosing ? kNoClosing + 1 : index;
}

// Ranks of rows 1..n by values, with every scratched or excluded row listed
// as 0 and ranked n.
RowArray<std::uint8_t> IndexRanks(const RowArray<std::int32_t>& values, std::int32_t n) {
  RowArray<std::int32_t> listed = values;
  for (std::int32_t row = 1; row <= n; ++row) {
    if (IjouArr[row] != 0) listed[row] = 0;
  }
  RowArray<std::uint8_t> ranks = PlainRanks(listed, n);
  for (std::int32_t row = 1; row <= n; ++row) {
    if (IjouArr[row] != 0) ranks[row] = static_cast<std::uint8_t>(n);
  }
  return ranks;
}

using TieChain = std::vector<const RowArray<std::int32_t>*>;

// Row a goes before row b: larger on the first key of the chain that tells
// them apart.
bool ComesBefore(std::int32_t a, std::int32_t b, const TieChain& chain) {
  for (const RowArray<std::int32_t>* key : chain) {
    if ((*key)[a] != (*key)[b]) return (*key)[a] > (*key)[b];
  }
  return false;
}

// The rows 1..n in rank order: rank by rank, the rows of one rank sorted in
// JunbanWork by the tie chain, rows equal on every key in card order.
RowArray<std::uint8_t> RankOrder(const RowArray<std::uint8_t>& ranks, std::int32_t n, const TieChain& chain) {
  RowArray<std::uint8_t> order{};
  std::int32_t place = 1;
  std::int32_t last = 0;
  while (place <= n) {
    std::int32_t rank = 0;
    for (std::int32_t row = 1; row <= n; ++row) {
      if (ranks[row] > last && (rank == 0 || ranks[row] < rank)) rank = ranks[row];
    }
    if (rank == 0) break;
    std::int32_t count = 0;
    for (std::int32_t row = 1; row <= n; ++row) {
      if (ranks[row] == rank) JunbanWork[++count] = row;
    }
    for (std::int32_t end = count - 1; end >= 1; --end) {
      for (std::int32_t pos = 1; pos <= end; ++pos) {
        if (ComesBefore(JunbanWork[pos + 1], JunbanWork[pos], chain)) SwapOrderEntries(pos);
      }
    }
    for (std::int32_t k = 1; k <= count; ++k) order[place++] = static_cast<std::uint8_t>(JunbanWork[k]);
    last = rank;
  }
  return order;
}

// Of two races remembered for a closing and a speed value: the one that
// exists when only one does, otherwise the closing race when closingWins.
std::int32_t ChooseRace(std::int32_t closingRace, std::int32_t speedRace, bool closingWins) {
  if (closingRace > 0 && speedRace == 0) return closingRace;
  if (speedRace > 0 && closingRace == 0) return speedRace;
  return closingWins ? closingRace : speedRace;
}

}  // namespace

void ComputeRaceSpeedFigures(StoreFaults& faults) {
  GosouSPShisu = {};
  GosouSenkouShisu = {};
  // Runners that met in a race share its standard time: look it up once.
  std::map<std::string, std::int32_t> standards;
  // The table files the lookups write go to disk together.
  KijunTimeWrites writes;
  const std::int32_t n = CardRows();
  for (std::int32_t i = 1; i <= n; ++i) {
    for (std::int32_t j = 1; j <= kGosouRuns; ++j) {
      const std::int32_t last3f = ValInt(GosouAgari[i][j]);
      if (GosouKeibajou[i][j].empty() || last3f <= 0) continue;
      const std::string lookup =
          GosouRaceKey[i][j] + '\t' + GosouShibaDa[i][j] + '\t' + GosouTrackCD[i][j] + '\t' + GosouBaba[i][j];
      auto found = standards.find(lookup);
      if (found == standards.end()) {
        found = standards
                    .emplace(lookup, GetStandardTime(GosouRaceKey[i][j], GosouShibaDa[i][j], GosouTrackCD[i][j],
                                                     GosouBaba[i][j], faults))
                    .first;
      }
      const std::int32_t standard = found->second;
      if (standard <= 0) continue;
      // A run whose corrected time cannot be made has no speed figure.
      const std::int32_t corrected = GetCorrectedTime(GosouTime[i][j], last3f, GosouShibaDa[i][j], GosouKyori[i][j],
                                                      GosouZenhan[i][j], GosouKyakushitsu[i][j]);
      if (corrected > 0) GosouSPShisu[i][j] = std::clamp(standard - corrected + 500, kMinFigure, kMaxFigure);
      const std::int32_t earlyPace = ValInt(GosouZenhan[i][j]);
      if (earlyPace > 0) {
        GosouSenkouShisu[i][j] = std::clamp(standard - 3 * earlyPace + 500, kMinFigure, kMaxFigure);
      }
    }
  }
  AggregateIndices();
}

void AverageSouSueashi() {
  const std::int32_t n = CardRows();
  for (std::int32_t i = 1; i <= n; ++i) SouSueShisuArr[i] = ClosingIndex(SueAll1Arr[i], SueAll2Arr[i]);
}

void AverageSueashi() {
  const std::int32_t n = CardRows();
  for (std::int32_t i = 1; i <= n; ++i) SueShisuArr[i] = ClosingIndex(SueBest1Arr[i], SueBest2Arr[i]);
}

namespace {

// The past race that each row's best figures came from, for its reference race.
struct BestRaces {
  RowArray<std::int32_t> sueBest1{}, bestSP{}, sueAll1{}, souSP{}, sueA{}, spA{};
  RowArray<std::int32_t> souSPBest{};  // the best speed figure over all runs
};

// The closing figures: on the race's surface in the wide window, and over
// all runs; disregarded runs are left out of both.
void AggregateClosingFigures(std::int32_t n, BestRaces& races) {
  for (std::int32_t i = 1; i <= n; ++i) {
    const auto kept = [i](std::int32_t j) { return Counted(i, j); };
    const auto surfaceWide = [i](std::int32_t j) {
      return SameSurface(i, j) && InWideWindow(i, j) && Counted(i, j);
    };

    const TopTwo sueBest = ClosingTopTwo(i, surfaceWide, &GosouSPShisu);
    SueBest1Arr[i] = sueBest.best.value;
    SueBest2Arr[i] = sueBest.second;
    races.sueBest1[i] = sueBest.best.race;

    const TopTwo sueAll = ClosingTopTwo(i, kept);
    SueAll1Arr[i] = sueAll.best.value;
    SueAll2Arr[i] = sueAll.second;
    races.sueAll1[i] = sueAll.best.race;

    MaeSueShisuArr[i] = surfaceWide(1) ? GosouSueShisu[i][1] : kNoClosing;
  }
}

// The speed figures, the Ａ-graded values and the leading figures.
void AggregateSpeedFigures(std::int32_t n, BestRaces& races) {
  for (std::int32_t i = 1; i <= n; ++i) {
    const auto kept = [i](std::int32_t j) { return Counted(i, j); };

    // Speed figures on the race's surface in the wide window.
    const auto surfaceSpeed = [&](std::int32_t j) {
      return SameSurface(i, j) && InWideWindow(i, j) && GosouSPShisu[i][j] != 0 && kept(j);
    };
    const TopTwo sp = TopTwoFigures(i, GosouSPShisu, surfaceSpeed, &GosouSueShisu);
    SPShisuArr[i] = RoundedMean(sp.best.value, sp.second);
    BestSPShisuArr[i] = sp.best.value;
    SP2ShisuArr[i] = sp.second;
    races.bestSP[i] = sp.best.race;

    MaeSPShisuArr[i] = SameSurface(i, 1) && kept(1) ? GosouSPShisu[i][1] : 0;

    // Speed figures over all runs.
    const auto anySpeed = [&](std::int32_t j) { return GosouSPShisu[i][j] != 0 && kept(j); };
    const TopTwo souSP = TopTwoFigures(i, GosouSPShisu, anySpeed);
    SouSPShisuArr[i] = RoundedMean(souSP.best.value, souSP.second);
    races.souSPBest[i] = souSP.best.value;
    races.souSP[i] = souSP.best.race;

    // Ａ-graded runs in the plain window.
    const auto gradedA = [&](std::int32_t j) {
      return SameSurface(i, j) && InPlainWindow(i, j) && GosouRank[i][j] == kGradeA && kept(j);
    };
    const Best sueA = FindBest(
        i, GosouSueShisu, [&](std::int32_t j) { return gradedA(j) && GosouSueShisu[i][j] > kNoClosing; },
        &GosouSPShisu);
    SueAArr[i] = sueA.race > 0 ? sueA.value : kNoClosing;
    races.sueA[i] = sueA.race;
    const Best spA = FindBest(
        i, GosouSPShisu, [&](std::int32_t j) { return gradedA(j) && GosouSPShisu[i][j] > 0; }, &GosouSueShisu);
    SPAArr[i] = spA.value;
    races.spA[i] = spA.race;

    // Leading figures on the race's surface, then over all runs with the
    // disregarded ones too.
    const auto surfaceLeading = [&](std::int32_t j) {
      return SameSurface(i, j) && GosouSenkouShisu[i][j] != 0 && kept(j);
    };
    const TopTwo senkou = TopTwoFigures(i, GosouSenkouShisu, surfaceLeading);
    SenkouShisuArr[i] = RoundedMean(senkou.best.value, senkou.second);
    BestSenkouShisuArr[i] = senkou.best.value;

    const auto anyLeading = [&](std::int32_t j) { return GosouSenkouShisu[i][j] != 0; };
    const TopTwo souSenkou = TopTwoFigures(i, GosouSenkouShisu, anyLeading);
    SouSenkouShisuArr[i] = RoundedMean(souSenkou.best.value, souSenkou.second);
  }
}

// The plain ranks of the Ａ-graded closing and speed values among all rows,
// scratched ones included, that make the power index.
struct PowerRanks {
  RowArray<std::uint8_t> closing{}, speed{};
};

// Power (SokodikaraArr) from the ranks of the Ａ-graded values.
PowerRanks AggregatePower(std::int32_t n) {
  RowArray<std::int32_t> k1{}, k2{};
  for (std::int32_t i = 1; i <= n; ++i) {
    k1[i] = SueAArr[i] == kNoClosing ? SueShisuArr[i] : SueAArr[i];
    k2[i] = SPAArr[i] == 0 ? SPShisuArr[i] : SPAArr[i] * 10;
  }
  const PowerRanks ranks{PlainRanks(k1, n), PlainRanks(k2, n)};
  for (std::int32_t i = 1; i <= n; ++i) {
    if (SueAArr[i] == kNoClosing && SPAArr[i] == 0) {
      SokodikaraArr[i] = 500;
      continue;
    }
    const std::int32_t rank1 = SueAArr[i] == kNoClosing ? n : ranks.closing[i];
    const std::int32_t rank2 = SPAArr[i] == 0 ? n : ranks.speed[i];
    SokodikaraArr[i] = 500 + 2 * n + 1 - rank1 - rank2;
  }
  return ranks;
}

// The ranks of every index; the leading index's ranks are returned for its
// order.
RowArray<std::uint8_t> RankIndices(std::int32_t n) {
  SokodikaraJuniArr = IndexRanks(SokodikaraArr, n);
  SueJuniArr = IndexRanks(SueShisuArr, n);
  SPJuniArr = IndexRanks(SPShisuArr, n);
  BestSPJuniArr = IndexRanks(BestSPShisuArr, n);
  const RowArray<std::uint8_t> senkouRanks = IndexRanks(SenkouShisuArr, n);
  std::copy(senkouRanks.begin(), senkouRanks.end(), SenkouJuniArr.begin());
  MaeSueJuniArr = IndexRanks(MaeSueShisuArr, n);
  MaeSPJuniArr = IndexRanks(MaeSPShisuArr, n);
  SouSueJuniArr = IndexRanks(SouSueShisuArr, n);
  SouSPJuniArr = IndexRanks(SouSPShisuArr, n);
  SouSenkouJuniArr = IndexRanks(SouSenkouShisuArr, n);
  SueBest1JuniArr = IndexRanks(SueBest1Arr, n);
  return senkouRanks;
}

// The reference race: an Ａ-graded run first, then the best runs on the
// race's surface in the wide window, then the best runs of all.
void ChooseReferenceRaces(std::int32_t n, const BestRaces& races, const PowerRanks& power) {
  const RowArray<std::uint8_t> souSPBestRanks = IndexRanks(races.souSPBest, n);
  const RowArray<std::uint8_t> sueAll1Ranks = IndexRanks(SueAll1Arr, n);
  for (std::int32_t i = 1; i <= n; ++i) {
    std::int32_t race = 0;
    if (SueAArr[i] != kNoClosing || SPAArr[i] != 0) {
      race = ChooseRace(races.sueA[i], races.spA[i], power.speed[i] > power.closing[i]);
    } else if (races.sueBest1[i] > 0 || races.bestSP[i] > 0) {
      race = ChooseRace(races.sueBest1[i], races.bestSP[i], BestSPJuniArr[i] > SueBest1JuniArr[i]);
    } else {
      race = ChooseRace(races.sueAll1[i], races.souSP[i], souSPBestRanks[i] > sueAll1Ranks[i]);
    }
    RefRaceArr[i] = race;
    RefWeightArr[i] = race > 0 ? ValInt(GosouBataijuu[i][race]) : 0;
  }
}

// The orders of the indices, each with its tie-break chain.
void OrderIndices(std::int32_t n, const RowArray<std::uint8_t>& senkouRanks) {
  const auto& so = SokodikaraArr;
  const auto& su = SueShisuArr;
  const auto& spi = SPShisuArr;
  const auto& bsp = BestSPShisuArr;
  const auto& se = SenkouShisuArr;
  const auto& msu = MaeSueShisuArr;
  const auto& msp = MaeSPShisuArr;
  const auto& ssu = SouSueShisuArr;
  const auto& ssp = SouSPShisuArr;
  const auto& b1 = SueBest1Arr;
  const auto& sp2 = SP2ShisuArr;
  const auto& bse = BestSenkouShisuArr;
  SokodikaraJunbanArr = RankOrder(SokodikaraJuniArr, n, {&spi, &su, &bsp, &msp, &b1, &msu, &se, &ssp, &ssu});
  SueJunbanArr = RankOrder(SueJuniArr, n, {&so, &spi, &bsp, &msp, &b1, &msu, &ssp, &ssu});
  SPJunbanArr = RankOrder(SPJuniArr, n, {&bsp, &sp2, &msp, &so, &su, &b1, &msu, &ssp, &ssu});
  BestSPJunbanArr = RankOrder(BestSPJuniArr, n, {&spi, &sp2, &msp, &so, &su, &b1, &msu, &ssp, &ssu});
  SenkouJunbanArr = RankOrder(senkouRanks, n, {&bse, &spi, &bsp, &sp2, &msp, &so, &su, &b1, &msu, &ssp, &ssu});
  MaeSueJunbanArr = RankOrder(MaeSueJuniArr, n, {&so, &su, &spi, &bsp, &msp, &b1, &se, &ssp, &ssu});
  MaeSPJunbanArr = RankOrder(MaeSPJuniArr, n, {&spi, &bsp, &sp2, &so, &su, &b1, &msu, &ssp, &ssu});
  SouSueJunbanArr = RankOrder(SouSueJuniArr, n, {&so, &su, &spi, &bsp, &msp, &b1, &msu, &ssp});
  SouSPJunbanArr = RankOrder(SouSPJuniArr, n, {&ssu, &spi, &bsp, &sp2, &msp, &so, &su, &b1, &msu});
  SouSenkouJunbanArr =
      RankOrder(SouSenkouJuniArr, n, {&ssp, &ssu, &se, &bse, &spi, &bsp, &sp2, &msp, &so, &su, &b1, &msu});
  SueBest1JunbanArr = RankOrder(SueBest1JuniArr, n, {&so, &su, &spi, &bsp, &msp, &msu, &se, &ssp, &ssu});
}

}  // namespace

void AggregateIndices() {
  const std::int32_t n = CardRows();
  ClearIndexTable();
  SouSueShisuArr = {};
  SouSueJuniArr = {};
  SenkouJuniArr = {};

  BestRaces races;
  AggregateClosingFigures(n, races);
  AverageSouSueashi();
  AverageSueashi();
  AggregateSpeedFigures(n, races);
  const PowerRanks power = AggregatePower(n);
  const RowArray<std::uint8_t> senkouRanks = RankIndices(n);
  ChooseReferenceRaces(n, races, power);
  OrderIndices(n, senkouRanks);
}

void SwapOrderEntries(std::int32_t pos) {
  if (pos < 1 || pos >= kMaxCardRows) return;
  std::swap(JunbanWork[pos], JunbanWork[pos + 1]);
}

}  // namespace tavrin
