#include "core/race_key.h"
#include "exchange/old_jravan_run_files.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/folders.h"
#include "core/program_tables.h"
#include "exchange/old_jravan_lookup.h"
#include "exchange/old_jravan_run_slot.h"
#include "exchange/old_jravan_uma_record.h"
#include "store/race_day_paths.h"
#include "store/record_builder.h"
#include "store/record_layouts.h"
#include "store/record_store.h"
#include "store/store_layout.h"
#include "sys/fs.h"
#include "tests/core/core_fixture.h"
#include "tests/exchange/old_jravan_world.h"
#include "tests/store/stored_record.h"

namespace tavrin {
namespace {

using namespace test;

class OldJravanRunFilesTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    FillSeasonStartTbl();
  }
};

void ExpectSameResult(const OldJravanResult& got, const OldJravanResult& want) {
  EXPECT_EQ(got.raceDate, want.raceDate);
  EXPECT_EQ(got.courseCode, want.courseCode);
  EXPECT_EQ(got.raceKind, want.raceKind);
  EXPECT_EQ(got.trackCode, want.trackCode);
  EXPECT_EQ(got.surface, want.surface);
  EXPECT_EQ(got.distance, want.distance);
  EXPECT_EQ(got.going, want.going);
  EXPECT_EQ(got.placing, want.placing);
  EXPECT_EQ(got.dataKind, want.dataKind);
  EXPECT_EQ(got.earnedAdded, want.earnedAdded);
  EXPECT_EQ(got.prize, want.prize);
  EXPECT_EQ(got.addedPrize, want.addedPrize);
  EXPECT_EQ(got.final, want.final);
}

// What the run keeps of each entry of a horse's index answers as a lookup
// of the entry's race does, whatever earned-prize totals and band are asked
// in turn (a kept answer is for its own totals only).
TEST_F(OldJravanRunFilesTest, EveryEntryAnswersAsTheLookupOfItsRace) {
  StoreHorseA();
  // An exchange race won: what it adds hangs on the totals asked.
  constexpr char kExchange[] = "2024050145010111";
  Store(RecordBuilder("RA", '7').Set(RA::RaceKey, kExchange).SetZen(RA::Hondai, "中央交流特別").Build());
  Store(RecordBuilder("SE", '7')
            .Set(SE::RaceKey, kExchange)
            .Set(SE::Umaban, 1)
            .Set(SE::KettoNum, kHorseA)
            .Set(SE::KakuteiJyuni, 1)
            .Build());
  WriteIndex(kHorseA, std::string(kCardOnly) + "07" + kOverseas + "00" + kExchange + "01" + kLocal + "01" + kCentral +
                          "05" + kAfter + "04");
  OldJravanRunFiles run;
  const std::shared_ptr<OldJravanHorseHistory> history = run.History(kHorseA);
  ASSERT_TRUE(history->Listed());
  const std::vector<std::string>& entries = history->Entries();
  ASSERT_EQ(entries.size(), 6u);
  EXPECT_EQ(entries.front(), std::string(kAfter) + "04");
  EXPECT_EQ(entries.back(), std::string(kCardOnly) + "07");
  struct Asked {
    std::int32_t flat;
    std::int32_t jump;
    bool band;
  };
  const Asked asked[] = {{0, 0, false}, {300000, 0, true}, {2000, 0, true}, {300000, 0, true}, {0, 0, false}};
  bool earnedMoved = false;
  std::vector<std::string> firstEarned(entries.size());
  for (const Asked& a : asked) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
      SCOPED_TRACE(entries[i] + " asked with " + std::to_string(a.flat) + (a.band ? " band" : ""));
      const std::string key = RaceKey(entries[i]).Text();
      StoreFileCache files;
      StoreFaults faults;
      const OldJravanResult want = LookupOldJravanResult(files, key, kHorseA, a.flat, a.jump, a.band, faults);
      ExpectSameResult(history->Result(run, i, a.flat, a.jump, a.band), want);
      const OldJravanRunFacts& facts = history->Facts(run, i);
      EXPECT_EQ(facts.placing, want.placing);
      EXPECT_EQ(facts.dataKind, want.dataKind);
      EXPECT_EQ(facts.final, want.final);
      if (want.final) {
        EXPECT_EQ(history->Slot(run, i), OldJravanRunSlot(files, key, want.raceRecord, want.runnerRecord, faults));
      }
      if (firstEarned[i].empty()) firstEarned[i] = want.earnedAdded;
      earnedMoved = earnedMoved || firstEarned[i] != want.earnedAdded;
    }
  }
  // The totals asked change what some race adds: a kept answer for other
  // totals would show.
  EXPECT_TRUE(earnedMoved);
}

// A race's runners are read once for every horse asked of it: each horse
// gets the facts of its own record, one not in the race or a race not
// stored the blank facts of a lookup that found nothing.
TEST_F(OldJravanRunFilesTest, EachHorseOfARaceGetsTheFactsOfItsOwnRecord) {
  StoreHorseA();
  OldJravanRunFiles run;
  const std::pair<const char*, const char*> asked[] = {
      {kCentral, kHorseA}, {kCentral, kRival}, {kCentral, kHorseB}, {kAfter, kHorseA},
      {kCentral, kHorseA}, {"2099010105010101", kHorseA}, {kCardOnly, kHorseA},
  };
  for (const auto& [race, horse] : asked) {
    SCOPED_TRACE(std::string(race) + " " + horse);
    StoreFileCache files;
    StoreFaults faults;
    const OldJravanResult want = LookupOldJravanResult(files, race, horse, 0, 0, false, faults);
    const OldJravanRunFacts facts = run.RunFacts(race, horse);
    EXPECT_EQ(facts.placing, want.placing);
    EXPECT_EQ(facts.dataKind, want.dataKind);
    EXPECT_EQ(facts.final, want.final);
  }
  EXPECT_EQ(run.RunFacts(kCentral, kHorseA).placing, run.History(kHorseA)->Facts(run, 1).placing);
}

