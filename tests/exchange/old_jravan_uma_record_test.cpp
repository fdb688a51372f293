#include "exchange/old_jravan_uma_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "core/dates.h"
#include "core/program_tables.h"
#include "core/settings.h"
#include "exchange/old_jravan_run_files.h"
#include "racecard/day_file_cache.h"
#include "store/store_files.h"
#include "tests/core/core_fixture.h"
#include "tests/exchange/old_jravan_world.h"

namespace tavrin {
namespace {

using namespace test;

std::string Rep(const std::string& piece, int n) {
  std::string text;
  for (int i = 0; i < n; ++i) text += piece;
  return text;
}
std::string Zen(int n) { return Rep("　", n); }
std::string Zeros(int n) { return std::string(static_cast<std::size_t>(n), '0'); }
std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// The expected record written out piece by piece from the record layout;
// each piece states the offset it must start at.
class Expected {
 public:
  explicit Expected(std::size_t size = 2881) : size_(size) {}
  Expected& At(std::size_t offset, const std::string& piece) {
    EXPECT_EQ(bytes_.size(), offset) << "piece before offset " << offset;
    bytes_ += piece;
    return *this;
  }
  std::string Done() {
    EXPECT_EQ(bytes_.size(), size_);
    return std::move(bytes_);
  }

 private:
  std::size_t size_;
  std::string bytes_;
};

// Byte-for-byte comparison that names the first offset that differs.
void ExpectSameRecord(const std::string& actual, const std::string& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < actual.size(); ++i) {
    if (actual[i] != expected[i]) {
      ADD_FAILURE() << "first difference at offset " << i << ": got [" << actual.substr(i, 24) << "] want ["
                    << expected.substr(i, 24) << "]";
      return;
    }
  }
}

class OldJravanUmaRecordTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    FillSeasonStartTbl();
    TodayYear = 2024;
    TodayMonth = 7;
    OJDataS6 = 1;
    OldJravanLocalRaceKeys.clear();
  }

  OldJravanUmaRequest Request(const std::string& horseId, const std::string& nameHead) const {
    return {"20240616", "13", "20240613", "01234調教師Ａ", horseId, nameHead};
  }
};

const std::string kTrainer = "01234調教師Ａ";

