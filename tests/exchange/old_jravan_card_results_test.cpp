/*
 * Checks the fixed-width race card and results records made from a stored racing day against
 * records spelled out piece by piece. The fixture stores the day and checks that it is sound; the
 * tests then hand a race record and the file reader to a builder and compare what comes back. The
 * expected side grows from small helpers: a 63-byte runner entry, which also begins the 129-byte
 * result entry. Numbers 1 to 18 belong to the first member and 19 to 28 to the second, so fields
 * of 16, 18, 20 and 28 runners cover both sides of that border.
 */
#include <gtest/gtest.h>

#include <string>

#include "exchange/old_jravan_card_members.h"
#include "exchange/old_jravan_result_members.h"
#include "exchange/old_jravan_run_files.h"
#include "racecard/day_file_cache.h"
#include "store/day_files.h"
#include "tests/core/core_fixture.h"
#include "tests/exchange/expected_record.h"
#include "tests/exchange/old_jravan_day_world.h"

namespace tavrin {
namespace {

using namespace test;

class OldJravanCardResultsTest : public CoreTest {
 protected:
  // The base class goes first, and the check comes last because it reads back what StoreDay has
  // written.
  void SetUp() override {
    CoreTest::SetUp();
    StoreDay();
    ExpectSoundDay();
  }
  // The builders are asked only of a day whose files are sound (a damaged
  // race is made nothing of), so the fixtures here are sound.
  static void ExpectSoundDay() {
    // Race, runner and payout files are asked for together, so damage in one of them shows here
    // with its error text and not as a puzzling byte difference later.
    const RaceDayFiles day = ReadRaceDayFiles(kDay, "01", kRaceFile | kRunnerFile | kPayoutFile);
    EXPECT_FALSE(day.Damaged()) << day.Error();
  }
  // gtest builds a new fixture object for each test, so nothing this reader holds passes from one
  // test to the next.
  OldJravanRunFiles files_;
};

// The runner entry of a runner stored by Runner() (race r, number n).
std::string PlainEntry(int r, int n) {
  const std::string number = (n < 10 ? "0" : "") + std::to_string(n);
  // The field has one digit. Numbers pair up and stop at 8: 1 and 2 give 1, 15 and 16 give 8, and
  // 17, which would give 9, stays at 8.
  const int waku = (n + 1) / 2 > 8 ? 8 : (n + 1) / 2;
  // With two bytes to a full-width character the pieces add up to 63: 2 + 1 + 10 + 18 + 4 + 1 + 5
  // + 8 + 1 + 5 + 8. Zen pads the names to their fixed widths; a piece of another length would
  // shift every entry after it.
  return number + std::to_string(waku) + RunnerId(r, n) + "ウマ" + Zen(7) + "1570" + "0" + "01111" + "騎手" + Zen(2) +
         "0" + "01234" + "調教師" + Zen(1);
}

// Horse 1 of the 18-runner race differs from PlainEntry in its id, its name and two digits, 1 and
// 2 where plain runners have 0. The name fills all nine characters and needs no padding, so the
// entry is still 63 bytes.
const std::string kEntry1 = std::string("01") + "1" + kCardHorse + "アイウエオカキクケ" + "1570" + "1" + "01111" +
                            "騎手" + Zen(2) + "2" + "01234" + "調教師" + Zen(1);

// These 84 bytes stand at 232 to 315 in both the card and the results. A race without a course
// record has 84 bytes of zeros and full-width spaces there, so the fields behind keep their
// offsets.
const std::string kCourseBlock = std::string("1") + "1304" + "2023061105030811" + "1" + "1" + "00" + "2019100005" +
                                 "レコードホルダー" + Zen(1) + "2" + "550" + "05339" + "ラモール" + "0" + "00399" +
                                 "松枝栄" + Zen(1);

// Offsets 0..107 of both races' card and results records.
std::string Head18() {
  // The title is padded to 30 characters, 60 bytes. With the 16-byte race key, the digit after it
  // and the 31 bytes behind the title, the head comes to 108.
  return std::string(kRace18) + "7" + "テスト記念" + Zen(25) + "テスト" + "005" + "A" + "13" + "A00" + "3" +
         Zeros(12) + "999";
}

TEST_F(OldJravanCardResultsTest, RaceCardOfEighteenRunnersByteForByte) {
  const OldJravanCardRecords card = BuildOldJravanCard(files_, Race18());
  std::string entries = kEntry1;
  for (int n = 2; n <= 18; ++n) entries += PlainEntry(1, n);
  // The card fills five of the seven 7-digit values at 148 and three of the five at 197 and leaves
  // the rest zero, while the results record of the same race fills them all. The 24 bytes at 108
  // are blank here too and hold text only in the results. Eighteen entries of 63 bytes lead from
  // 327 to 1461.
  const std::string expected = ExpectedRecord(kJracDen1Size)
                                   .At(0, Head18())
                                   .At(108, Zen(12))
                                   .At(132, "1600")
                                   .At(136, "11")
                                   .At(138, Zeros(10))
                                   .At(148, Rep("0100000", 5))
                                   .At(183, Zeros(14))
                                   .At(197, Rep("0020000", 3))
                                   .At(218, Zeros(14))
                                   .At(232, kCourseBlock)
                                   .At(316, "000")
                                   .At(319, "1540")
                                   .At(323, "1")
                                   .At(324, "18")
                                   .At(326, "0")
                                   .At(327, entries)
                                   .At(1461, "\r\n")
                                   .Done();
  ExpectSameBytes(card.den1, expected);
  EXPECT_TRUE(card.den2.empty());
  // A horse record for every runner placed, in horse-number order.
  ASSERT_EQ(card.runners.size(), 18u);
  // Horse 1 has an id of its own, the others those of RunnerId. The trainer field joins the
  // five-digit code and the name padded to four characters, as in the entry.
  EXPECT_EQ(card.runners[0].horseId, kCardHorse);
  EXPECT_EQ(card.runners[0].nameHead, "ア");
  EXPECT_EQ(card.runners[0].trainer, "01234調教師　");
  EXPECT_EQ(card.runners[6].horseId, RunnerId(1, 7));
  EXPECT_EQ(card.runners[17].horseId, RunnerId(1, 18));
}

TEST_F(OldJravanCardResultsTest, RaceOfTwentyEightRunnersContinuesInTheSecondMember) {
  const OldJravanCardRecords card = BuildOldJravanCard(files_, Race28());
  // The size must hold before the pieces are cut out below, since substr throws when its start
  // lies past the end.
  ASSERT_EQ(card.den1.size(), kJracDen1Size);
  // No short name and no grade: the mark "0"; no course record at 1400 m
  // dirt: the block of zeros and full-width spaces.
  EXPECT_EQ(card.den1.substr(232, 84), Zeros(35) + Zen(9) + Zeros(9) + Zen(4) + Zeros(6) + Zen(4));
  // Read as 1625 at 319, the class mark 0 at 323, the count 28 at 324 and a 0 at 326.
  EXPECT_EQ(card.den1.substr(319, 8), "1625028" "0");
  // Numbers 1 to 18 in the first member, 19 to 28 in the second.
  std::string first;
  for (int n = 1; n <= 18; ++n) first += PlainEntry(2, n);
  ExpectSameBytes(card.den1.substr(327), first + "\r\n");
  std::string second;
  for (int n = 19; n <= 28; ++n) second += PlainEntry(2, n);
  // The second member repeats the 16-byte race key and has no other head; ten entries of 63 bytes
  // lead from 16 to 646.
  const std::string den2 =
      ExpectedRecord(kJracDen2Size).At(0, kRace28).At(16, second).At(646, "\r\n").Done();
  ExpectSameBytes(card.den2, den2);
  ASSERT_EQ(card.runners.size(), 28u);
  // One list serves both members, so index 18 is number 19, the first entry of the second member.
  EXPECT_EQ(card.runners[18].horseId, RunnerId(2, 19));
  EXPECT_EQ(card.runners[27].horseId, RunnerId(2, 28));
}

// Grades A and C give 1 with or without a short name in these cases. For D, E and a blank grade
// the short name decides: 2 when there is one, 0 when there is none.
TEST_F(OldJravanCardResultsTest, ClassMarkByGradeAndShortName) {
  struct Case {
    const char* grade;
    const char* shortName;
    const char* mark;
  } cases[] = {{"A", "", "1"}, {"C", "テスト", "1"}, {"D", "", "0"}, {"E", "テスト", "2"}, {" ", "テスト", "2"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.grade) + c.shortName);
    const std::string race =
        RecordBuilder("RA", '7').Set(RA::GradeCD, c.grade).SetZen(RA::Ryakusyo3, c.shortName).Build();
    EXPECT_EQ(OldJravanClassMark(race), c.mark);
  }
}

// The result entry of a runner stored by Runner(), before its own changes.
std::string PlainResult(int r, int n, const std::string& order) {
  // The 66 bytes added to the entry make 129. The order argument is two placings of two digits
  // each and lands at offset 91 of the entry.
  return PlainEntry(r, n) + "0" + "480" + "+04" + Zeros(8) + "000" + "000" + "0000" + Blanks(3) + order + "00" +
         "0000" + Zeros(7) + Zeros(7) + Zeros(14);
}

TEST_F(OldJravanCardResultsTest, ResultsOfEighteenRunnersWithADeadHeatByteForByte) {
  const OldJravanResultRecords results = BuildOldJravanResults(files_, Race18());
  // The winner carries values in fields that PlainResult leaves zero or blank, at the same widths.
  // Number 2 below has the placings 02 and 01: it shares first place in the second one, which is
  // the dead heat.
  std::string entries = kEntry1 + "0" + "480" + "+04" + "01010201" + "466" + "000" + "1331" + "D  " + "0101" + "03" +
                        "0052" + "1000000" + "0020000" + Zeros(14);
  entries += PlainResult(1, 2, "0201");
  // Body weight "999", a change of -105; a second margin code.
  std::string third = PlainResult(1, 3, "0303");
  // Offset 64 is the weight, three digits, followed by the signed change. The weight 999 comes out
  // as 000, and -105, too wide for a sign and two digits, stops at -99.
  third.replace(64, 6, "000-99");
  entries += third;
  std::string fourth = PlainResult(1, 4, "0404");
  fourth.replace(88, 3, "   ");
  entries += fourth;
  for (int n = 5; n <= 18; ++n) {
    const std::string order = (n < 10 ? "0" : "") + std::to_string(n);
    entries += PlainResult(1, n, order + order);
  }
  // There are 25 lap slots of three digits, 75 bytes from 649 to 724. Eight are used, 111 to 118,
  // and the other 17 are zeros.
  std::string laps;
  for (int lap = 1; lap <= 8; ++lap) laps += std::to_string(110 + lap);
  laps += Zeros(3 * 17);
  // Win, place and bracket slots take 11 bytes, quinella and wide slots 15. With 3, 5, 3, 3 and 7
  // slots that is 33 + 55 + 33 + 45 + 105 = 271 bytes, from 333 to 604. The dead heat fills two
  // win slots, for numbers 1 and 2.
  const std::string payouts = std::string("01") + "3456789" + "03" + "02" + "0000250" + "01" + Zeros(11) +  // win
                              "01" + "0000150" + "02" + Zeros(11 * 4) +                                   // place
                              Zeros(33) +                                                                 // bracket
                              "0102" + "23456789" + "001" + Zeros(30) +                                   // quinella
                              Zeros(105);                                                                 // wide
  // Unlike the card, this record goes on after 326 with counts, going, weather, payouts and laps,
  // so its entries start at 724; eighteen of 129 bytes end at 3046.
  const std::string expected = ExpectedRecord(kJracSei1Size)
                                   .At(0, Head18())
                                   .At(108, "オープン" + Zen(8))
                                   .At(132, "1600")
                                   .At(136, "11")
                                   .At(138, Zeros(10))
                                   .At(148, Rep("0100000", 7))
                                   .At(197, Rep("0020000", 5))
                                   .At(232, kCourseBlock)
                                   .At(316, "000")
                                   .At(319, "1540")
                                   .At(323, "1")
                                   .At(324, "18")
                                   .At(326, "0")
                                   .At(327, "17")
                                   .At(329, "16")
                                   .At(331, "2")
                                   .At(332, "1")
                                   .At(333, payouts)
                                   .At(604, Zeros(45))
                                   .At(649, laps)
                                   .At(724, entries)
                                   .At(3046, "\r\n")
                                   .Done();
  ExpectSameBytes(results.sei1, expected);
  EXPECT_TRUE(results.sei2.empty());
  // Exacta and trio; the trifecta, not sold, is not exported anyway.
  const std::string seih = ExpectedRecord(kJracSeihSize)
                               .At(0, kRace18)
                               .At(16, "0102" "00000500" "001" "0201" "00000600" "002" + Zeros(60))
                               .At(106, "010203" "00001234" "004" + Zeros(34))
                               .At(157, "\r\n")
                               .Done();
  // Six exacta slots of 15 bytes run from 16 to 106 and three trio slots of 17 from 106 to 157.
  // The dead heat pays both orders, 01 02 and 02 01.
  ExpectSameBytes(results.seih, seih);
}

// A final race always has its payout record (else the day is damaged and
// nothing of it is made); one with a win payout and no exacta has the win
// slot alone and no JracSeih record.
TEST_F(OldJravanCardResultsTest, ResultsOfTwentyEightRunnersContinueInTheSecondMember) {
  const OldJravanResultRecords results = BuildOldJravanResults(files_, Race28());
  ASSERT_EQ(results.sei1.size(), kJracSei1Size);
  EXPECT_EQ(results.sei1.substr(323, 10), "0280" "2828" "4" "2");  // mark, counts, dirt going, weather
  // One win slot of 11 bytes is filled; the other 260 payout bytes stay zero.
  EXPECT_EQ(results.sei1.substr(333, 271), std::string("01") + "0000320" + "01" + Zeros(271 - 11));
  EXPECT_TRUE(results.seih.empty());
  std::string first;
  for (int n = 1; n <= 18; ++n) {
    const std::string order = (n < 10 ? "0" : "") + std::to_string(n);
    first += PlainResult(2, n, order + order);
  }
  ExpectSameBytes(results.sei1.substr(724), first + "\r\n");
  std::string second;
  for (int n = 19; n <= 28; ++n) second += PlainResult(2, n, std::to_string(n) + std::to_string(n));
  const std::string sei2 =
      ExpectedRecord(kJracSei2Size).At(0, kRace28).At(16, second).At(1306, "\r\n").Done();
  ExpectSameBytes(results.sei2, sei2);
}

// The entries past a race's registered runners are blank, and no horse
// record is made for them; a race of more than 18 has the second member
// up to number 28 whatever its count.
TEST_F(OldJravanCardResultsTest, NumbersPastTheRegisteredRunnersAreBlankEntries) {
  // With 16 registered the blanks fall in the first member, with 20 in the second.
  struct Case {
    const char* key;
    int r;  // the runners' ids (RunnerId)
    int registered;
  } cases[] = {{"2024061605030801", 3, 16}, {"2024061605030802", 4, 20}};
  for (const Case& c : cases) {
    const std::string race = RecordBuilder("RA", '7')
                                 .Set(RA::RaceKey, c.key)
                                 .Set(RA::Kyori, 1200)
                                 .Set(RA::TrackCD, 24)
                                 .Set(RA::TorokuTosu, c.registered)
                                 .Set(RA::SyussoTosu, c.registered)
                                 .Set(RA::NyusenTosu, c.registered)
                                 .Build();
    Store(race);
    for (int n = 1; n <= c.registered; ++n) Store(Runner(c.key, c.r, n).Build());
    Store(RecordBuilder("HR", '2').Set(HR::RaceKey, c.key).Set(HR::PayTansyoUmaban.At(1), 1).Build());
  }
  // The check in SetUp ran before these races were stored, so the day is checked again.
  ExpectSoundDay();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.registered);
    const std::string race = files_.RARecord(c.key, files_.faults);
    ASSERT_FALSE(race.empty());
    const OldJravanCardRecords card = BuildOldJravanCard(files_, race);
    const OldJravanResultRecords results = BuildOldJravanResults(files_, race);
    std::string den1, den2, sei1, sei2;
    // All 28 numbers are laid out whatever the count. With 20 registered, 21 to 28 become blanks
    // as wide as an entry, 63 bytes on the card and 129 in the results.
    for (int n = 1; n <= 28; ++n) {
      const bool placed = n <= c.registered;
      const std::string order = (n < 10 ? "0" : "") + std::to_string(n);
      (n <= 18 ? den1 : den2) += placed ? PlainEntry(c.r, n) : Blanks(63);
      (n <= 18 ? sei1 : sei2) += placed ? PlainResult(c.r, n, order + order) : Blanks(129);
    }
    ExpectSameBytes(card.den1.substr(327), den1 + "\r\n");
    ExpectSameBytes(results.sei1.substr(724), sei1 + "\r\n");
    // With 16 registered the second strings built above hold only blanks and are not compared: the
    // second members must be empty, not blank records.
    if (c.registered > 18) {
      ExpectSameBytes(card.den2, c.key + den2 + "\r\n");
      ExpectSameBytes(results.sei2, c.key + sei2 + "\r\n");
    } else {
      EXPECT_TRUE(card.den2.empty());
      EXPECT_TRUE(results.sei2.empty());
    }
    ASSERT_EQ(card.runners.size(), static_cast<std::size_t>(c.registered));
    EXPECT_EQ(card.runners.back().horseId, RunnerId(c.r, c.registered));
  }
}

