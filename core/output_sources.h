// What the export window writes, as the three pages that offer "出力" hold
// it: the open race's prediction (race-card tab), the predictions of the
// loaded day (one-day tab) and the annual balance (balance tab). Each page
// fills its model from its own state (its entry routine); the export window
// formats it. Plain data: nothing here reads a control.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tavrin {

// The captions that name the sources.
inline constexpr const char* kOutputRaceCaption = "予想結果の出力";
inline constexpr const char* kOutputDayCaption = "１日全レース予想の出力";
inline constexpr const char* kOutputBalanceCaption = "年間収支集計結果の出力";

// True when the balance amounts are exported as shown, false when masked;
// set by the balance tab's "出力" before every balance export.
inline bool KingakuSonomama = false;

// One runner row of the open race, in the order the page shows them.
struct OutputRunner {
  int number = 0;                // the row number
  std::int32_t ijou = 0;         // 0 for a runner that runs
  std::string name, futan, kishu;
  std::string style, styleSub;   // running style, second style mark
  std::int32_t sokodikara = 0, sue = 0, sp = 0, bestSp = 0, spSub = 0, senkou = 0;
  std::int32_t sokodikaraRank = 0, sueRank = 0, spRank = 0, bestSpRank = 0;
  std::int32_t bestWeight = 0;   // kilograms; 0 or less when unknown
  std::string programMark;       // empty when none
  bool honmei = false;           // the ◎ runner
  std::string userMark;          // by CardOrder; empty when none
  std::string odds, ninki, trainingRank, comment;
};

struct OutputRaceSource {
  bool provisional = false;      // a special-registration card (CardKind 3)
  std::string dateLabel, jouLabel, courseLabel, going, timeLabel, setting;
  std::int32_t raceNum = 0;
  std::string raceName, raceHondai, raceHiduke;
  std::string pace;
  bool shisuZumi = false, shisuZumiPart = false, yosouZumi = false;
  std::int32_t commentMode = 0;
  // The values of the runners first in the closing, SP and best SP orders.
  std::int32_t sueTop = 0, spTop = 0, bestSpTop = 0;
  std::int32_t pickConfidence = 0;  // GetPickConfidence(1, Shinraido)
  std::array<std::int32_t, 5> standouts{-1, -1, -1, -1, -1};
  std::string grade;             // the confidence grade as the engine gives it
  std::vector<OutputRunner> runners;
  // The ticket panel.
  bool userTickets = false, programMarks = false;
  std::vector<std::string> freeTickets;
  std::array<std::string, 3> ticketLabels;
};

// One venue of the one-day table.
struct OutputDayVenue {
  std::string label, turfGoing, dirtGoing;
  std::array<std::string, 7> headings;  // of columns 19 to 25
  std::vector<std::array<std::string, 26>> rows;  // races 1 to 12
};

struct OutputDaySource {
  std::string dateLabel, raceHiduke;
  std::array<OutputDayVenue, 3> venues;
};

struct OutputBalanceSource {
  std::string yearItem, koumokuItem, koushinLabel;
  std::vector<std::vector<std::string>> cells;  // the grid's rows, label first
  std::int32_t koumoku = 0;                     // ShuushiKoumoku
  std::string today;                            // yyyymmdd
};

}  // namespace tavrin
