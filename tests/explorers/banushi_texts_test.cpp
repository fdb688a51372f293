// The owner window's texts of an owner record, and reading them from the
// store: a failed read never leaves the owner shown before.
#include "explorers/banushi_texts.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

#include "core/folders.h"
#include "core/line_faults.h"
#include "core/run_state.h"
#include "store/record_writer.h"
#include "store/store_layout.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/core/core_fixture.h"
#include "tests/explorers/owner_records.h"
#include "ui/message_box.h"

namespace tavrin {
namespace {

using test_owners::Owner;

TEST(BanushiPane, TextsOfAnOwnerRecord) {
  const std::optional<BanushiPane> p =
      MakeBanushiPane(Owner("300001", "テスト", {3, 2, 1, 1, 1, 2}, 123456789, {1, 0, 0, 0, 0, 3}, 500000));
  ASSERT_TRUE(p);
  EXPECT_EQ(p->Name, "テスト");
  EXPECT_EQ(p->FullName.size(), 64u);  // as stored, its full-width padding kept
  EXPECT_EQ(p->Reading, "ｶﾌﾞｼｷｶﾞｲｼﾔ ﾃｽﾄ");
  EXPECT_EQ(p->CareerLine, "3.2.1.4 （10戦，3勝）");
  EXPECT_EQ(p->CareerRates, (std::array<std::string, 3>{" 30", " 50", " 60"}));
  EXPECT_EQ(BanushiPrizeText(p->CareerPrize), "123億4567万8900円");
  EXPECT_EQ(BanushiPrizeText(p->KonPrize), "5000万円");
  EXPECT_EQ(p->KonHeader, "2024年 ～12月５日");
  // The counts and the rates apart by a full-width space.
  EXPECT_EQ(BanushiKonText(p->KonLine), "全  1.  0.  0.  3 　単 25% 連 25% 複 25% ");

  // Without runs: zero counts, " 0" rates, 0円.
  const std::optional<BanushiPane> none = MakeBanushiPane(Owner("300002", "ナシ", {}, 0, {}, 0));
  ASSERT_TRUE(none);
  EXPECT_EQ(none->CareerLine, "0.0.0.0 （0戦，0勝）");
  EXPECT_EQ(none->CareerRates, (std::array<std::string, 3>{" 0", " 0", " 0"}));
  // Made in a later year than its this-year block: the end of that year.
  EXPECT_EQ(MakeBanushiPane(Owner("300003", "ア", {}, 0, {}, 0, "20250110", 2024))->KonHeader, "2024年 ～12月31日");
  // A count that is no number: the record is not taken.
  std::string bad = Owner("300004", "イ", {1}, 0, {}, 0);
  bad[BN::ChakuKaisu.At(2).pos - 1] = 'x';
  EXPECT_FALSE(MakeBanushiPane(bad));
}

class BanushiReadTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    UIReady = true;
    path_ = YearFilePath(JraDataDir, "BN", "2024");
    ASSERT_TRUE(sys::ForceDirectories(path_.substr(0, path_.rfind('/'))));
  }
  // A pane that shows an owner read before.
  static BanushiPane Stale() { return *MakeBanushiPane(Owner("300009", "マエ", {1}, 100, {1}, 100)); }
  std::string path_;
};

TEST_F(BanushiReadTest, AFailedReadLeavesNoOwnerInThePane) {
  ASSERT_TRUE(sys::WriteWholeFile(path_, Owner("300001", "イチ", {1, 0, 0, 0, 0, 1}, 100, {1}, 100)));
  std::string code = "300001";
  BanushiPane pane = Stale();
  StoreFaults faults;
  ReadBanushiPane(code, "20241205", pane, faults);
  EXPECT_EQ(code, "300001");
  EXPECT_EQ(pane.Name, "イチ");

  code = "399999";
  pane = Stale();
  EXPECT_EQ(MessageShownBy([&] { ReadBanushiPane(code, "20241205", pane, faults); }),
            std::vector<std::string>{"この馬主のデータは、登録されていません。"});
  EXPECT_EQ(code, "");
  EXPECT_EQ(pane.Name, "");
  EXPECT_EQ(pane.CareerLine, "");
  EXPECT_TRUE(UIReady);

  // A count that is no number: a damaged file, named in the error box.
  std::string damaged = *sys::ReadWholeFile(path_);
  damaged[BN::ChakuKaisu.At(2).pos - 1] = 'x';
  ASSERT_TRUE(sys::WriteWholeFile(path_, damaged));
  ForgetStoreFile(path_);
  code = "300001";
  pane = Stale();
  std::string named;
  ut::ModalScript script;
  script.Then("TMessageForm", [&](ui::TForm& form) {
    for (const auto& line : static_cast<ui::TMessageForm&>(form).Lines) named += line->Caption + "\n";
    form.ModalResult = ui::mrOk;
  });
  ReadBanushiPane(code, "20241205", pane, faults);
  EXPECT_EQ(script.Pending(), 0u);
  EXPECT_NE(named.find("：\n" + ShownPath(path_) + "\n"), std::string::npos) << named;
  EXPECT_EQ(code, "");
  EXPECT_EQ(pane.Name, "");
  EXPECT_TRUE(UIReady);

  // Nobody asked for: nothing read, the pane as it was.
  code.clear();
  pane = Stale();
  ReadBanushiPane(code, "20241205", pane, faults);
  EXPECT_EQ(pane.Name, "マエ");
}

}  // namespace
}  // namespace tavrin