TEST_F(OldJravanCardResultsTest, LocalResultCountsItsStartersAndKeepsEighteenRunners) {
  const std::string key = "2024061244010111";
  // The two counts of 99 contradict the 20 runners stored below, so a builder that copied them
  // instead of counting would fail.
  Store(RecordBuilder("RA", 'A')
            .Set(RA::RaceKey, key)
            .Set(RA::GradeCD, "A")
            .SetZen(RA::Ryakusyo3, "テスト")
            .Set(RA::Kyori, 1200)
            .Set(RA::TrackCD, 24)
            .Set(RA::TorokuTosu, 20)
            .Set(RA::SyussoTosu, 99)
            .Set(RA::NyusenTosu, 99)
            .Set(RA::DirtBabaCD, 3)
            .Build());
  for (int n = 1; n <= 20; ++n) {
    RecordBuilder runner = Runner(key.c_str(), 3, n, 'A');
    if (n == 2) runner.Set(SE::IJyoCD, 1);
    if (n == 3) runner.Set(SE::IJyoCD, 4);
    Store(runner.Build());
  }
  const std::string race = files_.RARecord(key, files_.faults);
  ASSERT_FALSE(race.empty());
  const std::string sei1 = BuildOldJravanLocalResult(files_, race);
  ASSERT_EQ(sei1.size(), kJracSei1Size);
  // No course record, the mark "0" for a grade "A" race, counts from the
  // runners, zero payouts.
  EXPECT_EQ(sei1.substr(232, 84), Zeros(35) + Zen(9) + Zeros(9) + Zen(4) + Zeros(6) + Zen(4));
  // The fields are mark 0, 20 registered, a 0, 19 starters, 18 finishers, going 3 and weather 0.
  // Of the two runners given a code above, one is missing from the starters and both from the
  // finishers.
  EXPECT_EQ(sei1.substr(323, 10), "0200" "1918" "3" "0");
  EXPECT_EQ(sei1.substr(333, 271), Zeros(271));
  // Entry 18 starts at 724 + 129 * 17 = 2917 and ends at 3046, where the line end follows at once:
  // numbers 19 and 20 are counted but get no entry.
  EXPECT_EQ(sei1.substr(724 + 129 * 17, 129), PlainResult(3, 18, "1818"));
  EXPECT_EQ(sei1.substr(3046), "\r\n");
}

}  // namespace
}  // namespace tavrin
