// Settling tickets against payout records: every bet type and buying method,
// refunds of scratched horses (the first and the last numbers too) and
// brackets, dead heats; then the totals over ticket files of the store.
#include "core/race_key.h"
#include "prediction/kaime_payout.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <optional>
#include <string>
#include <vector>

#include "core/folders.h"
#include "core/settings.h"
#include "prediction/kaime_parse.h"
#include "store/race_day_paths.h"
#include "store/record_builder.h"
#include "store/record_layouts.h"
#include "store/store_layout.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/core/engine_reset.h"
#include "tests/core/open_faults.h"
#include "tests/sys/fixtures.h"

namespace tavrin {
namespace {

using V = std::vector<std::int32_t>;
constexpr auto kTan = KaimeBet::kTansho;
constexpr auto kFuku = KaimeBet::kFukusho;
constexpr auto kWaku = KaimeBet::kWakuren;
constexpr auto kUmaren = KaimeBet::kUmaren;
constexpr auto kWide = KaimeBet::kWide;
constexpr auto kUmatan = KaimeBet::kUmatan;
constexpr auto kTrio = KaimeBet::kSanrenpuku;
constexpr auto kTri = KaimeBet::kSanrentan;

// Race A: 3, 1, 5 finish first to third, nothing refunded.
std::string RaceA(const std::string& key = "2026121306050811", int runners = 8) {
  // The runner count goes into TorokuTosu alone; SyussoTosu stays 8 whatever the caller passes.
  // Amounts are what one unit pays. Pairs and trios stand smallest number first ("0103",
  // "010305"), exacta and trifecta in finishing order ("0301", "030105"), and the bracket pair
  // takes one digit a bracket ("13").
  return RecordBuilder("HR")
      .Set(HR::RaceKey, key)
      .Set(HR::TorokuTosu, runners)
      .Set(HR::SyussoTosu, 8)
      .Set(HR::PayTansyoUmaban.At(1), 3).Set(HR::PayTansyoPay.At(1), 450)
      .Set(HR::PayFukusyoUmaban.At(1), 3).Set(HR::PayFukusyoPay.At(1), 180)
      .Set(HR::PayFukusyoUmaban.At(2), 1).Set(HR::PayFukusyoPay.At(2), 150)
      .Set(HR::PayFukusyoUmaban.At(3), 5).Set(HR::PayFukusyoPay.At(3), 300)
      .Set(HR::PayWakurenUmaban.At(1), "13").Set(HR::PayWakurenPay.At(1), 800)
      .Set(HR::PayUmarenKumi.At(1), "0103").Set(HR::PayUmarenPay.At(1), 1200)
      .Set(HR::PayWideKumi.At(1), "0103").Set(HR::PayWidePay.At(1), 500)
      .Set(HR::PayWideKumi.At(2), "0305").Set(HR::PayWidePay.At(2), 700)
      .Set(HR::PayWideKumi.At(3), "0105").Set(HR::PayWidePay.At(3), 900)
      .Set(HR::PayUmatanKumi.At(1), "0301").Set(HR::PayUmatanPay.At(1), 2000)
      .Set(HR::PaySanrenpukuKumi.At(1), "010305").Set(HR::PaySanrenpukuPay.At(1), 3000)
      .Set(HR::PaySanrentanKumi.At(1), "030105").Set(HR::PaySanrentanPay.At(1), 15000)
      .Build();
}

// Race B: 1 and 3 dead-heat for first; horse 7 scratched; bracket 3 refunded
// alone and with itself.
std::string RaceB() {
  // The exacta has a payout for both orders of the tie, 1500 and 1700, so a box over 1 and 3
  // collects 3200 a unit. HenkanWaku and HenkanDoWaku are separate flags: the first covers bracket
  // 3 with another bracket, the second the pair 3-3.
  return RecordBuilder("HR")
      .Set(HR::RaceKey, "2026121306050812")
      .Set(HR::HenkanUma.At(7), "1")
      .Set(HR::HenkanWaku.At(3), "1")
      .Set(HR::HenkanDoWaku.At(3), "1")
      .Set(HR::PayTansyoUmaban.At(1), 1).Set(HR::PayTansyoPay.At(1), 300)
      .Set(HR::PayTansyoUmaban.At(2), 3).Set(HR::PayTansyoPay.At(2), 250)
      .Set(HR::PayUmarenKumi.At(1), "0103").Set(HR::PayUmarenPay.At(1), 1000)
      .Set(HR::PayUmatanKumi.At(1), "0103").Set(HR::PayUmatanPay.At(1), 1500)
      .Set(HR::PayUmatanKumi.At(2), "0301").Set(HR::PayUmatanPay.At(2), 1700)
      .Build();
}

// Race C: eighteen registered, 2, 5, 9 finish first to third; the first and
// the last numbers, 1 and 18, scratched.
std::string RaceC() {
  // The scratched numbers sit at both ends of the HenkanUma flags, so a lookup that is off by one
  // at either end gives wrong units. The eighteen registered runners make 18 a real number of this
  // race.
  return RecordBuilder("HR")
      .Set(HR::RaceKey, "2026121306050810")
      .Set(HR::TorokuTosu, 18)
      .Set(HR::SyussoTosu, 16)
      .Set(HR::HenkanUma.At(1), "1")
      .Set(HR::HenkanUma.At(18), "1")
      .Set(HR::PayTansyoUmaban.At(1), 2).Set(HR::PayTansyoPay.At(1), 600)
      .Set(HR::PayFukusyoUmaban.At(1), 2).Set(HR::PayFukusyoPay.At(1), 200)
      .Set(HR::PayUmarenKumi.At(1), "0205").Set(HR::PayUmarenPay.At(1), 1500)
      .Set(HR::PaySanrenpukuKumi.At(1), "020509").Set(HR::PaySanrenpukuPay.At(1), 4000)
      .Build();
}

// The stake is in units for one combination. The units are what is left of the whole ticket after
// refunds, and the payout is the sum over its winning combinations times the stake. The bracket
// formation of 3 with 1 and 2 at stake 3 holds two combinations: 6 units, and 800 × 3 = 2400 for
// 1-3.
struct SettleCase {
  const char* what;
  char race;
  std::string kaime;
  std::int64_t stake, units, payout;
};

// Settling is tested here on parsed tickets and payout records alone, with no store, ticket file
// or global total taking part. A wrong result therefore points to the expansion of a ticket into
// combinations, to the refund flags or to the payout lookup.
TEST(KaimePayoutTest, TicketsAreSettledByTheirCombinations) {
  // The place box at stake 2 has three pairs, all paid: 6 units and (500 + 700 + 900) × 2 = 4200.
  // The exacta multi of 1 with 3 and 5 makes four orders, 12 units at stake 3, and 3-1 pays 6000.
  // A refunded combination leaves the units: in race C the trio box of 2, 5, 9, 18 has four sets,
  // three of them with 18, so one unit remains. In race B the multi of 1 and 3 with 5 and 7 drops
  // from twelve orders to six.
  const SettleCase cases[] = {
      {"win", 'A', MakeKaimeTanFuku(kTan, 3), 2, 2, 900},
      {"place, third", 'A', MakeKaimeTanFuku(kFuku, 5), 1, 1, 300},
      {"place, lost", 'A', MakeKaimeTanFuku(kFuku, 2), 1, 1, 0},
      {"bracket single", 'A', MakeKaimeFutsuu(kWaku, {1, 3}), 1, 1, 800},
      {"bracket single of one bracket", 'A', MakeKaimeFutsuu(kWaku, {3, 3}), 1, 1, 0},
      {"bracket wheel with its own bracket", 'A', MakeKaimeWheel(kWaku, kKaimeNagashi, 3, {1, 3}), 1, 2, 800},
      {"bracket formation", 'A', MakeKaimeFormation(kWaku, {V{3}, V{1, 2}, V{}}), 3, 6, 2400},
      {"quinella box", 'A', MakeKaimeBox(kUmaren, {1, 3, 5}), 1, 3, 1200},
      {"quinella single stored larger first", 'A', MakeKaimeFutsuu(kUmaren, {3, 1}), 1, 1, 1200},
      {"quinella place box collects every pair", 'A', MakeKaimeBox(kWide, {1, 3, 5}), 2, 6, 4200},
      {"quinella place wheel", 'A', MakeKaimeWheel(kWide, kKaimeNagashi, 5, {1, 2}), 1, 2, 900},
      {"quinella formation, a pair once", 'A', MakeKaimeFormation(kUmaren, {V{1, 3}, V{1, 3}, V{}}), 2, 2, 2400},
      {"exacta wheel, axis first", 'A', MakeKaimeUmatanWheel(kKaimeNagashi, 1, 3, {1, 2}), 1, 2, 2000},
      {"exacta wheel, axis second", 'A', MakeKaimeUmatanWheel(kKaimeNagashi, 2, 3, {1, 2}), 1, 2, 0},
      {"exacta wheel, axis second wins", 'A', MakeKaimeUmatanWheel(kKaimeNagashi, 2, 1, {3}), 1, 1, 2000},
      {"exacta multi", 'A', MakeKaimeUmatanWheel(kKaimeMulti, 1, 1, {3, 5}), 3, 12, 6000},
      {"exacta box", 'A', MakeKaimeBox(kUmatan, {1, 3}), 1, 2, 2000},
      {"exacta single in the wrong order", 'A', MakeKaimeFutsuu(kUmatan, {1, 3}), 1, 1, 0},
      {"exacta formation", 'A', MakeKaimeFormation(kUmatan, {V{1, 3}, V{1, 3, 5}, V{}}), 4, 16, 8000},
      {"trio wheel of two axes", 'A', MakeKaimeTwoAxisWheel(kTrio, kKaimeNagashi, 1, 3, {5, 7}), 1, 2, 3000},
      {"trio one axis", 'A', MakeKaimeWheel(kTrio, kKaimeF1, 3, {1, 5, 7}), 1, 3, 3000},
      {"trio box", 'A', MakeKaimeBox(kTrio, {1, 3, 5, 7}), 1, 4, 3000},
      {"trio formation paid once", 'A', MakeKaimeFormation(kTrio, {V{1, 3}, V{1, 3, 5}, V{1, 3, 5}}), 5, 5, 15000},
      {"trio single", 'A', MakeKaimeFutsuu(kTrio, {1, 3, 5}), 3, 3, 9000},
      {"trifecta single", 'A', MakeKaimeFutsuu(kTri, {3, 1, 5}), 1, 1, 15000},
      {"trifecta wheel of two axes", 'A', MakeKaimeTwoAxisWheel(kTri, kKaimeNagashi, 3, 1, {5, 7}), 2, 4, 30000},
      {"trifecta wheel, axes swapped", 'A', MakeKaimeTwoAxisWheel(kTri, kKaimeNagashi, 1, 3, {5, 7}), 1, 2, 0},
      {"trifecta multi of two axes", 'A', MakeKaimeTwoAxisWheel(kTri, kKaimeM2, 1, 5, {3}), 1, 6, 15000},
      {"trifecta axis first", 'A', MakeKaimeWheel(kTri, kKaimeT1, 3, {1, 5}), 1, 2, 15000},
      {"trifecta axis second", 'A', MakeKaimeWheel(kTri, kKaimeT2, 1, {3, 5}), 1, 2, 15000},
      {"trifecta multi of one axis", 'A', MakeKaimeWheel(kTri, kKaimeM1, 5, {1, 3}), 1, 6, 15000},
      {"trifecta box", 'A', MakeKaimeBox(kTri, {1, 3, 5}), 1, 6, 15000},
      {"trifecta formation", 'A', MakeKaimeFormation(kTri, {V{3}, V{1}, V{5, 7}}), 2, 4, 30000},
      {"dead heat: win on 3", 'B', MakeKaimeTanFuku(kTan, 3), 1, 1, 250},
      {"dead heat: win on 1", 'B', MakeKaimeTanFuku(kTan, 1), 1, 1, 300},
      {"dead heat: exacta box takes both orders", 'B', MakeKaimeBox(kUmatan, {1, 3}), 1, 2, 3200},
      {"scratched win", 'B', MakeKaimeTanFuku(kTan, 7), 5, 0, 0},
      {"quinella wheel, a partner scratched", 'B', MakeKaimeWheel(kUmaren, kKaimeNagashi, 3, {1, 7}), 2, 2, 2000},
      {"exacta box, a horse scratched", 'B', MakeKaimeBox(kUmatan, {1, 2, 7}), 1, 2, 0},
      {"trifecta multi, the partner scratched", 'B', MakeKaimeTwoAxisWheel(kTri, kKaimeM2, 1, 3, {5, 7}), 1, 6, 0},
      {"bracket with itself refunded", 'B', MakeKaimeFutsuu(kWaku, {3, 3}), 1, 0, 0},
      {"bracket wheel refunded once each", 'B', MakeKaimeWheel(kWaku, kKaimeNagashi, 3, {3, 5}), 1, 0, 0},
      {"bracket without a flag", 'B', MakeKaimeFutsuu(kWaku, {1, 5}), 1, 1, 0},
      {"first number scratched", 'C', MakeKaimeTanFuku(kTan, 1), 2, 0, 0},
      {"last number scratched", 'C', MakeKaimeTanFuku(kFuku, 18), 1, 0, 0},
      {"quinella wheel, the first number a partner", 'C', MakeKaimeWheel(kUmaren, kKaimeNagashi, 2, {1, 5}), 2, 2, 3000},
      {"trio box, the combinations with the last number refunded", 'C', MakeKaimeBox(kTrio, {2, 5, 9, 18}), 1, 1, 4000},
  };
  // The records are built once and shared by all cases, so settling must not depend on what an
  // earlier ticket did. The third is called c18 because c is the name of the loop variable.
  const KaimeHRRecord a(RaceA()), b(RaceB()), c18(RaceC());
  for (const SettleCase& c : cases) {
    // No runner count is passed here, so the ticket is read without the limit of its race. The
    // assertion ends the test at a ticket that does not parse, since the next step dereferences
    // the parts.
    const std::optional<KaimeParts> parts = ParseKaime(c.kaime);
    ASSERT_TRUE(parts) << c.what;
    // Any letter other than A and B settles against race C.
    const KaimeSettlement s = SettleKaime(c.race == 'A' ? a : c.race == 'B' ? b : c18, *parts, c.stake);
    EXPECT_EQ(s.units, c.units) << c.what;
    EXPECT_EQ(s.payout, c.payout) << c.what;
    // A hit is a payout above zero. A ticket refunded in full has 0 units and no payout, and so is
    // not a hit.
    EXPECT_EQ(s.hit, c.payout > 0) << c.what;
  }
}

// Ticket files of a store in a temporary folder.
class KaimeTotalsTest : public ::testing::Test {
 protected:
  // The totals read their folders and write their results through globals. The reset comes first
  // so that it cannot undo the folders set after it. The date of zeros lies below any race day,
  // which lets a settled race raise it.
  void SetUp() override {
    ResetEngineState();
    YosouDir = dir.Path("Yosou");
    JraDataDir = dir.Path("JraData");
    ShuushiLastHiduke = "00000000";
  }
  // The globals still name the temporary folder at this point; without the second reset the next
  // test would start with those paths and with this test's totals.
  void TearDown() override { ResetEngineState(); }