TEST_F(OldJravanUmaRecordTest, RecordOfAHorseWithCentralLocalAndOverseasRunsByteForByte) {
  StoreHorseA();
  OldJravanRunFiles files;
  const OldJravanUmaRecord record = BuildOldJravanUmaRecord(files, Request(kHorseA, "テ"));
  ASSERT_TRUE(record.horseFound);
  EXPECT_FALSE(record.countError);

  // Slot 1: the central race of 2024-06-09 on dirt (track 23: the dirt
  // going "2"), its rival's name kept whole where its ninth character's
  // second byte looks like a first byte.
  const std::string central = Expected(215)
                                  .At(0, "2024060905020108")
                                  .At(16, "テスト")
                                  .At(22, " ")
                                  .At(23, "13A003")
                                  .At(29, "016")
                                  .At(32, "３勝クラス" + Zen(7))
                                  .At(56, "1800")
                                  .At(60, "23")
                                  .At(62, Zeros(10))
                                  .At(72, "16")
                                  .At(74, "15")
                                  .At(76, "15")
                                  .At(78, "2")
                                  .At(79, "1")
                                  .At(80, "05")
                                  .At(82, "3")
                                  .At(83, "1")
                                  .At(84, "570")
                                  .At(87, "1")
                                  .At(88, "01111")
                                  .At(93, "騎手Ａ　")
                                  .At(101, "0")
                                  .At(102, "01234調教師Ａ")
                                  .At(115, "0")
                                  .At(116, "480")
                                  .At(119, "-12")
                                  .At(122, "03030202")
                                  .At(130, "000")
                                  .At(133, "356")
                                  .At(136, "1512")
                                  .At(140, "D  ")
                                  .At(143, "0303")
                                  .At(147, "02")
                                  .At(149, "0045")
                                  .At(153, "0010000")
                                  .At(160, "0000050")
                                  .At(167, Zeros(14))
                                  .At(181, "2019100009")
                                  .At(191, "アイウエオカキクメ")
                                  .At(209, "560")
                                  .At(212, "+03")
                                  .Done();
  // Slot 2: 大井, starters and finishers counted from its runners (number 2
  // scratched, number 3 did not finish), not taken from the race record.
  const auto otherSlot = [](const std::string& key, const std::string& distance, const std::string& track,
                            const std::string& counts, const std::string& goingWeather,
                            const std::string& umaban, const std::string& order) {
    return Expected(215)
        .At(0, key)
        .At(16, Zen(3))
        .At(22, " ")
        .At(23, "00   0")
        .At(29, "000")
        .At(32, Zen(12))
        .At(56, distance)
        .At(60, track)
        .At(62, Zeros(10))
        .At(72, counts)
        .At(78, goingWeather)
        .At(80, umaban)
        .At(82, "0")
        .At(83, "0")
        .At(84, "000")
        .At(87, "0")
        .At(88, "00000")
        .At(93, Zen(4))
        .At(101, "0")
        .At(102, "00000" + Zen(4))
        .At(115, "0")
        .At(116, "000")
        .At(119, "000")
        .At(122, Zeros(8))
        .At(130, "000")
        .At(133, "000")
        .At(136, "0000")
        .At(140, "   ")
        .At(143, order)
        .At(147, "00")
        .At(149, "0000")
        .At(153, Zeros(7))
        .At(160, Zeros(7))
        .At(167, Zeros(14))
        .At(181, Zeros(10))
        .At(191, Zen(9))
        .At(209, "000")
        .At(212, "000")
        .Done();
  };
  const std::string local = otherSlot(kLocal, "1200", "24", "030201", "32", "01", "0101");
  const std::string overseas = otherSlot(kOverseas, "2400", "17", "020202", "11", "00", "0505");

  const std::string expected =
      Expected()
          .At(0, "2019100001")
          .At(10, "1")
          .At(11, "20240613")
          .At(19, Zeros(9))
          .At(28, "テストホース" + Zen(12))
          .At(64, "20190401")
          .At(72, "1")
          .At(73, "1")
          .At(74, "03")
          .At(76, "01")
          .At(78, "ＳＩＲＥ" + Zen(14))
          .At(114, Zeros(21))
          .At(135, "ダム　号" + Zen(14))
          .At(171, Zeros(21))
          .At(192, "ハハチチ" + Zen(14))
          .At(228, Zeros(21))
          .At(249, Zen(18))
          .At(285, Zeros(21))
          .At(306, Zen(18))
          .At(342, Zeros(21))
          .At(363, Zen(18))
          .At(399, Zeros(21))
          .At(420, "日高" + Zen(8))
          .At(440, Zen(2))
          .At(444, "アイウエオカキクケコサシスセソタチツテメ")
          .At(484, Zeros(6))
          .At(490, "オーナー" + Zen(16))
          .At(530, Zeros(20))
          .At(550, kTrainer)
          .At(563, "1")
          .At(564, Zen(10))
          .At(584, Zen(2))
          // The run after the day taken out: 3,800,000 yen of prize, 10,000
          // of added prize and half the stored 4,000,000 of a shared win.
          .At(588, "0120000")
          .At(595, "0004000")
          .At(602, "0100000")
          .At(609, "0000000")
          .At(616, "000000001006")                   // all central: the win taken out
          .At(628, Rep("000000000000", 5))           // turf right, left (win out), dirt, jump
          .At(688, "000000001000")                   // turf, good: the win taken out
          .At(700, Rep("000000000000", 11))          // other goings
          .At(832, Rep("000000000000", 6))           // distances (turf to 1600: win out)
          .At(904, central)
          .At(1119, local)
          .At(1334, overseas)
          .At(1549, Blanks(215 * 2))
          .At(1979, Blanks(900))
          .At(2879, "\r\n")
          .Done();
  ExpectSameRecord(record.bytes, expected);
  // Eight starts stored, the win after the day out: 7; the index holds 4
  // runs before the day, of which the card without result does not count
  // (the win after the day counts neither way).
  EXPECT_EQ(record.missingRuns, 4);
  EXPECT_EQ(OldJravanLocalRaceKeys, std::string(kLocal) + kOverseas);
}

