// Ticket files damaged at random (seeded): every ticket is read sound or
// reported by its lines, a ticket that is counted is one the ticket window
// could have written, money stays within what sound tickets can buy, and a
// file that fails to load is never written over.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/folders.h"
#include "core/settings.h"
#include "prediction/kaime_file.h"
#include "prediction/kaime_parse.h"
#include "prediction/kaime_payout.h"
#include "prediction/kaime_rules.h"
#include "store/record_builder.h"
#include "store/record_layouts.h"
#include "store/store_layout.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/mutations.h"
#include "tests/sys/fixtures.h"

namespace tavrin {
namespace {

// The KaimeString the builders make of parts: a sound ticket reads back as
// exactly this text.
std::string Rebuilt(const KaimeParts& p) {
  const std::string& m = p.method;
  if (p.bet == KaimeBet::kTansho || p.bet == KaimeBet::kFukusho) return MakeKaimeTanFuku(p.bet, p.axis1);
  if (m == kKaimeFutsuu) return MakeKaimeFutsuu(p.bet, p.numbers);
  if (m == kKaimeBox) return MakeKaimeBox(p.bet, p.numbers);
  if (m == kKaimeFormation) return MakeKaimeFormation(p.bet, p.columns);
  if (p.bet == KaimeBet::kUmatan) return MakeKaimeUmatanWheel(m, p.place == "２" ? 2 : 1, p.axis1, p.numbers);
  if (m == kKaimeM2 || (m == kKaimeNagashi && KaimeThreeNumbers(p.bet)))
    return MakeKaimeTwoAxisWheel(p.bet, m, p.axis1, p.axis2, p.numbers);
  return MakeKaimeWheel(p.bet, m, p.axis1, p.numbers);
}

class KaimeFileDamageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetKaimePayoutGlobals();
    YosouDir = dir.Path("Yosou");
    JraDataDir = dir.Path("JraData");
    ShuukeiMark = 1;
    const std::string hr = RecordBuilder("HR")
                               .Set(HR::RaceKey, "2026121306050811")
                               .Set(HR::TorokuTosu, 18)
                               .Set(HR::PayTansyoUmaban.At(1), 3)
                               .Set(HR::PayTansyoPay.At(1), 450)
                               .Build();
    const std::string hrPath = RecordFilePath(JraDataDir, hr);
    ASSERT_TRUE(sys::ForceDirectories(hrPath.substr(0, hrPath.rfind('/'))));
    ASSERT_TRUE(sys::WriteWholeFile(hrPath, hr));
    ASSERT_TRUE(sys::ForceDirectories(YosouDir + "/2026/NK"));
  }
  void TearDown() override {
    ResetKaimePayoutGlobals();
    ShuukeiMark = 0;
    YosouDir.clear();
    JraDataDir.clear();
  }

  std::string Path() const { return YosouDir + "/2026/NK/NK202612130611.dat"; }
  void Put(const std::string& bytes) const { test::PutNewFile(Path(), bytes); }

  sys::test::TempDir dir;
};

TEST_F(KaimeFileDamageTest, DamagedTicketFilesAreReadSoundOrReportedAndNeverRewritten) {
  const std::vector<std::string> sound = {
      "101",
      MakeKaimeTanFuku(KaimeBet::kTansho, 3), "12", "○",
      MakeKaimeBox(KaimeBet::kSanrentan, {1, 3, 5, 7}), "2", "◎",
      MakeKaimeWheel(KaimeBet::kWakuren, kKaimeNagashi, 3, {3, 5}), "1", "",
      MakeKaimeUmatanWheel(kKaimeMulti, 1, 5, {1, 2, 6}), "99999", "×",
      MakeKaimeFormation(KaimeBet::kSanrenpuku, {{{1, 3}, {1, 3, 5}, {1, 3, 5}}}), "3", "締",
      MakeKaimeTwoAxisWheel(KaimeBet::kSanrentan, kKaimeM2, 1, 5, {3, 18}), "7", "○",
  };
  std::string original;
  for (const std::string& line : sound) original += line + "\r\n";
  // Money of one ticket stays below its largest points at the largest stake.
  constexpr std::int64_t kMostUnits = 4896LL * kKaimeStakeMax;

  test::Mutator mutator(51);
  int reported = 0;
  for (int run = 0; run < 3000; ++run) {
    const std::string bytes = mutator.Mutate(original);
    Put(bytes);
    SCOPED_TRACE(::testing::Message() << "run " << run);
    const KaimeFileRead read = ReadKaimeFile(Path());
    ASSERT_TRUE(read.readable);
    std::int64_t units = 0;
    const std::int32_t tickets = KaimeTicketCount(read.lines);
    for (std::int32_t k = 1; k <= tickets; ++k) {
      const KaimeTicket t = KaimeTicketAt(read.lines, k);
      bool faulted = false;
      for (const LineFault& f : read.faults) faulted = faulted || (f.line >= 3 * k - 1 && f.line <= 3 * k + 1);
      const std::optional<KaimeParts> parts = ParseKaime(t.kaime);
      const std::optional<std::int32_t> stake = KaimeStakeUnits(t.stake);
      if (faulted) continue;
      // Not reported: a ticket the builders would write, with a stake and a
      // mark the file may hold.
      ASSERT_TRUE(parts) << t.kaime;
      EXPECT_EQ(Rebuilt(*parts), t.kaime);
      ASSERT_TRUE(stake) << t.stake;
      EXPECT_EQ(std::to_string(*stake), t.stake);
      EXPECT_TRUE(KaimeKnownMark(t.mark)) << t.mark;
      const std::int64_t points = KaimePoints(*parts);
      EXPECT_GE(points, 1);
      EXPECT_LE(points, 4896);
      units += points * *stake;
    }
    EXPECT_EQ(KaimeListTotal(read.lines), units);
    EXPECT_LE(units, tickets * kMostUnits);

    std::vector<LineFault> faults;
    std::string error;
    StoreFaults damage;
    CalcKaimeShuushiFiles(YosouDir + "/2026/NK", {"NK202612130611.dat"}, true, damage, &error, &faults);
    EXPECT_EQ(error, "");
    EXPECT_EQ(faults.size(), read.faults.size());
    EXPECT_GE(ShuushiKounyuu, 0);
    EXPECT_LE(ShuushiKounyuu, units * 100);
    EXPECT_GE(ShuushiHaraimodoshi, 0);

    std::vector<std::string> list, memo;
    const KaimeMemoResult shown = LoadKaimeMemo(Path(), list, memo);
    EXPECT_EQ(shown.message.empty(), read.faults.empty());
    if (read.Failed()) {
      ++reported;
      const KaimeFileResult saved = SaveKaimeLines({"101", MakeKaimeTanFuku(KaimeBet::kTansho, 1), "1", ""}, Path());
      EXPECT_TRUE(saved.damaged);
      EXPECT_EQ(sys::ReadWholeFile(Path()), bytes);
    }
  }
  // The run is damage, not noise the reader takes in.
  EXPECT_GT(reported, 2000);
}

}  // namespace
}  // namespace tavrin
