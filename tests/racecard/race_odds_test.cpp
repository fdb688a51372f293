/*
 * Checks how the odds of the open race travel from the day files into the global arrays the race
 * card shows, and how ranks, time codes and synthetic odds are derived from them. The loading
 * tests open a race, write records, call LoadOdds and then compare the globals, so race, card kind
 * and files must all be in place before the load. The O1 to O6 files are the first source, and a
 * KOL file serves when they give no settled win odds. The remaining tests skip the files and hand
 * small arrays straight to the ranking, time code and synthetic-odds functions.
 */
#include "racecard/race_odds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "core/text_routines.h"
#include "racecard/odds_indexes.h"
#include "racecard/odds_kol.h"
#include "racecard/odds_state.h"
#include "racecard/odds_texts.h"
#include "racecard/race_card_services.h"
#include "store/layouts_odds.h"
#include "store/odds_snapshot.h"
#include "store/race_day_paths.h"
#include "store/record.h"
#include "tests/racecard/odds_fixture.h"
#include "tests/store/jvdata_reference.h"

namespace tavrin {
namespace {

// LoadRaceOdds, which met no damaged store file.
void LoadOdds() {
  StoreFaults faults;
  LoadRaceOdds(0, faults);
  // A test that expects missing odds would also pass on a file that could not be parsed, so the
  // fault text is checked on each load, whatever the test looks for afterwards.
  EXPECT_EQ(faults.Text(), "");
}

// Pads with zeros up to width and does not cut: Digits(21, 4) is "0021", while a value with more
// digits than width comes back longer and so fails the comparison.
std::string Digits(long long value, int width) {
  char text[32];
  std::snprintf(text, sizeof text, "%0*lld", width, value);
  return text;
}

// The helpers build records field by field, so a test states just the fields it is about. WinOdds
// and KolRecord take raw text instead of numbers because marks such as "****" or "/    " must
// reach the loader unchanged.
class RaceOddsTest : public test::OddsTest {
 protected:
  // Records of every bet type for the open race whose odds name their own
  // combination: win odds of horse n are n + 10 tenths, the place range
  // n + 20 to n + 30, bracket pair a-b a*10+b, a pair or ordered pair i, j
  // i*100+j, a triple i, j, l i*10000+j*100+l.
  void WriteEveryBetType(const std::string& key, char kind = '5') {
    RecordBuilder o1 = Odds("O1", key, kind);
    o1.Set(O1::HappyoTime, "05261450");
    for (int n = 1; n <= 18; ++n) {
      o1.Set(O1::TansyoOdds.At(n), n + 10).Set(O1::FukusyoOddsLow.At(n), n + 20);
      o1.Set(O1::FukusyoOddsHigh.At(n), n + 30);
    }
    // Bracket pairs start at b = a because two horses of one bracket also form a pair; this gives
    // 8 * 9 / 2 = 36 entries.
    for (int a = 1; a <= 8; ++a) {
      for (int b = a; b <= 8; ++b) o1.Set(O1::WakurenOdds.At(WakurenIndex(a, b)), a * 10 + b);
    }
    // The win votes need more than 32 bits, so a counter narrowed anywhere on the way would change
    // the figure. The other totals are small and distinct, which shows at once if two bet types
    // are swapped.
    o1.Set(O1::TotalHyosuTansyo, 10000000001LL).Set(O1::TotalHyosuFukusyo, 2).Set(O1::TotalHyosuWakuren, 3);
    RecordBuilder o2 = Odds("O2", key, kind), o3 = Odds("O3", key, kind), o4 = Odds("O4", key, kind);
    RecordBuilder o5 = Odds("O5", key, kind), o6 = Odds("O6", key, kind);
    for (int i = 1; i <= 18; ++i) {
      for (int j = 1; j <= 18; ++j) {
        if (i < j) {
          o2.Set(O2::UmarenOdds.At(UmarenIndex(i, j)), i * 100 + j);
          o3.Set(O3::WideOddsLow.At(UmarenIndex(i, j)), i * 100 + j);
          // The upper bound swaps the two numbers, so pair 1-2 runs from 102 to 201. With i below
          // j the upper bound stays above the lower one, and reading one bound for the other is
          // noticed.
          o3.Set(O3::WideOddsHigh.At(UmarenIndex(i, j)), j * 100 + i);
        }
        if (i != j) o4.Set(O4::UmatanOdds.At(UmatanIndex(i, j)), i * 100 + j);
        for (int l = 1; l <= 18; ++l) {
          // The trio keeps one ascending order per three horses, while the trifecta below keeps
          // all six. For horses 1, 2, 3 the trio has just 10203, but the trifecta also has 30201
          // for 3-2-1.
          if (i < j && j < l) o5.Set(O5::SanrenOdds.At(SanrenpukuIndex(i, j, l)), i * 10000 + j * 100 + l);
          if (i != j && i != l && j != l) {
            o6.Set(O6::SanrentanOdds.At(SanrentanIndex(i, j, l)), i * 10000 + j * 100 + l);
          }
        }
      }
    }
    o2.Set(O2::TotalHyosuUmaren, 4);
    o3.Set(O3::TotalHyosuWide, 5);
    o4.Set(O4::TotalHyosuUmatan, 6);
    o5.Set(O5::TotalHyosuSanrenpuku, 7);
    o6.Set(O6::TotalHyosuSanrentan, 8);
    WriteDay("O1", {o1.Build()});
    WriteDay("O2", {o2.Build()});
    WriteDay("O3", {o3.Build()});
    WriteDay("O4", {o4.Build()});
    WriteDay("O5", {o5.Build()});
    WriteDay("O6", {o6.Build()});
  }

