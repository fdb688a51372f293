// Hand-built index tables for the mark engine: every runner starts without
// evidence (power and closing indices 500, the others 0, all sharing rank 1)
// and a test sets the indices it needs; ranks and orders follow the values.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <vector>

#include "core/settings.h"
#include "prediction/index_state.h"
#include "prediction/index_table_state.h"
#include "prediction/mark_state.h"
#include "prediction/pace_prediction.h"
#include "prediction/pace_scenario.h"
#include "prediction/plain_ranks.h"
#include "prediction/prediction_state.h"
#include "prediction/running_styles.h"
#include "prediction/yosou_settei.h"
#include "racecard/race_card_state.h"
#include "tests/prediction/card_fixture.h"

namespace tavrin::test {

// One past the last regular index, so that SetIndex can reach the SueBest1 tables through its
// default branch.
inline constexpr std::int32_t kSueBest1Index = kShisuKinds;

// The helpers write the global card and index tables directly. MakeCard lays down a neutral card
// and a test then raises single indices with SetIndex; Marked reads back what the engine chose.
class MarkTest : public CardTest {
 protected:
  void SetUp() override {
    CardTest::SetUp();
    // Set after the base class so its setup cannot overwrite them. A test that resets the engine
    // state in the middle has to set the pace again.
    YosouPace = "Ｍ";
    PaceScenario = "展開不問";
  }

  // A card of n runners styled 好 in style group 1, all without evidence.
  static void MakeCard(std::int32_t n) {
    // Only the fields written here and the index tables are renewed. Scratch flags, layoffs and
    // past runs keep their values, so a test looping over cases must set those itself.
    RunnerCount = n;
    EntryCount = n;
    for (std::int32_t r = 1; r <= n; ++r) {
      CardOrder[r] = r;
      KyakushitsuArr[r] = "好";
      SenkouKeikenArr[r] = "　";
      StyleGroupArr[r] = 1;
      FutanArr[r] = "55.0";
      SeireiArr[r] = "牡４";
    }
    // The upper bound is inclusive so that the extra SueBest1 index gets its starting values too.
    for (std::int32_t k = 0; k <= kSueBest1Index; ++k) {
      const bool closing = k == kShisuPower || k == kShisuSueashi || k == kShisuMaeSueashi ||
                           k == kShisuSouSueashi || k == kSueBest1Index;
      SetIndex(k, std::vector<std::int32_t>(n, closing ? 500 : 0));
    }
  }

  // Sets index k of rows 1..values.size() with its ranks and order.
  static void SetIndex(std::int32_t k, const std::vector<std::int32_t>& values) {
    // Rows count from 1, so values[0] belongs to row 1. Rows after the list become 0; the list may
    // not be longer than kMaxCardRows.
    RowArray<std::int32_t> v{};
    for (std::size_t i = 0; i < values.size(); ++i) v[i + 1] = values[i];
    const std::int32_t n = static_cast<std::int32_t>(values.size());
    const RowArray<std::uint8_t> ranks = PlainRanks(v, n);
    std::vector<std::int32_t> rows(n);
    std::iota(rows.begin(), rows.end(), 1);
    // The stable sort keeps tied runners in row order: 500, 500, 600 gives the order 3, 1, 2.
    std::stable_sort(rows.begin(), rows.end(), [&](std::int32_t a, std::int32_t b) { return v[a] > v[b]; });
    RowArray<std::uint8_t> order{};
    for (std::int32_t p = 1; p <= n; ++p) order[p] = static_cast<std::uint8_t>(rows[p - 1]);
    switch (k) {
      case kShisuPower: Store(v, ranks, order, SokodikaraArr, SokodikaraJuniArr, SokodikaraJunbanArr); break;
      case kShisuSueashi: Store(v, ranks, order, SueShisuArr, SueJuniArr, SueJunbanArr); break;
      case kShisuSpeed: Store(v, ranks, order, SPShisuArr, SPJuniArr, SPJunbanArr); break;
      case kShisuBestSP: Store(v, ranks, order, BestSPShisuArr, BestSPJuniArr, BestSPJunbanArr); break;
      case kShisuSenkouSS:
        SenkouShisuArr = v;
        // Copies all rows, not just the n in use, so no rank of an earlier, larger card survives.
        for (std::int32_t r = 0; r <= kMaxCardRows; ++r) SenkouJuniArr[r] = ranks[r];
        SenkouJunbanArr = order;
        break;
      case kShisuMaeSueashi: Store(v, ranks, order, MaeSueShisuArr, MaeSueJuniArr, MaeSueJunbanArr); break;
      case kShisuMaeSpeed: Store(v, ranks, order, MaeSPShisuArr, MaeSPJuniArr, MaeSPJunbanArr); break;
      case kShisuSouSueashi: Store(v, ranks, order, SouSueShisuArr, SouSueJuniArr, SouSueJunbanArr); break;
      case kShisuSouSpeed: Store(v, ranks, order, SouSPShisuArr, SouSPJuniArr, SouSPJunbanArr); break;
      case kShisuSouSenkou: Store(v, ranks, order, SouSenkouShisuArr, SouSenkouJuniArr, SouSenkouJunbanArr); break;
      default: Store(v, ranks, order, SueBest1Arr, SueBest1JuniArr, SueBest1JunbanArr); break;
    }
  }

  // The marked rows in mark order.
  static std::vector<std::int32_t> Marked() {
    // Stops at ShirushiCount, which leaves out the unmarked runners the engine lists after the
    // marked ones.
    std::vector<std::int32_t> rows;
    for (std::int32_t p = 1; p <= ShirushiCount; ++p) rows.push_back(ShirushiOrder[p]);
    return rows;
  }

 private:
  static void Store(const RowArray<std::int32_t>& v, const RowArray<std::uint8_t>& ranks,
                    const RowArray<std::uint8_t>& order, RowArray<std::int32_t>& values,
                    RowArray<std::uint8_t>& rankArr, RowArray<std::uint8_t>& orderArr) {
    // Whole arrays are replaced, so rows used by a larger card before are cleared as well.
    values = v;
    rankArr = ranks;
    orderArr = order;
  }
};

}  // namespace tavrin::test
