/*
 * Checks what LookupOldJravanResult makes of one horse's run, from the race record (RA) and the
 * runner record (SE) in the store. StoreRace writes such a pair and returns its key, and Lookup
 * reads it back through a new file cache. The cases cover surface and going, the placing text, and
 * what stays empty when the lookup ends early.
 */
#include "exchange/old_jravan_lookup.h"

#include <gtest/gtest.h>

#include <string>

#include "racecard/day_file_cache.h"
#include "store/record_builder.h"
#include "store/record_layouts.h"
#include "tests/core/core_fixture.h"
#include "tests/store/stored_record.h"

namespace tavrin {
namespace {

constexpr char kHorse[] = "2019100001";

class OldJravanLookupTest : public CoreTest {};

// One race of the horse, numbered n on 2024-06-09 at 東京.
std::string StoreRace(int n, int track, char turfGoing, char dirtGoing, RecordBuilder runner) {
  // The number is padded to two digits to keep the key at 16 characters, so n must stay below 100.
  const std::string key = "20240609050201" + std::string(n < 10 ? "0" : "") + std::to_string(n);
  test::Store(RecordBuilder("RA", '7')
                  .Set(RA::RaceKey, key)
                  .Set(RA::Kyori, 1600)
                  .Set(RA::TrackCD, track)
                  .Set(RA::SibaBabaCD, std::string(1, turfGoing))
                  .Set(RA::DirtBabaCD, std::string(1, dirtGoing))
                  .Build());
  // The runner is taken by value because the race key and the horse are filled in here; the caller
  // sets just the fields its case is about.
  test::Store(runner.Set(SE::RaceKey, key).Set(SE::KettoNum, kHorse).Build());
  return key;
}

// Each lookup reads the store afresh: the races are stored one by one.
OldJravanResult Lookup(const std::string& key) {
  // A cache kept between calls could still hold a file as it was before the latest race was
  // stored.
  StoreFileCache files;
  StoreFaults faults;
  return LookupOldJravanResult(files, key, kHorse, 0, 0, false, faults);
}

RecordBuilder Runner(char kind = '7', int umaban = 3) {
  RecordBuilder runner("SE", kind);
  runner.Set(SE::Umaban, umaban);
  return runner;
}

// Turf going is always '1' and dirt going '3', so the going text shows which of the two fields was
// read. Track 52 needs this most: its surface is "障" like track 51, but its going comes from the
// dirt field.
TEST_F(OldJravanLookupTest, SurfaceAndGoingFollowTheTrackCode) {
  struct Case {
    const char* name;
    int track;
    const char* surface;
    const char* going;
  } cases[] = {
      {"straight turf", 10, "芝", "良"},
      {"turf right-handed", 17, "芝", "良"},
      {"dirt left-handed", 23, "ダ", "重"},
      {"dirt right-handed", 24, "ダ", "重"},
      {"inner dirt", 25, "ダ", "重"},
      {"sand", 27, "ダ", "重"},
      {"straight dirt", 29, "ダ", "重"},
      {"jump on turf", 51, "障", "良"},
      {"jump ending on dirt", 52, "障", "重"},
  };
  int n = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // n++ gives each case a race of its own, so no case can be answered from the records of an
    // earlier one.
    const std::string key = StoreRace(n++, c.track, '1', '3', Runner().Set(SE::KakuteiJyuni, 2));
    const OldJravanResult result = Lookup(key);
    EXPECT_TRUE(result.final);
    EXPECT_EQ(result.surface, c.surface);
    EXPECT_EQ(result.going, c.going);
  }
}

// A position is written with two digits, 7 as "07". With position 0 the abnormality code decides,
// and codes 2 and 3 share the text "除".
TEST_F(OldJravanLookupTest, PlacingFromThePositionOrTheAbnormality) {
  struct Case {
    const char* name;
    int position;
    int abnormality;
    const char* placing;
  } cases[] = {
      {"placed", 7, 0, "07"},
      {"scratched", 0, 1, "消"},
      {"excluded", 0, 2, "除"},
      {"excluded at the start", 0, 3, "除"},
      {"stopped", 0, 4, "止"},
      {"lost the rider", 0, 5, "失"},
      {"no abnormality", 0, 0, ""},
  };
  int n = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string key =
        StoreRace(n++, 11, '1', '1', Runner().Set(SE::KakuteiJyuni, c.position).Set(SE::IJyoCD, c.abnormality));
    EXPECT_EQ(Lookup(key).placing, c.placing);
  }
}

TEST_F(OldJravanLookupTest, ALookupThatStopsLeavesWhatItDidNotReachEmpty) {
  // A full result with a prize comes first, so that the empty fields checked below mean something.
  const std::string won = StoreRace(1, 11, '1', '1', Runner().Set(SE::KakuteiJyuni, 1).Set(SE::Honsyokin, 100000));
  ASSERT_EQ(Lookup(won).placing, "01");

  // No race record: nothing of the race before.
  const OldJravanResult none = Lookup("2024061605020101");
  EXPECT_FALSE(none.final);
  // The date is still filled in although no race record exists, because it can be cut from the
  // first eight characters of the key.
  EXPECT_EQ(none.raceDate, "20240616");
  EXPECT_EQ(none.raceKind, "");
  EXPECT_EQ(none.surface, "");
  EXPECT_EQ(none.prize, "");

  struct Case {
    const char* name;
    RecordBuilder runner;
  } cases[] = {
      {"cancelled runner", Runner('9').Set(SE::KakuteiJyuni, 1)},
      {"no horse number", Runner('7', 0).Set(SE::KakuteiJyuni, 1)},
  };
  int n = 2;
  // The reference is not const because the builder is moved out of the case; each case can be used
  // once.
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string key = StoreRace(n++, 11, '1', '1', std::move(c.runner));
    const OldJravanResult result = Lookup(key);
    EXPECT_FALSE(result.final);
    EXPECT_EQ(result.placing, "");
    EXPECT_EQ(result.prize, "");
  }
  // A race card without result is looked up whole, but is not final.
  const std::string card = StoreRace(n, 11, '1', '1', Runner('2'));
  EXPECT_FALSE(Lookup(card).final);
  EXPECT_EQ(Lookup(card).placing, "");

  // Without a horse number an overseas result is still a result.
  const std::string key = "20231210A4000001";
  // These two records are stored directly, since StoreRace fixes the date, the course and kind
  // '7'. No Umaban is set, which would end the lookup for a kind '7' runner as shown above.
  test::Store(RecordBuilder("RA", 'B').Set(RA::RaceKey, key).Set(RA::TrackCD, 17).Build());
  test::Store(RecordBuilder("SE", 'B').Set(SE::RaceKey, key).Set(SE::KettoNum, kHorse).Set(SE::KakuteiJyuni, 4).Build());
  const OldJravanResult overseas = Lookup(key);
  EXPECT_TRUE(overseas.final);
  EXPECT_EQ(overseas.placing, "04");
}

}  // namespace
}  // namespace tavrin