  // An O1 record of the open race with the given raw win odds of horses 1...
  std::string WinOdds(const std::vector<std::string>& odds, char kind = '5') {
    RecordBuilder b = Odds("O1", kKey, kind);
    // Horses are numbered from 1 and the vector from 0, hence n - 1. Horses past the end of the
    // vector keep whatever the builder put there.
    for (std::size_t n = 1; n <= odds.size(); ++n) b.Set(O1::TansyoOdds.At(static_cast<int>(n)), odds[n - 1]);
    return b.Build();
  }

  // A KOL odds record of the open race (Tokyo is KOL place "04").
  static std::string KolRecord(const std::vector<std::string>& wins, const std::string& flag = " ",
                               const std::string& time = "    ", int version = 3) {
    std::string rec(KolJ31::kLength, ' ');
    // Field positions count from 1, string offsets from 0. As many bytes are replaced as the text
    // has, so the record keeps its length, but a text shorter than its field leaves the rest of
    // that field as it was.
    const auto put = [&rec](Field f, const std::string& text) { rec.replace(f.pos - 1, text.size(), text); };
    put(KolJ31::Place, "04");
    put(KolJ31::RaceNum, "11");
    put(KolJ31::Date, "20240526");
    // The flag and time stand at different positions in the two file versions. A record built for
    // one version and read as the other would give its time code from the wrong bytes.
    put(version == 3 ? KolJ31::ZenjitsuFlag3 : KolJ31::ZenjitsuFlag2, flag);
    put(version == 3 ? KolJ31::ZenjitsuTime3 : KolJ31::ZenjitsuTime2, time);
    for (std::size_t n = 1; n <= wins.size(); ++n) put(KolJ31::TanOdds.At(static_cast<int>(n)), wins[n - 1]);
    return rec;
  }