// What a run learned of the store goes when the store moves on (a store
// file changed and told so, as every write through the store tells it; or
// the store folder moved): the run then answers of the horse's race, its
// horse record and its index as files made afresh do.
TEST_F(OldJravanRunFilesTest, WhatARunLearnedGoesWhenTheStoreMovesOn) {
  // The same horse a year older, placed first in its central race, with
  // only that race in its index.
  const std::string horse = RecordBuilder("UM", '3')
                                .Set(UM::KettoNum, kHorseA)
                                .Set(UM::BirthDate, "20180401")
                                .SetZen(UM::Bamei, "テストホース")
                                .Build();
  const std::string runner = RecordBuilder("SE", '7')
                                 .Set(SE::RaceKey, kCentral)
                                 .Set(SE::Umaban, 5)
                                 .Set(SE::KettoNum, kHorseA)
                                 .Set(SE::KakuteiJyuni, 1)
                                 .Build();
  const std::string race =
      RecordBuilder("RA", '7').Set(RA::RaceKey, kCentral).Set(RA::Kyori, 2000).Set(RA::TrackCD, 23).Build();
  struct Answers {
    std::string placing;
    std::int32_t birthYear;
    std::size_t entries;
    std::string race;
  };
  const auto answers = [](OldJravanRunFiles& files) {
    return Answers{files.RunFacts(kCentral, kHorseA).placing, files.Horse("テ", kHorseA)->birthYear,
                   files.History(kHorseA)->Entries().size(), files.Race(kCentral)->race};
  };
  const struct Case {
    const char* name;
    bool newFolder;
  } cases[] = {{"a store file changed", false}, {"the store folder moved", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    JraDataDir = Home() + "/" + c.name;
    ASSERT_TRUE(sys::ForceDirectories(JraDataDir));
    StoreHorseA();
    OldJravanRunFiles run;
    const Answers before = answers(run);
    EXPECT_EQ(before.placing, "03");
    EXPECT_EQ(before.birthYear, 2019);
    EXPECT_EQ(before.entries, 5u);

    if (c.newFolder) {
      JraDataDir += " moved";
      ASSERT_TRUE(sys::ForceDirectories(JraDataDir));
    }
    for (const std::string& rec : {horse, runner, race}) {
      const std::string path = RecordFilePath(JraDataDir, rec);
      if (!c.newFolder) {
        ASSERT_TRUE(ForgetStoreFile(path));
        ASSERT_TRUE(sys::DeleteFile(path));
      }
      Store(rec);
    }
    // Its only race: the store holds no later run of it (an index that
    // lacked one would be damaged).
    if (!c.newFolder) {
      const std::string later = DayFilePath(JraDataDir, "SE", RaceKey(kAfter).Hiduke(), "01");
      ASSERT_TRUE(ForgetStoreFile(later));
      ASSERT_TRUE(sys::DeleteFile(later));
    }
    WriteIndex(kHorseA, std::string(kCentral) + "05");

    OldJravanRunFiles fresh;
    const Answers want = answers(fresh);
    EXPECT_EQ(want.placing, "01");
    EXPECT_EQ(want.birthYear, 2018);
    EXPECT_EQ(want.entries, 1u);
    EXPECT_NE(want.race, before.race);
    const Answers got = answers(run);
    EXPECT_EQ(got.placing, want.placing);
    EXPECT_EQ(got.birthYear, want.birthYear);
    EXPECT_EQ(got.entries, want.entries);
    EXPECT_EQ(got.race, want.race);
  }
}

TEST_F(OldJravanRunFilesTest, EntriesAreFoundByRaceKeyFromAnyHint) {
  StoreHorseA();
  OldJravanRunFiles run;
  const std::shared_ptr<OldJravanHorseHistory> history = run.History(kHorseA);
  const std::vector<std::string>& entries = history->Entries();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    for (std::size_t hint = 0; hint < entries.size(); ++hint) {
      EXPECT_EQ(history->Find(RaceKey(entries[i]).Text(), hint), i) << entries[i] << " from " << hint;
    }
  }
  EXPECT_EQ(history->Find("2099010105010101", 2), entries.size());

  // A horse without an index file is not listed, nor is one whose file is
  // empty (damaged, as a file cut before its first entry): that is noted.
  EXPECT_FALSE(run.History(kHorseB)->Listed());
  EXPECT_TRUE(run.History(kHorseB)->Entries().empty());
  EXPECT_FALSE(run.faults.Any());
  WriteIndex(kRival, "");
  EXPECT_FALSE(run.History(kRival)->Listed());
  EXPECT_TRUE(run.History(kRival)->Entries().empty());
  EXPECT_NE(run.faults.Text().find(RaceIndexPath(JraDataDir, RaceIndexKind::kHorse, kRival)), std::string::npos);
}

}  // namespace
}  // namespace tavrin
