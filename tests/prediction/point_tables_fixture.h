// A card of N runners with an empty opponent list, and verbs that write the
// point tables as the index computation would collect them.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "prediction/index_state.h"
#include "racecard/race_card_state.h"
#include "tests/core/engine_reset.h"

namespace tavrin::test {

class PointTablesTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetEngineState(); }
  void TearDown() override { ResetEngineState(); }

  // A card of n runners with horse ids 2020100001.. and the list started.
  static void StartCard(std::int32_t n) {
    RunnerCount = n;
    EntryCount = n;
    for (std::int32_t i = 1; i <= n; ++i) {
      CardOrder[i] = i;
      KettouNumArr[i] = HorseId(i);
    }
    StartOpponentList();
  }

  static std::string HorseId(std::int32_t serial) { return std::to_string(2020100000 + serial); }

  // Runner i met horse k in past race j: i gained win points over k and k
  // gained loss points over i; direct points too when k is a card runner.
  static void Met(std::int32_t i, std::int32_t j, std::int32_t k, std::uint16_t win, std::uint16_t loss) {
    OppWinPts[i][k] += win;
    OppLossPts[i][k] += loss;
    OppRaceWinPts[i][j][k] += win;
    OppRaceLossPts[i][j][k] += loss;
    if (k <= RunnerCount) {
      CardWinPts[i][j][k] += win;
      CardLossPts[i][j][k] += loss;
    }
  }

  // Card runners a and b met in past race j of each (ja, jb): a gained win
  // points over b, b loss points; both runners' passes record it.
  static void CardRunnersMet(std::int32_t a, std::int32_t ja, std::int32_t b, std::int32_t jb,
                             std::uint16_t winOfA, std::uint16_t winOfB) {
    Met(a, ja, b, winOfA, winOfB);
    Met(b, jb, a, winOfB, winOfA);
  }
};

}  // namespace tavrin::test