TEST_F(OldJravanUmaRecordTest, HorseWithoutHorseRecordGetsItsOwnBlankRecordNotThePreviousHorses) {
  StoreHorseA();
  OldJravanRunFiles files;
  ASSERT_TRUE(BuildOldJravanUmaRecord(files, Request(kHorseA, "テ")).horseFound);
  WriteIndex(kHorseB, std::string(kCentral) + "06");
  const OldJravanUmaRecord record = BuildOldJravanUmaRecord(files, Request(kHorseB, "ナシ"));
  EXPECT_FALSE(record.horseFound);
  EXPECT_EQ(record.missingRuns, 5);
  const std::string expected = Expected()
                                   .At(0, "2019100002")
                                   .At(10, "0")
                                   .At(11, "20240613")
                                   .At(19, Zeros(9))
                                   .At(28, Zen(18))
                                   .At(64, Zeros(8))
                                   .At(72, "0")
                                   .At(73, "0")
                                   .At(74, "00")
                                   .At(76, "00")
                                   .At(78, Zen(18) + Zeros(21))
                                   .At(135, Zen(18) + Zeros(21))
                                   .At(192, Zen(18) + Zeros(21))
                                   .At(249, Zen(18) + Zeros(21))
                                   .At(306, Zen(18) + Zeros(21))
                                   .At(363, Zen(18) + Zeros(21))
                                   .At(420, Zen(10))
                                   .At(440, Zen(2))
                                   .At(444, Zen(20))
                                   .At(484, Zeros(6))
                                   .At(490, Zen(20))
                                   .At(530, Zeros(20))
                                   .At(550, kTrainer)
                                   .At(563, "0")
                                   .At(564, Zen(10))
                                   .At(584, Zen(2))
                                   .At(588, Zeros(28))
                                   .At(616, Zeros(288))
                                   .At(904, Blanks(1075 + 900))
                                   .At(2879, "\r\n")
                                   .Done();
  ExpectSameRecord(record.bytes, expected);
}

TEST_F(OldJravanUmaRecordTest, ARecordThatCannotBeMadeGivesWayToTheBlankOneAndKeepsTheMemberBeforeIt) {
  StoreHorseA();
  // A horse whose stored win count is no number: taking its win after the
  // day out of it fails.
  const std::string horse = "2019100003";
  Store(RecordBuilder("UM", '3')
            .Set(UM::KettoNum, horse)
            .Set(UM::BirthDate, "20190401")
            .SetZen(UM::Bamei, "テストホース")
            .Set(UM::ChakuChuo, "ab1000000000000000")
            .Build());
  Store(RecordBuilder("SE", '7')
            .Set(SE::RaceKey, kAfter)
            .Set(SE::Umaban, 5)
            .Set(SE::KettoNum, horse)
            .Set(SE::KakuteiJyuni, 1)
            .Build());
  WriteIndex(horse, std::string(kAfter) + "05");
  OldJravanRunFiles files;
  std::string member = "before";
  const OldJravanUmaOutcome appended = AppendOldJravanUmaRecord(files, Request(horse, "テ"), member);
  EXPECT_TRUE(appended.countError);
  EXPECT_FALSE(appended.horseFound);
  EXPECT_EQ(appended.missingRuns, 5);
  ExpectSameRecord(member, "before" + BlankOldJravanUmaRecord(Request(horse, "テ")).bytes);
}

TEST_F(OldJravanUmaRecordTest, LocalRacesAreNotedOnceAndOnlyWhileLocalResultsAreMade) {
  StoreHorseA();
  OldJravanRunFiles files;
  BuildOldJravanUmaRecord(files, Request(kHorseA, "テ"));
  BuildOldJravanUmaRecord(files, Request(kHorseA, "テ"));
  EXPECT_EQ(OldJravanLocalRaceKeys, std::string(kLocal) + kOverseas);

  OldJravanLocalRaceKeys.clear();
  OJDataS6 = 0;
  BuildOldJravanUmaRecord(files, Request(kHorseA, "テ"));
  EXPECT_EQ(OldJravanLocalRaceKeys, "");
}

TEST_F(OldJravanUmaRecordTest, EachStoreFileIsReadOnceForAHorse) {
  StoreHorseA();
  OldJravanRunFiles files;
  BuildOldJravanUmaRecord(files, Request(kHorseA, "テ"));
  // UM, and per race day RA and SE: five days, the local and overseas ones
  // in their own folder.
  EXPECT_EQ(files.FilesRead(), 11u);
  BuildOldJravanUmaRecord(files, Request(kHorseA, "テ"));
  EXPECT_EQ(files.FilesRead(), 11u);
}

// A horse of 57 runs on 2023 days, all fifth in central races; the newest
// of them of data kind newestKind and won.
void StoreLongCareer(const std::string& id, char newestKind) {
  Store(RecordBuilder("UM", '1')
            .Set(UM::KettoNum, id)
            .Set(UM::BirthDate, "20190401")
            .SetZen(UM::Bamei, "ナガイウマ")
            .Set(UM::ChakuChuo, "000000000000000060")
            .Build());
  std::string index;
  for (int k = 0; k < 57; ++k) {
    char date[16];
    std::snprintf(date, sizeof date, "2023%02d%02d", 1 + k / 28, 1 + k % 28);
    const std::string key = std::string(date) + "05010101";
    const bool newest = k == 56;
    Store(RecordBuilder("RA", '7').Set(RA::RaceKey, key).Set(RA::Kyori, 1600).Set(RA::TrackCD, 11).Build());
    Store(RecordBuilder("SE", newest ? newestKind : '7')
              .Set(SE::RaceKey, key)
              .Set(SE::Umaban, 1)
              .Set(SE::KettoNum, id)
              .Set(SE::KakuteiJyuni, newest ? 1 : 5)
              .Build());
    index += key + "01";
  }
  WriteIndex(id, index);
}

