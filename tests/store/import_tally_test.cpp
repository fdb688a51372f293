/*
 * Checks how an import's records are counted for the closing report. Note sorts a record by type
 * and kind into cards, results, odds or others, where the first three hold distinct races and the
 * last counts records. Add merges one tally into another, and ImportTallyLines turns the sum into
 * text. The tests check the sizes first, then the merge and the lines shown.
 */
#include "store/import_tally.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store/layouts_master.h"
#include "store/layouts_odds.h"
#include "store/layouts_race.h"
#include "store/record_builder.h"

namespace tavrin {
namespace {

constexpr char kSat11[] = "2024052505020811";
constexpr char kSat12[] = "2024052505020812";
// Equal to kSat11 but for the date, so the two must count as two races although the rest of the
// key agrees.
constexpr char kSun11[] = "2024052605020811";

// The race key is a separate field in each layout, so the type decides which one is set. A type
// other than these four would be built without a key.
std::string Race(const char* type, char kind, const char* key) {
  RecordBuilder builder(type, kind);
  if (std::string(type) == "RA") builder.Set(RA::RaceKey, key);
  if (std::string(type) == "SE") builder.Set(SE::RaceKey, key);
  if (std::string(type) == "HR") builder.Set(HR::RaceKey, key);
  if (std::string(type) == "O1") builder.Set(O1::RaceKey, key);
  if (std::string(type) == "O3") builder.Set(O3::RaceKey, key);
  return builder.Build();
}

struct TallyCase {
  const char* name;
  std::vector<std::string> records;
  size_t cards, results, odds;
  std::uint64_t others;
};

// For RA and SE, kinds 1 and 2 count as cards and 3, 5 and 7 as results. Kinds 0 and 9 fall to
// others, which adds up records: four of those and one UM record give 5.
TEST(ImportTally, CountsEachRaceOnceUnderWhatCameOfIt) {
  const TallyCase cases[] = {
      {"entries of two races, a race and its runner", {Race("RA", '2', kSat11), Race("SE", '2', kSat11),
                                                       Race("RA", '1', kSat12)}, 2, 0, 0, 0},
      {"results: early, final and a payout", {Race("RA", '3', kSat11), Race("SE", '7', kSat12),
                                              Race("HR", '1', kSun11)}, 0, 3, 0, 0},
      {"odds of every kind, one race twice", {Race("O1", '1', kSat11), Race("O3", '5', kSat11),
                                             Race("O1", '4', kSun11)}, 0, 0, 2, 0},
      {"a race that came as entries and as results counts in both", {Race("RA", '2', kSat11),
                                                                      Race("RA", '5', kSat11)}, 1, 1, 0, 0},
      {"runners of a race in a row, another race, then the first again",
       {Race("SE", '7', kSat11), Race("SE", '7', kSat11), Race("SE", '7', kSat12), Race("SE", '7', kSat11),
        Race("RA", '2', kSat11), Race("SE", '7', kSat11), Race("SE", '7', kSun11)},
       1, 3, 0, 0},
      {"deleted records and other kinds are other data",
       {Race("RA", '0', kSat11), Race("O1", '0', kSat11), Race("HR", '0', kSat11), Race("RA", '9', kSat12),
        RecordBuilder("UM").Set(UM::KettoNum, "2021104321").Build()},
       0, 0, 0, 5},
  };
  for (const TallyCase& c : cases) {
    SCOPED_TRACE(c.name);
    ImportTally tally;
    for (const std::string& rec : c.records) tally.Note(rec);
    EXPECT_EQ(tally.cards.size(), c.cards);
    EXPECT_EQ(tally.results.size(), c.results);
    EXPECT_EQ(tally.odds.size(), c.odds);
    EXPECT_EQ(tally.others, c.others);
  }
}

TEST(ImportTally, AddsTalliesAndTellsOnlyWhatCame) {
  ImportTally saturday, sunday;
  saturday.Note(Race("RA", '5', kSat11));
  saturday.Note(Race("O1", '4', kSat11));
  // Merging must not add up sizes: both tallies hold kSat11 as a result, and the report still says
  // one race.
  sunday.Note(Race("RA", '5', kSat11));  // the same race again
  sunday.Note(Race("RA", '2', kSun11));
  EXPECT_TRUE(ImportTally{}.Empty());
  saturday.Add(sunday);
  EXPECT_FALSE(saturday.Empty());
  EXPECT_EQ(ImportTallyLines(saturday),
            (std::vector<std::string>{"JRA-VANデータを取り込みました。", "出馬表…1レース", "成績…1レース", "オッズ…1レース"}));
  ImportTally horses;
  horses.Note(RecordBuilder("UM").Set(UM::KettoNum, "2021104321").Build());
  // A part with nothing in it gets no line, so a tally of one horse record shows only the heading
  // and the line for other data.
  EXPECT_EQ(ImportTallyLines(horses), (std::vector<std::string>{"JRA-VANデータを取り込みました。", "その他のデータ…1件"}));
  EXPECT_EQ(NothingNewLines(),
            (std::vector<std::string>{"新しいJRA-VANデータは見つかりませんでした。", "現在で、最新の状態です。"}));
}

}  // namespace
}  // namespace tavrin