  // The year folder comes from the first four digits of the date: prefix "J31" and 20240526 give
  // 2024/J/J3120240526.dat below KolDataDir. The J folder stays the same for every prefix.
  std::string KolFile(const std::string& prefix, const std::string& date = "20240526") const {
    return KolDataDir + "/" + date.substr(0, 4) + "/J/" + prefix + date + ".dat";
  }
};

TEST_F(RaceOddsTest, EveryBetTypeIsReadAtItsCombinationsFromTheRaceRecord) {
  OpenRace(kKey, 18);
  // Another race of the day comes first in every file.
  WriteEveryBetType("2024052605021210");
  // Each 9 turns into an 8 without changing the length, so horse 9's win odds go from 0019 to
  // 0018. A loader that took the first record instead of matching the race key would fail at such
  // figures. This has to happen before the open race's records are written, or they would be
  // altered as well.
  for (const char* type : {"O1", "O2", "O3", "O4", "O5", "O6"}) {
    std::string path = DayFilePath(JraDataDir, type, RaceHiduke, RaceJyoCD);
    std::string bytes = *sys::ReadWholeFile(path);
    for (char& c : bytes) c = c == '9' ? '8' : c;  // not the open race's figures
    ASSERT_TRUE(sys::WriteWholeFile(path, bytes));
  }
  WriteEveryBetType(kKey);
  LoadOdds();

  EXPECT_TRUE(OddsKakutei);
  EXPECT_EQ(OddsSource, 1);
  EXPECT_EQ(OddsKubun, "5");
  // The code is day code 0 for the race day itself, then the announce time 1450, then the data
  // kind 5.
  EXPECT_EQ(OddsTimeCode, "014505");
  for (int n = 1; n <= 18; ++n) {
    SCOPED_TRACE("horse " + std::to_string(n));
    EXPECT_EQ(TanOddsArr[n], Digits(n + 10, 4));
    EXPECT_EQ(TanOddsDispArr[n], FormatTanOdds(Digits(n + 10, 4)));
    EXPECT_EQ(FukuLowArr[n], Digits(n + 20, 4));
    EXPECT_EQ(FukuHighArr[n], Digits(n + 30, 4));
    // The win odds rise with the horse number, so each horse's rank equals its number. Ranks below
    // ten are full-width and later ones ordinary digits.
    EXPECT_EQ(NinkiArr[n], n < 10 ? ToZenkaku(std::to_string(n)) : std::to_string(n));
  }
  EXPECT_EQ(FukuDispArr[1], "2.1～3.1");
  // Brackets 1-6 hold two, 7 and 8 three runners: every pair of them is read.
  for (int a = 1; a <= 8; ++a) {
    for (int b = a; b <= 8; ++b) EXPECT_EQ(WakurenArr[WakurenIndex(a, b)], Digits(a * 10 + b, 5)) << a << b;
  }
  for (int i = 1; i <= 18; ++i) {
    for (int j = 1; j <= 18; ++j) {
      if (i < j) {
        ASSERT_EQ(UmarenArr[UmarenIndex(i, j)], Digits(i * 100 + j, 6)) << i << "-" << j;
        ASSERT_EQ(WideLowArr[UmarenIndex(i, j)], Digits(i * 100 + j, 5)) << i << "-" << j;
        ASSERT_EQ(WideHighArr[UmarenIndex(i, j)], Digits(j * 100 + i, 5)) << i << "-" << j;
      }
      if (i != j) {
        ASSERT_EQ(UmatanArr[UmatanIndex(i, j)], Digits(i * 100 + j, 6)) << i << ">" << j;
      }
      for (int l = 1; l <= 18; ++l) {
        if (i < j && j < l) {
          ASSERT_EQ(SanrenpukuArr[SanrenpukuIndex(i, j, l)], Digits(i * 10000 + j * 100 + l, 6));
        }
        if (i != j && i != l && j != l) {
          ASSERT_EQ(SanrentanArr[SanrentanIndex(i, j, l)], Digits(i * 10000 + j * 100 + l, 7));
        }
      }
    }
  }
  EXPECT_EQ(HyouTan, 10000000001LL);
  EXPECT_EQ(HyouSanrentan, 8);
  // The total is 10000000036, again beyond 32 bits, so the sum as well as each addend has to be
  // kept wide.
  EXPECT_EQ(HyouTotal, 10000000001LL + 2 + 3 + 4 + 5 + 6 + 7 + 8);
}

// The files hold odds for 18 horses, but only three run. Pairs and triples naming horse 4 must be
// left alone although the records have figures for them, and the same goes for bracket 4, which
// has no runner.
TEST_F(RaceOddsTest, OnlyTheRunnersCombinationsAreRead) {
  OpenRace(kKey, 3);
  WriteEveryBetType(kKey);
  LoadOdds();
  EXPECT_EQ(UmarenArr[UmarenIndex(2, 3)], "000203");
  EXPECT_EQ(UmarenArr[UmarenIndex(3, 4)], "");
  EXPECT_EQ(SanrentanArr[SanrentanIndex(3, 2, 1)], "0030201");
  EXPECT_EQ(SanrentanArr[SanrentanIndex(1, 2, 4)], "");
  EXPECT_EQ(WakurenArr[WakurenIndex(1, 2)], "00012");
  EXPECT_EQ(WakurenArr[WakurenIndex(1, 4)], "");
}

TEST_F(RaceOddsTest, ADeletedRecordIsNeverReadAsOdds) {
  // The deleted record, kind 0, comes first and has the same key, so the loader must go on past it
  // to the kind 4 record rather than stop at the first match. Had it stopped, horse 1 would show
  // 0555.
  WriteDay("O1", {WinOdds({"0555", "0555"}, '0'), WinOdds({"0021", "0034"}, '4')});
  LoadOdds();
  EXPECT_TRUE(OddsKakutei);
  EXPECT_EQ(OddsKubun, "4");
  EXPECT_EQ(TanOddsArr[1], "0021");
  EXPECT_EQ(TanOddsDispArr[2], " 3.4");
}

TEST_F(RaceOddsTest, OnlyADeletedRecordMeansNoOdds) {
  TanOddsArr[1] = "0099";
  WriteDay("O1", {WinOdds({"0555", "0555"}, '0')});
  LoadOdds();
  EXPECT_FALSE(OddsKakutei);
  // The kind is still taken from the deleted record, so a filled OddsKubun does not mean that odds
  // were loaded; OddsKakutei tells that.
  EXPECT_EQ(OddsKubun, "0");
  EXPECT_EQ(TanOddsArr[1], "0099");  // the runner record's odds stay
}

// O1 decides whether the other files are looked at. The synthetic odds are still worked out
// afterwards and come to zero.
TEST_F(RaceOddsTest, WithoutTheO1FileNeitherTheOtherFilesNorTheirVotesAreRead) {
  RecordBuilder o2 = Odds("O2");
  o2.Set(O2::UmarenOdds.At(1), 123).Set(O2::TotalHyosuUmaren, 9);
  WriteDay("O2", {o2.Build()});
  LoadOdds();
  EXPECT_FALSE(OddsKakutei);
  EXPECT_EQ(UmarenArr[1], "");
  EXPECT_EQ(HyouUmaren, 0);
  EXPECT_EQ(GouseiUmarenArr[1], " 0.0");
  EXPECT_EQ(GouseiWideArr[1], "0.0～0.0");
}

TEST_F(RaceOddsTest, WinOddsAllStarsLeaveTheOddsUnsettledAndTryKol) {
  WriteDay("O1", {WinOdds({"****", "****", "****", "****", "****"})});
  LoadOdds();
  EXPECT_FALSE(OddsKakutei);
  EXPECT_EQ(OddsKubun, "5");

  // The starred O1 record stays on disk for the second load, so this shows KOL being used because
  // the first source has no usable win odds, not because its file is absent.
  WriteFile(KolFile("J31"), {KolRecord({"00031", "00120", "00045", "00045", "00200"})});
  LoadOdds();
  EXPECT_TRUE(OddsKakutei);
  EXPECT_EQ(OddsSource, 2);
  EXPECT_EQ(TanOddsDispArr[2], "12.0");
}

// The raw value is what ranking works on and the shown one is what the card prints. They can part:
// 12345 is shown as 1235 but ranks as 9999.
struct KolWinCase {
  const char* name;
  const char* value;
  const char* raw;
  const char* shown;
};

// Odds from 100.0 on lose their decimal by rounding half up: 123.4 becomes 123, 234.5 becomes 235
// and 1234.5 becomes 1235. Rounding half to even would give 234 and 1234 for the last two.
TEST_F(RaceOddsTest, KolWinOddsFollowTheirMarks) {
  const std::vector<KolWinCase> cases = {
      {"tenths", "00053", "0053", " 5.3"},
      {"tenths above ten", "00120", "0120", "12.0"},
      {"whole, rounded down", "01234", "1234", " 123"},
      {"whole, rounded up", "02345", "2345", " 235"},
      {"1000.0 and more rank as 999.9", "12345", "9999", "1235"},
      {"capped value", "*    ", "0500", "50～"},
      {"not sold", "/    ", "----", "----"},
      {"no odds", "-----", "----", "----"},
      {"blank", "     ", "0000", " 0.0"},
      {"broken", "0 1 2", "----", "----"},
  };
  std::vector<std::string> values;
  for (const KolWinCase& c : cases) values.push_back(c.value);
  OpenRace(kKey, static_cast<int>(cases.size()));
  WriteFile(KolFile("J31"), {KolRecord(values)});
  LoadOdds();
  ASSERT_TRUE(OddsKakutei);
  for (std::size_t n = 1; n <= cases.size(); ++n) {
    SCOPED_TRACE(cases[n - 1].name);
    EXPECT_EQ(TanOddsArr[n], cases[n - 1].raw);
    EXPECT_EQ(TanOddsDispArr[n], cases[n - 1].shown);
  }
  // The capped value ranks as 50.0; no odds rank "--".
  EXPECT_EQ(NinkiArr[1], "１");
  // The usable raw odds in order are 53, 120, 500, 1234, 2345 and 9999. The capped value counts as
  // 500 and is third, and the one limited to 9999 is sixth. A blank has raw 0000 yet gets no rank,
  // for otherwise zero would make it the favourite.
  EXPECT_EQ(NinkiArr[6], "３");
  EXPECT_EQ(NinkiArr[7], "--");
  EXPECT_EQ(NinkiArr[9], "--");
  EXPECT_EQ(NinkiArr[5], "６");
}

TEST_F(RaceOddsTest, KolPairOddsAndTheJ32ExactaAndTrio) {
  OpenRace(kKey, 4);
  std::string rec = KolRecord({"00031", "00120", "00045", "00200"}, "1", "1630");
  const auto put = [&rec](Field f, const std::string& text) { rec.replace(f.pos - 1, text.size(), text); };
  put(KolJ31::UmarenOdds.At(UmarenIndex(1, 2)), "0001234");
  put(KolJ31::UmarenOdds.At(UmarenIndex(1, 3)), "  /    ");
  // The star stands for the highest figure the source gives, and its value depends on the bet
  // type: 010000, that is 1000.0, for quinella and exacta, but 01000, that is 100.0, for bracket
  // pairs. The slash becomes dashes as wide as the target field.
  put(KolJ31::UmarenOdds.At(UmarenIndex(1, 4)), "  *    ");
  put(KolJ31::UmarenOdds.At(UmarenIndex(2, 3)), "  -    ");
  put(KolJ31::WakurenOdds.At(WakurenIndex(1, 2)), "00150");
  put(KolJ31::WakurenOdds.At(WakurenIndex(1, 3)), "/    ");
  put(KolJ31::WakurenOdds.At(WakurenIndex(1, 4)), "*    ");
  put(KolJ31::WakurenOdds.At(WakurenIndex(2, 3)), "- - -");
  std::string j32(KolJ32::kLength, ' ');
  // The first 20 bytes are copied from the J31 record, so the two records agree in whatever that
  // head says about the race.
  j32.replace(0, 20, rec.substr(0, 20));
  const auto put32 = [&j32](Field f, const std::string& text) { j32.replace(f.pos - 1, text.size(), text); };
  // The exacta is ordered, so 2-1 and 1-2 are separate entries with different contents here; an
  // index that sorted its horses would mix them up.
  put32(KolJ32::UmatanOdds.At(UmatanIndex(2, 1)), "12345");
  put32(KolJ32::UmatanOdds.At(UmatanIndex(1, 2)), "/    ");
  put32(KolJ32::UmatanOdds.At(UmatanIndex(1, 3)), "*    ");
  put32(KolJ32::SanrenpukuOdds.At(SanrenpukuIndex(2, 3, 4)), "0004567");
  WriteFile(KolFile("J31"), {rec});
  WriteFile(KolFile("J32"), {j32});
  LoadOdds();
  ASSERT_TRUE(OddsKakutei);
  // Flag 1 leads the code, followed by the time 1630 and the kind 1.
  EXPECT_EQ(OddsTimeCode, "116301");
  EXPECT_EQ(UmarenArr[UmarenIndex(1, 2)], "001234");
  EXPECT_EQ(UmarenArr[UmarenIndex(1, 3)], "------");
  EXPECT_EQ(UmarenArr[UmarenIndex(1, 4)], "010000");
  EXPECT_EQ(UmarenArr[UmarenIndex(2, 3)], "");
  EXPECT_EQ(WakurenArr[WakurenIndex(1, 2)], "00150");
  EXPECT_EQ(WakurenArr[WakurenIndex(1, 3)], "-----");
  EXPECT_EQ(WakurenArr[WakurenIndex(1, 4)], "01000");
  EXPECT_EQ(WakurenArr[WakurenIndex(2, 3)], "");
  EXPECT_EQ(UmatanArr[UmatanIndex(2, 1)], "012345");
  EXPECT_EQ(UmatanArr[UmatanIndex(1, 2)], "------");
  EXPECT_EQ(UmatanArr[UmatanIndex(1, 3)], "010000");
  EXPECT_EQ(UmatanArr[UmatanIndex(1, 4)], "");
  EXPECT_EQ(SanrenpukuArr[SanrenpukuIndex(2, 3, 4)], "004567");
  EXPECT_EQ(WideLowArr[1], "");
  EXPECT_EQ(SanrentanArr[1], "");
  // The KOL records bring no vote counts, so the total is zero even though odds were loaded.
  EXPECT_EQ(HyouTotal, 0);
}

TEST_F(RaceOddsTest, KolPredictedOddsOfTheDayBeforeAndTheOlderFileHaveNoTime) {
  // The older file of the day before: its flag stands one byte earlier.
  WriteFile(KolFile("J", "20240525"), {KolRecord({"00031", "00120"}, "0", "1630", 2)});
  LoadOdds();
  EXPECT_TRUE(OddsKakutei);
  EXPECT_EQ(OddsSource, 2);
  EXPECT_EQ(OddsTimeCode, "");
  EXPECT_EQ(TanOddsDispArr[1], " 3.1");

  std::string path = KolFile("J", "20240525");
  // The same file is overwritten with flag 1, and now the time 0915 counts and gives 109151. With
  // flag 0 the time in the record was ignored.
  ASSERT_TRUE(sys::WriteWholeFile(path, KolRecord({"00031", "00120"}, "1", "0915", 2)));
  LoadOdds();
  EXPECT_EQ(OddsTimeCode, "109151");
}

TEST_F(RaceOddsTest, ASpecialRegistrationOrUnsettledCardLoadsNothing) {
  WriteEveryBetType(kKey);
  ASSERT_TRUE(sys::ForceDirectories(JraDataDir + "/2024/Osp"));
  // The day files and a snapshot are both present, so empty odds can come only from the card's
  // kind and not from a lack of data.
  ASSERT_TRUE(sys::WriteWholeFile(OddsSnapshotFilePath(JraDataDir, kKey, 70), WinOdds({"0100"})));
  for (int kind : {3, 1}) {
    SCOPED_TRACE(kind);
    CardKind = static_cast<std::uint8_t>(kind);
    MokuyouCard = kind == 1;
    // The mode is switched on before each load to show that the load itself clears it, even when
    // it then reads nothing.
    KakoOddsMode = true;
    LoadOdds();
    EXPECT_FALSE(OddsKakutei);
    EXPECT_FALSE(KakoOddsMode);
    EXPECT_EQ(UmarenArr[1], "");
    EXPECT_EQ(GouseiUmarenArr[1], "");
    EXPECT_EQ(Tan70Arr[1], "");
  }
}

// The announce text is month, day, hour and minute without a year, so the race date is needed to
// place it.
struct TimeCodeCase {
  const char* name;
  const char* announce;
  char kind;
  const char* code;
};

// The first digit tells how the announce day lies to the race day: 0 for the same day, 1 for the
// day before, 2 for other days. The time and the kind follow, so 05250930 with kind 1 gives 1,
// 0930, 1. The kind 5 row keeps day code 0 although its date is two days back.
TEST(OddsTimeCode, DayCodeAnnounceTimeAndDataKind) {
  const std::vector<TimeCodeCase> cases = {
      {"race day", "05261450", '1', "014501"},
      {"day before", "05250930", '1', "109301"},
      {"earlier", "05241200", '2', "212002"},
      {"final odds of an earlier announce day", "05240000", '5', "000005"},
      {"day before across a month", "05311000", '1', "210001"},
  };
  for (const TimeCodeCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(MakeOddsTimeCode("20240526", c.announce, c.kind), c.code);
  }
  // Seen from 1 June, 31 May is the day before and gives 1, whereas from 26 May it gave 2. The
  // days are compared by calendar, as subtracting 0531 from 0601 would not give one.
  EXPECT_EQ(MakeOddsTimeCode("20240601", "05311000", '1'), "110001");
}

// Both vectors list horse 1 first and must have the same length, since the runner count is taken
// from the raw odds alone.
struct RankCase {
  const char* name;
  std::vector<std::string> raw;
  std::vector<std::string> ranks;
};

// A rank is one more than the number of runners with lower odds: of 15, 40, 40, 40 and 12, the
// three at 40 have two below them and all get rank 3. Runners without odds are not counted, so
// 0010 still ranks first beside a 0000.
TEST_F(RaceOddsTest, PopularityRanksShareTheBestRankOnTies) {
  const std::vector<RankCase> cases = {
      {"ties share the best rank", {"0020", "0020", "0035"}, {"１", "１", "３"}},
      {"three tied after one", {"0015", "0040", "0040", "0040", "0012"}, {"２", "３", "３", "３", "１"}},
      {"no odds rank --", {"0020", "----", "0000", "    ", "****", "0010"}, {"２", "--", "--", "--", "--", "１"}},
      {"emptied odds rank --", {"", "0020"}, {"--", "１"}},
      {"ranks from ten on in ordinary digits",
       {"0011", "0012", "0013", "0014", "0015", "0016", "0017", "0018", "0019", "0020", "0021"},
       {"１", "２", "３", "４", "５", "６", "７", "８", "９", "10", "11"}},
  };
  for (const RankCase& c : cases) {
    SCOPED_TRACE(c.name);
    RunnerCount = static_cast<int>(c.raw.size());
    RowArray<std::string> raw, disp, ranks;
    for (int n = 1; n <= RunnerCount; ++n) {
      raw[n] = c.raw[n - 1];
      disp[n] = FormatTanOdds(raw[n]);
    }
    RankPopularity(raw, disp, ranks);
    for (int n = 1; n <= RunnerCount; ++n) EXPECT_EQ(ranks[n], c.ranks[n - 1]) << "horse " << n;
  }
}

// The partners are numbered from horse 2, so the first entry is pair 1-2 and a scratched 3 refers
// to the second entry.
struct GouseiCase {
  const char* name;
  std::vector<std::string> partners;  // quinella odds of horse 1 with horses 2..
  std::vector<int> scratched;         // horse numbers
  const char* shown;
};

// With odds 2.0 and 6.0, 75 units on the first and 25 on the second both pay 150 for 100 staked,
// hence 1.5. A single unscratched partner without odds makes the result zero, since the spread
// cannot cover it. Whole figures are cut, not rounded as win odds are: 999.9 shows as 999.
TEST_F(RaceOddsTest, SyntheticOddsSpreadOneHundredUnitsOverTheUnscratchedPartners) {
  const std::vector<GouseiCase> cases = {
      {"one partner gives its own odds", {"000123"}, {}, "12.3"},
      {"below one", {"000004"}, {}, " 0.4"},
      {"below ten", {"000045"}, {}, " 4.5"},
      {"whole from 100.0", {"001234"}, {}, " 123"},
      {"largest that fits", {"009999"}, {}, " 999"},
      {"1000.0 and more is capped", {"010000"}, {}, "999-"},
      {"the largest odds are capped", {"999999"}, {}, "999-"},
      {"2.0 and 6.0 give 1.5", {"000020", "000060"}, {}, " 1.5"},
      {"equal odds halve", {"000100", "000100"}, {}, " 5.0"},
      {"a partner without odds", {"000020", "------"}, {}, " 0.0"},
      {"an empty partner", {"000020", ""}, {}, " 0.0"},
      {"a scratched partner is left out", {"000020", "------"}, {3}, " 2.0"},
      {"no unscratched partner", {"000020", "000030"}, {2, 3}, " 0.0"},
      {"no partner at all", {}, {}, " 0.0"},
  };
  for (const GouseiCase& c : cases) {
    SCOPED_TRACE(c.name);
    OpenRace(kKey, 1 + static_cast<int>(c.partners.size()));
    for (int s : c.scratched) IjouArr[s] = 1;
    ComboArray<kUmarenCount> umaren{};
    ComboArray<kUmatanCount> umatan{};
    for (std::size_t p = 0; p < c.partners.size(); ++p) {
      const int i = static_cast<int>(p) + 2;
      umaren[UmarenIndex(1, i)] = c.partners[p];
      umatan[UmatanIndex(1, i)] = c.partners[p];
      // This tiny figure would pull the result down to almost nothing if the reversed order were
      // read, so the mistake could not pass unnoticed.
      umatan[UmatanIndex(i, 1)] = "000001";  // the other order is not horse 1's wheel
    }
    EXPECT_EQ(GouseiUmarenOdds(1, umaren), c.shown);
    EXPECT_EQ(GouseiUmatanOdds(1, umatan), c.shown);
  }
}

// The synthetic odds handed out unit by unit, as a bettor would spread 100
// units: each to the partner paying least so far. The lowest payout in
// tenths of odds, rounded half up.
std::int64_t HandedOutTenths(const std::vector<std::int64_t>& partners) {
  if (partners.empty()) return 0;
  std::vector<std::int64_t> payouts(partners.size(), 0);
  for (int unit = 0; unit < 100; ++unit) {
    std::size_t lowest = 0;
    for (std::size_t i = 1; i < payouts.size(); ++i) {
      // On equal payouts the earlier partner gets the unit. The choice does not matter for the
      // result, because the other one is next in line.
      if (payouts[i] < payouts[lowest]) lowest = i;
    }
    // Payouts are kept in thousandths of a tenth, so a unit, a hundredth of the stake, adds ten
    // times the odds. A lone partner at 123 tenths collects 100 * 1230 = 123000, and (123000 +
    // 500) / 1000 gives 123 again.
    payouts[lowest] += partners[lowest] * 10;
  }
  std::int64_t lowest = payouts[0];
  for (const std::int64_t p : payouts) lowest = std::min(lowest, p);
  return (lowest + 500) / 1000;
}

// Whether the four shown characters stand for tenths: exact below 100.0,
// whole from there, "999-" from 1000.0.
bool ShowsTenths(const std::string& shown, std::int64_t tenths) {
  if (shown == "999-") return tenths >= 10000;
  // stoll skips leading blanks and stops at the point, so " 4.5" gives 4 * 10 + 5 = 45 tenths.
  if (shown.find('.') != std::string::npos) return std::stoll(shown) * 10 + (shown.back() - '0') == tenths;
  return tenths >= 1000 && std::stoll(shown) == tenths / 10;
}

TEST_F(RaceOddsTest, SyntheticOddsOfWholeFieldsAreThoseOfHandingOutUnitByUnit) {
  // Fields of every size with odds drawn from narrow and wide ranges, so
  // that ties, equal odds and a partner holding most units all occur.
  std::uint64_t seed = 12345;
  const auto draw = [&seed](std::int64_t below) {
    // A fixed seed makes every run draw the same odds, so a failing round can be repeated. The
    // high bits are used because the low bits of such a generator repeat after short periods.
    seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<std::int64_t>((seed >> 33) % static_cast<std::uint64_t>(below));
  };
  const std::int64_t ranges[] = {5, 40, 400, 5000, 999999};
  for (int round = 0; round < 300; ++round) {
    // This gives 2 to 18 runners. Five ranges and a scratching every seventh round have no common
    // factor, so within 35 rounds each range meets a scratched horse.
    const int runners = 2 + static_cast<int>(draw(17));
    const std::int64_t range = ranges[round % 5];
    OpenRace(kKey, runners);
    ComboArray<kUmarenCount> umaren{};
    for (int i = 1; i <= runners; ++i) {
      for (int j = i + 1; j <= runners; ++j) umaren[UmarenIndex(i, j)] = Digits(1 + draw(range), 6);
    }
    if (round % 7 == 0) IjouArr[1 + static_cast<int>(draw(runners))] = 1;
    // A scratched runner is asked for as well: being scratched removes a horse from the others'
    // partners, not from having its own odds worked out. With two runners and one scratched, the
    // other has no partner and must show zero.
    for (int r = 1; r <= runners; ++r) {
      std::vector<std::int64_t> partners;
      for (int i = 1; i <= runners; ++i) {
        if (i != r && IjouArr[i] == 0) partners.push_back(std::stoll(umaren[UmarenIndex(std::min(r, i), std::max(r, i))]));
      }
      const std::string shown = GouseiUmarenOdds(r, umaren);
      ASSERT_TRUE(ShowsTenths(shown, HandedOutTenths(partners)))
          << "round " << round << " runner " << r << " shows " << shown << " for " << HandedOutTenths(partners);
    }
  }
}

struct WideCase {
  const char* name;
  const char* low;
  const char* high;
  const char* shown;
};

// Both bounds are doubled, 0.2 to 0.4 and 4.5 to 9.0. From 10.0 on they are rounded to whole
// numbers: 12.4 shows as 12 and 99.6 as 100. The cap is judged before rounding, so 50.0 doubled is
// exactly 100.0 and shows as "99-", while 99.6 still shows as 100.
TEST_F(RaceOddsTest, SyntheticWideOddsDoubleEachBound) {
  const std::vector<WideCase> cases = {
      {"tenths", "00002", "00045", "0.4～9.0"},
      {"whole bounds rounded", "00062", "00498", " 12～100"},
      {"100.0 and more is capped", "00500", "99999", "99-～99-"},
      {"no odds", "-----", "     ", "0.0～0.0"},
  };
  OpenRace(kKey, 2);
  for (const WideCase& c : cases) {
    SCOPED_TRACE(c.name);
    ComboArray<kUmarenCount> low{}, high{};
    low[UmarenIndex(1, 2)] = c.low;
    high[UmarenIndex(1, 2)] = c.high;
    EXPECT_EQ(GouseiWideOdds(1, low, high), c.shown);
    EXPECT_EQ(GouseiWideOdds(2, low, high), c.shown);
  }
  IjouArr[2] = 1;
  EXPECT_EQ(GouseiWideOdds(1, {}, {}), "0.0～0.0");
}

// The real records of one race (2023-08-26 Sapporo race 1, 11 runners).
TEST_F(RaceOddsTest, TheRealRecordsOfARaceLoadAsTheirEntriesSay) {
  REQUIRE_REFERENCE("jvdata", "layouts.tsv");
  const std::optional<std::string> o1 = test::ReadSample("O1");
  ASSERT_TRUE(o1.has_value());
  // The race is opened under the key found in the record itself, so the loader's match on the key
  // succeeds with the sample as it is.
  OpenRace(std::string(FieldText(*o1, O1::RaceKey)), 11);
  std::vector<std::string> records;
  for (const char* type : {"O1", "O2", "O3", "O4", "O5", "O6"}) {
    const std::optional<std::string> rec = test::ReadSample(type);
    ASSERT_TRUE(rec.has_value());
    WriteDay(type, {*rec});
    records.push_back(*rec);
  }
  LoadOdds();
  ASSERT_TRUE(OddsKakutei);
  EXPECT_EQ(OddsKubun, "5");
  EXPECT_EQ(OddsTimeCode, "000005");

  const std::vector<const char*> tan = {"78.9", " 108", "58.5", " 1.2", "17.6", " 5.6",
                                        " 9.1", " 461", "19.0", " 284", "89.7"};
  // Place odds have three characters for each bound: one decimal below 10.0, whole numbers from
  // there, and "99-" once the bound no longer fits.
  const std::vector<const char*> fuku = {"3.2～ 23", "5.0～ 38", "4.6～ 35", "1.0～1.1", "1.6～9.6", "1.1～4.5",
                                         "1.4～8.2", " 29～99-", "1.9～ 12", " 18～99-", "8.1～ 64"};
  for (int n = 1; n <= 11; ++n) {
    SCOPED_TRACE("horse " + std::to_string(n));
    EXPECT_EQ(TanOddsDispArr[n], tan[n - 1]);
    EXPECT_EQ(FukuDispArr[n], fuku[n - 1]);
    // No two runners share odds here, so the service's own ranks agree.
    const int ninki = FieldInt(records[0], O1::TansyoNinki.At(n));
    EXPECT_EQ(NinkiArr[n], ninki < 10 ? ToZenkaku(std::to_string(ninki)) : std::to_string(ninki));
  }
  // Every entry lands at the combination its own numbers name.
  for (int k = 1; k <= 153; ++k) {
    const std::string_view kumi = FieldText(records[1], O2::UmarenKumi.At(k));
    if (kumi == "    ") continue;
    const int i = std::stoi(std::string(kumi.substr(0, 2))), j = std::stoi(std::string(kumi.substr(2, 2)));
    EXPECT_EQ(UmarenArr[UmarenIndex(i, j)], FieldText(records[1], O2::UmarenOdds.At(k))) << kumi;
    // The O3 entry is fetched by the computed index rather than by k, so this line checks only
    // that the wide odds were copied at matching places.
    EXPECT_EQ(WideLowArr[UmarenIndex(i, j)], FieldText(records[2], O3::WideOddsLow.At(UmarenIndex(i, j))));
  }
  // 4896 is 18 * 17 * 16, every ordered triple. The horse numbers written in the entry choose the
  // expected place, which checks SanrentanIndex against the order used in the record itself.
  for (int k = 1; k <= 4896; ++k) {
    const std::string_view kumi = FieldText(records[5], O6::SanrentanKumi.At(k));
    if (kumi == "      ") continue;
    const int a = std::stoi(std::string(kumi.substr(0, 2))), b = std::stoi(std::string(kumi.substr(2, 2)));
    const int c = std::stoi(std::string(kumi.substr(4, 2)));
    ASSERT_EQ(SanrentanArr[SanrentanIndex(a, b, c)], FieldText(records[5], O6::SanrentanOdds.At(k))) << kumi;
  }
  EXPECT_EQ(HyouTan, 394142);
  EXPECT_EQ(HyouFuku, 1587058);
  EXPECT_EQ(HyouWakuren, 72836);
  EXPECT_GT(HyouSanrentan, 0);
  // Checks that the total includes each of the eight bet types once.
  EXPECT_EQ(HyouTotal, HyouTan + HyouFuku + HyouWakuren + HyouUmaren + HyouWide + HyouUmatan + HyouSanrenpuku +
                           HyouSanrentan);
}

}  // namespace
}  // namespace tavrin