TEST_F(OldJravanUmaRecordTest, FiftyFiveRunsFillEveryPlaceAndOnlyANewestEarlyResultIsCounted) {
  struct Case {
    const char* name;
    const char* horseId;
    char newestKind;
    const char* allCentral;
  } cases[] = {
      {"results of the week (kind 6): counted", "2019100003", '6', "001000000060"},
      {"final results (kind 7): in the stored counts already", "2019100004", '7', "000000000060"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each horse's career in a store of its own: in one store the two would
    // run under the same number in every race.
    JraDataDir = Home() + "/JraData-" + c.horseId;
    StoreLongCareer(c.horseId, c.newestKind);
    OldJravanRunFiles files;
    const OldJravanUmaRecord record = BuildOldJravanUmaRecord(files, Request(c.horseId, "ナ"));
    ASSERT_EQ(record.bytes.size(), 2881u);
    EXPECT_EQ(record.bytes.substr(616, 12), c.allCentral);
    // Slot 1 the newest run; the fiftieth short entry the 55th newest; two
    // runs are left over, so nothing is missing.
    EXPECT_EQ(record.bytes.substr(904, 16), "2023030105010101");
    EXPECT_EQ(record.bytes.substr(1979 + 18 * 49, 18), "202301030501010101");
    EXPECT_EQ(record.missingRuns, 0);
  }
}

// One run's files keep each horse's index and what its races hold: the
// records of a horse for several race dates, in either order, are those
// that files made afresh give; and after a store change the run reads the
// horse's index again.
TEST_F(OldJravanUmaRecordTest, RecordsOfOneRunAreThoseOfFreshFilesForEveryRaceDate) {
  StoreHorseA();
  StoreLongCareer("2019100005", '7');
  struct Ask {
    const char* horseId;
    const char* nameHead;
    const char* raceDate;
  };
  std::vector<Ask> asks = {
      {kHorseA, "テ", "20240624"}, {kHorseA, "テ", "20240616"}, {kHorseA, "テ", "20240609"},
      {kHorseA, "テ", "20240101"}, {kHorseA, "テ", "20231001"}, {"2019100005", "ナ", "20230302"},
      {"2019100005", "ナ", "20230115"}, {"2019100005", "ナ", "20230201"}, {"2019100005", "ナ", "20220101"},
  };
  const auto request = [&](const Ask& ask) {
    OldJravanUmaRequest r = Request(ask.horseId, ask.nameHead);
    r.raceDate = ask.raceDate;
    return r;
  };
  for (const bool reversed : {false, true}) {
    SCOPED_TRACE(reversed ? "oldest first" : "newest first");
    if (reversed) std::reverse(asks.begin(), asks.end());
    OldJravanRunFiles run;
    for (const Ask& ask : asks) {
      SCOPED_TRACE(std::string(ask.horseId) + " " + ask.raceDate);
      OldJravanRunFiles fresh;
      const OldJravanUmaRecord expected = BuildOldJravanUmaRecord(fresh, request(ask));
      const OldJravanUmaRecord record = BuildOldJravanUmaRecord(run, request(ask));
      ExpectSameRecord(record.bytes, expected.bytes);
      EXPECT_EQ(record.missingRuns, expected.missingRuns);
    }
  }

  OldJravanRunFiles run;
  const Ask ask{kHorseA, "テ", "20240616"};
  const OldJravanUmaRecord before = BuildOldJravanUmaRecord(run, request(ask));
  // The run after the day and the central run leave the index, and the
  // store tells that its files changed, as every write through it does.
  WriteIndex(kHorseA, std::string(kCardOnly) + "07" + kOverseas + "00" + kLocal + "01");
  ++StoreGeneration;
  OldJravanRunFiles fresh;
  const OldJravanUmaRecord expected = BuildOldJravanUmaRecord(fresh, request(ask));
  EXPECT_NE(expected.bytes, before.bytes);
  ExpectSameRecord(BuildOldJravanUmaRecord(run, request(ask)).bytes, expected.bytes);
}

}  // namespace
}  // namespace tavrin