  // Appends to the file that the record itself selects, so two races of one day and place end up
  // in one file in the order they are stored. A missing file counts as empty. A failed assertion
  // leaves this helper only, not the test that called it.
  void Store(const std::string& rec) {
    const std::string path = RecordFilePath(JraDataDir, rec);
    ASSERT_NE(path, "");
    sys::ForceDirectories(path.substr(0, path.find_last_of('/')));
    std::string bytes = sys::ReadWholeFile(path).value_or("");
    ASSERT_TRUE(sys::WriteWholeFile(path, bytes + rec));
  }
  // Replaces the whole file, unlike Store, so a test can change the tickets of a race by calling
  // it again. The file key is the shorter form of the record key: "2026121306050811" becomes
  // "202612130611", without the four digits before the race number.
  void Tickets(const std::string& raceFileKey, const std::vector<std::string>& lines) {
    const std::string folder = YosouDir + "/" + RaceKey::FromFileKey(raceFileKey).Year() + "/NK";
    sys::ForceDirectories(folder);
    ASSERT_TRUE(sys::WriteLines(folder + "/NK" + raceFileKey + ".dat", lines));
  }

  // As a member of the fixture the folder lasts through TearDown and goes with the object, so each
  // test starts with an empty store.
  sys::test::TempDir dir;
  // What a total met of damaged payout files.
  StoreFaults damage;
};

// In the "101" layout a ticket takes three lines: the ticket, its stake and its mark. An empty
// mark means not voted. The question marks in a key stand for place and race, so one call covers
// the whole day.
TEST_F(KaimeTotalsTest, SettledAndUnsettledRacesOfADay) {
  Store(RaceA());
  // Race 11 settled: a win that paid, a place not voted.
  Tickets("202612130611", {"101", MakeKaimeTanFuku(kTan, 3), "2", "○", MakeKaimeTanFuku(kFuku, 3), "1", ""});
  // Race 12 without a result: a quinella box of three.
  Tickets("202612130612", {"101", MakeKaimeBox(kUmaren, {1, 2, 3}), "1", "◎"});

  // A day without ticket files gives no result and a purchase of 0, rather than an error.
  EXPECT_FALSE(CalcKaimeShuushi("20261214????", true, damage));
  EXPECT_EQ(ShuushiKounyuu, 0);

  // With true, races still without a payout add their purchase: 200 for the win in race 11 and 3 ×
  // 100 for the box in race 12. The unvoted place ticket is left out. The result is true because
  // at least one race was settled, and that race raises the date.
  EXPECT_TRUE(CalcKaimeShuushi("20261213????", true, damage));
  EXPECT_EQ(ShuushiKounyuu, 500);
  EXPECT_EQ(ShuushiHaraimodoshi, 900);
  EXPECT_EQ(ShuushiRaceCount, 2);
  EXPECT_EQ(ShuushiHitCount, 1);
  EXPECT_EQ(ShuushiLastHiduke, "20261213");

  // With false, race 12 drops out of the purchase and out of the race count, since it has no
  // payout record.
  EXPECT_TRUE(CalcKaimeShuushi("20261213????", false, damage));
  EXPECT_EQ(ShuushiKounyuu, 200);
  EXPECT_EQ(ShuushiRaceCount, 1);

  // With this set, tickets without a mark count as well. The place ticket adds 100 to the purchase
  // and 180 to the payout: 200 + 100 = 300 and 900 + 180 = 1080.
  ShuukeiMark = 1;
  EXPECT_TRUE(CalcKaimeShuushi("202612130611", true, damage));
  EXPECT_EQ(ShuushiKounyuu, 300);
  EXPECT_EQ(ShuushiHaraimodoshi, 1080);

  // Only unsettled tickets: purchase, no result, the date not raised.
  ShuushiLastHiduke = "00000000";
  // The false here means that nothing was settled, not that the call failed, so the purchase and
  // the race count are still written.
  EXPECT_FALSE(CalcKaimeShuushi("202612130612", true, damage));
  EXPECT_EQ(ShuushiKounyuu, 300);
  EXPECT_EQ(ShuushiRaceCount, 1);
  EXPECT_EQ(ShuushiLastHiduke, "00000000");
}

TEST_F(KaimeTotalsTest, MoneyBeyondTheRangeOf32Bits) {
  // Eighteen registered runners are needed here. With the default of eight, the box would be
  // refused as a damaged line for its horses 9 to 18.
  Store(RaceA("2026121306050811", 18));
  // 18-horse trifecta box: 4896 points at 9999 units, twice.
  const std::string box = MakeKaimeBox(kTri, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18});
  Tickets("202612130611", {"101", box, "9999", "○", box, "9999", "○"});
  EXPECT_TRUE(CalcKaimeShuushi("202612130611", true, damage));
  // The purchase comes to 9,791,020,800, more than 32 bits can hold even without a sign. The
  // 64-bit 2 stands first so that the expected product is itself computed in 64 bits.
  EXPECT_EQ(ShuushiKounyuu, std::int64_t{2} * 4896 * 9999 * 100);
  EXPECT_EQ(ShuushiHaraimodoshi, std::int64_t{2} * 15000 * 9999);
}

TEST_F(KaimeTotalsTest, TicketFilesAreReadByTheirLayout) {
  Store(RaceA());
  // The older layout of two lines a ticket (no marks): counted as unvoted.
  Tickets("202612130611", {"100", MakeKaimeTanFuku(kTan, 3), "1", MakeKaimeTanFuku(kFuku, 5), "2"});
  // A ticket cut short after its stake: only whole tickets are read.
  Tickets("202612130612", {"101", MakeKaimeTanFuku(kTan, 3), "1", "○", MakeKaimeTanFuku(kTan, 1), "4"});
  // Without this the tickets of the older layout would count for nothing, because they carry no
  // mark.
  ShuukeiMark = 1;
  EXPECT_TRUE(CalcKaimeShuushi("202612130611", true, damage));
  EXPECT_EQ(ShuushiKounyuu, 300);
  // Each ticket pays by its own stake: 450 for one unit on the win, 300 × 2 = 600 on the place.
  EXPECT_EQ(ShuushiHaraimodoshi, 450 + 600);
  // Race 12 has no payout record, so there is no result, but its one whole ticket still adds 100.
  // The cut ticket would have added 400.
  EXPECT_FALSE(CalcKaimeShuushi("202612130612", true, damage));
  EXPECT_EQ(ShuushiKounyuu, 100);
}

TEST_F(KaimeTotalsTest, AFileThatCannotBeReadStopsTheTotalAndKeepsTheLastValues) {
  Store(RaceA());
  Tickets("202612130611", {"101", MakeKaimeTanFuku(kTan, 3), "1", "○"});
  Tickets("202612130612", {"101", MakeKaimeTanFuku(kTan, 3), "1", "○"});
  // This first total sets the values that the failing call below has to leave standing.
  ASSERT_TRUE(CalcKaimeShuushi("202612130611", true, damage));
  // Opening race 12's ticket file now fails with EACCES while the fault object lives. Race 11's
  // file stays readable, yet one unreadable file is enough to stop the total of the day.
  test::OpenFault fault(test::ReadingFrom(YosouDir + "/2026/NK/NK202612130612.dat"), EACCES);
  std::string error;
  EXPECT_FALSE(CalcKaimeShuushi("20261213????", true, damage, &error));
  // The message has to name the file, as the day's pattern alone does not tell the user which one
  // failed.
  EXPECT_NE(error.find("NK202612130612.dat"), std::string::npos) << error;
  EXPECT_EQ(ShuushiKounyuu, 100);
  EXPECT_EQ(ShuushiHaraimodoshi, 450);
}

// A payout file cut before a race of the day (after a whole record),
// emptied, or with a folder in its place once left the race out of the
// total, or counted its purchase as not run yet: it stops the total as a
// file that cannot be read does, and its fault comes back for the window to
// tell; a race without a counted ticket is no part of the total. The file
// is kept as it is.
TEST_F(KaimeTotalsTest, ADamagedPayoutFileStopsTheTotalAndItsFaultComesBack) {
  // One file holds the payouts of all races of a day at one place, so a cut at a record boundary
  // loses whole races and leaves the remaining bytes well formed.
  const std::string hr = DayFilePath(JraDataDir, "HR", "20261213", "06");
  const std::string win3 = MakeKaimeTanFuku(kTan, 3);
  struct Case {
    const char* name;
    std::optional<std::string> payouts;  // nullopt: a folder in the file's place
    bool ticketsOf12;
    std::string told;
  };
  const std::string two = RaceA() + RaceA("2026121306050812");
  const Case cases[] = {
      {"a sound file", two, true, ""},
      {"cut before race 12", RaceA(), true,
       "ファイルが壊れています: " + hr + "\n中山12Rの払戻のレコードがありません（成績は確定しています）"},
      {"cut before race 12, which has no ticket", RaceA(), false, ""},
      {"emptied", std::string(), true, "ファイルが壊れています: " + hr + "\nレコードが1件もありません"},
      {"a folder in its place", std::nullopt, true, "ファイルが壊れています: " + hr + "\nファイルの代わりにフォルダがあります"},
  };
  // These RA records, built with '7', say that the results of both races are final. That turns a
  // missing payout record into damage. In the first test of this fixture no such record exists,
  // and race 12 without a payout simply counts as not settled.
  for (const char* race : {"11", "12"})
    Store(RecordBuilder("RA", '7').Set(RA::RaceKey, std::string("2026121306050") + "8" + race).Build());
  // The payout file is written directly below and not through Store, so nothing else makes sure
  // that its folder exists.
  ASSERT_TRUE(sys::ForceDirectories(hr.substr(0, hr.rfind('/'))));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A case with a folder in the file's place would block the write of the next one, so the cases
    // may stand in any order.
    if (sys::DirectoryExists(hr)) {
      ASSERT_TRUE(sys::RemoveDir(hr));
    }
    if (c.payouts) {
      ASSERT_TRUE(sys::WriteWholeFile(hr, *c.payouts));
    } else {
      // A file left by an earlier case must go first, because a folder cannot be created under a
      // name that is taken.
      ASSERT_TRUE(!sys::FileExists(hr) || sys::DeleteFile(hr));
      ASSERT_TRUE(sys::CreateDir(hr));
    }
    Tickets("202612130611", {"101", win3, "1", "○"});
    if (c.ticketsOf12) {
      Tickets("202612130612", {"101", win3, "2", "○"});
    } else {
      // An earlier case has written tickets for race 12. Left in place, they would make the
      // missing payout count as damage in this case too.
      sys::DeleteFile(YosouDir + "/2026/NK/NK202612130612.dat");
    }
    // 7 and 8 are values that no total in this table can reach, so finding them afterwards proves
    // that the failed call wrote neither.
    ShuushiKounyuu = 7;
    ShuushiHaraimodoshi = 8;
    std::string error;
    // This hides the member of the same name. A fresh object for each case keeps the fault of one
    // case out of the text compared in the next.
    StoreFaults damage;
    const bool settled = CalcKaimeShuushi("20261213????", true, damage, &error);
    EXPECT_EQ(damage.Text(), c.told);
    // The fault reaches the caller by two ways, the collected damage and the error string, with
    // the same text in both.
    EXPECT_EQ(error, c.told);
    if (c.told.empty()) {
      EXPECT_TRUE(settled);
      // Race 11 gives 100 and 450; race 12 at stake 2 adds 200 and 900 if it has tickets.
      EXPECT_EQ(ShuushiKounyuu, c.ticketsOf12 ? 300 : 100);
      EXPECT_EQ(ShuushiHaraimodoshi, c.ticketsOf12 ? 1350 : 450);
    } else {
      EXPECT_FALSE(settled);
      EXPECT_EQ(ShuushiKounyuu, 7) << "the totals keep their values";
      EXPECT_EQ(ShuushiHaraimodoshi, 8);
    }
    // With a folder in the file's place there are no bytes to compare.
    if (c.payouts) {
      EXPECT_EQ(sys::ReadWholeFile(hr), *c.payouts) << "the file is kept as it is";
    }
  }
}

// Each damaged line is named and counted nowhere; the rest of its file and
// the other files still count.
TEST_F(KaimeTotalsTest, DamagedTicketLinesAreReportedAndCountedNowhere) {
  // Both races have payouts and the default of eight runners. That limit is what makes horse 12 a
  // damaged line although it is a number that larger fields have.
  Store(RaceA());
  Store(RaceA("2026121306050812"));
  const std::string win3 = MakeKaimeTanFuku(kTan, 3);
  struct Case {
    const char* name;
    std::vector<std::string> lines;  // race 11's file; race 12 holds one sound win on 3
    // These totals cover both races, and race 12 gives 100 and 450 in each case. A sum of 200 and
    // 900 thus means that race 11 added one sound ticket.
    std::int64_t kounyuu, haraimodoshi;
    std::vector<std::int32_t> faultLines;
  };
  const Case cases[] = {
      {"a negative stake", {"101", win3, "-5", "○", win3, "1", "○"}, 200, 900, {3}},
      {"a stake beyond 32 bits", {"101", win3, "2147483647", "○", win3, "1", "○"}, 200, 900, {3}},
      {"a stake of six digits", {"101", win3, "100000", "○"}, 100, 450, {3}},
      {"horse 0 and horse 19", {"101", "単勝　00", "1", "○", "単勝　19", "1", "○", win3, "1", "○"}, 200, 900, {2, 5}},
      {"a trio marked as a trifecta wheel", {"101", "３連複T10301050708", "1", "○"}, 100, 450, {2}},
      {"bracket 9", {"101", "枠連　普0109", "1", "○"}, 100, 450, {2}},
      {"a horse beyond the race's eight runners", {"101", "単勝　12", "1", "○", win3, "1", "○"}, 200, 900, {2}},
      {"the same horse twice", {"101", "３連単ボ03030301", "1", "○"}, 100, 450, {2}},
      {"an unknown mark", {"101", win3, "1", "○済"}, 100, 450, {4}},
      {"a version line with more after its number", {"101x", win3, "1", "○"}, 200, 900, {}},
      {"a ticket cut short", {"101", win3, "1", "○", win3, "1"}, 200, 900, {5}},
      {"an older file that is not whole", {"100", win3, "1", win3}, 100, 450, {4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Tickets("202612130611", c.lines);
    Tickets("202612130612", {"101", win3, "1", "○"});
    std::vector<LineFault> faults;
    std::string error;
    CalcKaimeShuushi("20261213????", true, damage, &error, &faults);
    // A damaged line does not stop the total as an unreadable file does: it goes into the fault
    // list and the error stays empty.
    EXPECT_EQ(error, "");
    EXPECT_EQ(ShuushiKounyuu, c.kounyuu);
    EXPECT_EQ(ShuushiHaraimodoshi, c.haraimodoshi);
    std::vector<std::int32_t> lines;
    for (const LineFault& f : faults) {
      EXPECT_EQ(f.path, YosouDir + "/2026/NK/NK202612130611.dat");
      lines.push_back(f.line);
    }
    EXPECT_EQ(lines, c.faultLines);
    // Reading must not repair or drop the damaged lines; the user's file stays line for line as it
    // was.
    EXPECT_EQ(*sys::ReadLines(YosouDir + "/2026/NK/NK202612130611.dat"), c.lines);
  }
}

// While a scope lives, files already read are answered from memory, so several totals in a row see
// one state of the disk. The test changes the tickets and removes the payouts behind the scope's
// back.
TEST_F(KaimeTotalsTest, AReadScopeKeepsTheFilesItReadUntilItEnds) {
  Store(RaceA());
  Tickets("202612130611", {"101", MakeKaimeTanFuku(kTan, 3), "1", "○"});
  {
    const KaimeReadScope outer;
    ASSERT_TRUE(CalcKaimeShuushi("202612130611", true, damage));
    EXPECT_EQ(ShuushiHaraimodoshi, 450);
    // Changed after it was read: the scope answers with what it kept.
    Tickets("202612130611", {"101", MakeKaimeTanFuku(kTan, 3), "2", "○"});
    // Without its payouts the race could not be settled from disk, so the true results that follow
    // must come from the kept copy.
    sys::DeleteFile(RecordFilePath(JraDataDir, RaceA()));
    {
      // Scopes nest: the end of the inner one must not drop what the outer one still keeps, which
      // the total after this block checks.
      const KaimeReadScope inner;
      ASSERT_TRUE(CalcKaimeShuushi("202612130611", true, damage));
    }
    ASSERT_TRUE(CalcKaimeShuushi("202612130611", true, damage));
    EXPECT_EQ(ShuushiKounyuu, 100);
    EXPECT_EQ(ShuushiHaraimodoshi, 450);
  }
  // Once the last scope ended the files are read anew.
  EXPECT_FALSE(CalcKaimeShuushi("202612130611", true, damage));
  // The purchase shows the new stake of 2 from the ticket file, and with the payout file gone
  // there is no result.
  EXPECT_EQ(ShuushiKounyuu, 200);
  Store(RaceA());
  ASSERT_TRUE(CalcKaimeShuushi("202612130611", true, damage));
  EXPECT_EQ(ShuushiHaraimodoshi, 900);
}

}  // namespace
}  // namespace tavrin
