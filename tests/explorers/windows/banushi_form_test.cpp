// The owner window in the started program: two owners side by side, the
// one-owner view, the silks, and owners without a record or whose record
// cannot be read.
#include "explorers/windows/banushi_form.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/data_service.h"
#include "core/dates.h"
#include "core/folders.h"
#include "core/line_faults.h"
#include "core/run_state.h"
#include "explorers/banushi_texts.h"
#include "explorers/windows/entry.h"
#include "store/record_builder.h"
#include "store/record_layouts.h"
#include "store/record_writer.h"
#include "store/store_layout.h"
#include "sys/fs.h"
#include "sys/jvlink.h"
#include "sys/silks_bitmap.h"
#include "sys/whole_file.h"
#include "tests/app/program_fixture.h"
#include "tests/core/message_lines.h"
#include "tests/core/open_faults.h"
#include "tests/explorers/owner_records.h"
#include "ui/message_box.h"
#include "ui/testing.h"

namespace tavrin {
namespace {

using test_owners::Owner;

// A data service whose silks call gives a set answer.
class SilksService : public sys::StandInDataService {
 public:
  explicit SilksService(std::vector<char> bitmap) : bitmap_(std::move(bitmap)) {}
  // The pattern text is ignored and each call copies out the same bytes with an answer of 0. A cut
  // picture therefore reaches the window as a successful call, and only its length can tell it
  // from a good one.
  int JVFukuFile(const std::string&, std::vector<char>& bitmap) override {
    bitmap = bitmap_;
    return 0;
  }

 private:
  std::vector<char> bitmap_;
};

class BanushiFormTest : public StartedProgramTest {
 protected:
  // The base set-up runs first, so the date and UIReady set here are the ones in force when a test
  // opens the window.
  void SetUp() override {
    StartedProgramTest::SetUp();
    TodayStr = "20241205";
    UIReady = true;
    const std::string path = YearFilePath(JraDataDir, "BN", "2024");
    ASSERT_TRUE(sys::ForceDirectories(path.substr(0, path.rfind('/'))));
    // Both records lie end to end in one year file. The six numbers are finishing counts, the last
    // for runs below fifth. Prize money is in units of 100 yen, so 100 is shown as 1万円 and 1000000
    // as 1億円.
    ASSERT_TRUE(sys::WriteWholeFile(path, Owner("300001", "イチ", {1, 0, 0, 0, 0, 1}, 100, {1}, 100) +
                                              Owner("300002", "ニ", {0, 1, 0, 0, 0, 0}, 1000000, {}, 0)));
  }
  // The service is a global, so it is dropped here; otherwise the next test would still be given
  // this test's picture.
  void TearDown() override {
    JVLinkObj.reset();
    StartedProgramTest::TearDown();
  }
};

TEST_F(BanushiFormTest, TwoOwnersSideBySideAndTheOneOwnerView) {
  std::vector<char> silks = *sys::DrawSilksBitmap("白，赤袖");
  JVLinkObj = std::make_unique<SilksService>(silks);
  // The first code goes to Panel1, on the right, and the second to Panel2, on the left. An empty
  // code leaves its panel blank.
  ShowBanushi("300001", "", "20241205");
  TBanushiForm& f = *BanushiForm;
  EXPECT_TRUE(f.Visible);
  EXPECT_EQ(BanushiOpen, 1);
  EXPECT_EQ(f.Panel1.NameLbl.Caption, "イチ");
  EXPECT_EQ(f.Panel1.BShoukinLbl.Caption, "1万円");
  EXPECT_TRUE(f.Panel1.BFukuImg.Visible);
  EXPECT_EQ(f.Panel2.NameLbl.Caption, "");
  EXPECT_FALSE(f.Panel2.BFukuImg.Visible);
  // The second owner on the right, the first moved to the left.
  ShowBanushi("300002", BanushiPaneCode[1], "20241205");
  EXPECT_EQ(f.Panel1.NameLbl.Caption, "ニ");
  EXPECT_EQ(f.Panel1.BShoukinLbl.Caption, "1億円");
  EXPECT_EQ(f.Panel2.NameLbl.Caption, "イチ");
  // The line shows four figures for six counts: the last three are added up. Here {1, 0, 0, 0, 0,
  // 1} gives 1.0.0 and 0+0+1 = 1, which is two runs with one win.
  EXPECT_EQ(f.Panel2.ZenLbl.Caption, "［平地・障害］全1.0.0.1 （2戦，1勝）");
  ut::Click(f.HitoriBtn);
  // The one-owner button clears the left pane's code as well as its labels, and the right owner
  // stays.
  EXPECT_EQ(BanushiPaneCode[2], "");
  EXPECT_EQ(f.Panel2.NameLbl.Caption, "");
  EXPECT_EQ(f.Panel1.NameLbl.Caption, "ニ");
}

TEST_F(BanushiFormTest, AShortOrMissingSilksPictureHidesTheImage) {
  std::vector<char> silks = *sys::DrawSilksBitmap("白，赤袖");
  // Each length is a prefix of one good picture, down from a single missing byte. Only the image
  // may go: the owner's name must still be shown.
  for (const std::size_t size : {sys::kSilksPictureBytes - 1, std::size_t{54}, std::size_t{1}}) {
    JVLinkObj = std::make_unique<SilksService>(std::vector<char>(silks.begin(), silks.begin() + size));
    ShowBanushi("300001", "", "20241205");
    EXPECT_FALSE(BanushiForm->Panel1.BFukuImg.Visible) << size;
    EXPECT_EQ(BanushiForm->Panel1.NameLbl.Caption, "イチ") << size;
  }
  // Exactly kSilksPictureBytes is enough. This also shows that an image hidden by the rounds
  // before comes back with a good picture.
  JVLinkObj = std::make_unique<SilksService>(std::vector<char>(silks.begin(), silks.begin() + sys::kSilksPictureBytes));
  ShowBanushi("300001", "", "20241205");
  EXPECT_TRUE(BanushiForm->Panel1.BFukuImg.Visible);
}

TEST_F(BanushiFormTest, AnOwnerWithoutARecordIsSaidAndDropped) {
  // The owner shown before must not stay in the right panel under the message.
  ShowBanushi("300002", "", "20241205");
  // An assertion, because the empty labels checked below would prove nothing if the panel had been
  // empty from the start.
  ASSERT_EQ(BanushiForm->Panel1.NameLbl.Caption, "ニ");
  EXPECT_EQ(MessageShownBy([] { ShowBanushi("399999", "300001", "20241205"); }),
            std::vector<std::string>{"この馬主のデータは、登録されていません。"});
  // Only the unknown owner's pane is emptied; the left owner asked for in the same call is still
  // shown.
  EXPECT_EQ(BanushiPaneCode[1], "");
  for (const ui::TLabel* label : {&BanushiForm->Panel1.NameLbl, &BanushiForm->Panel1.BZenshouLbl,
                                  &BanushiForm->Panel1.ZenLbl, &BanushiForm->Panel1.BShoukinLbl}) {
    EXPECT_EQ(label->Caption, "") << label->Name;
  }
  EXPECT_FALSE(BanushiForm->Panel1.BFukuImg.Visible);
  EXPECT_EQ(BanushiForm->Panel2.NameLbl.Caption, "イチ");
  EXPECT_TRUE(UIReady);
}

// The error box's lines while act runs.
template <class Act>
std::vector<std::string> ErrorBoxShownBy(Act act) {
  // The lines are copied while the box is open, and setting ModalResult then closes it. The script
  // must be in place before act runs, since act does not return until the box is answered.
  std::vector<std::string> shown;
  ut::ModalScript script;
  script.Then("TMessageForm", [&](ui::TForm& form) {
    for (const auto& line : static_cast<ui::TMessageForm&>(form).Lines) shown.push_back(line->Caption);
    form.ModalResult = ui::mrOk;
  });
  act();
  // A script step still pending means that no box appeared.
  EXPECT_EQ(script.Pending(), 0u);
  return shown;
}

TEST_F(BanushiFormTest, AnOwnerRecordThatCannotBeReadIsNamedAndNotShown) {
  const std::string path = YearFilePath(JraDataDir, "BN", "2024");
  const std::string sound = *sys::ReadWholeFile(path);
  std::string badCount = sound;
  // pos counts from 1, so pos - 1 is the field's first byte. Both offsets run from the start of
  // the file and so fall in the first owner's record.
  badCount[BN::ChakuKaisu.At(2).pos - 1] = 'x';  // the first owner's career wins
  std::string badPrize = sound;
  // Without the - 1 this is the field's second byte: the '-' stands among the digits, where it
  // cannot be taken for a leading sign.
  badPrize[BN::HonSyokinTotal.At(2).pos] = '-';
  const struct {
    const char* name;
    std::string bytes;
    bool unreadable;  // the file's read fails
  } cases[] = {{"a count that is no number", badCount, false},
               {"a prize that is no number", badPrize, false},
               {"a file that cannot be read", sound, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts again from the sound file and shows the other owner, so that a name left
    // over in the panel would be noticed. The store is told to forget the file after each write,
    // so that the new bytes are the ones read.
    ASSERT_TRUE(sys::WriteWholeFile(path, sound));
    ForgetStoreFile(path);
    ShowBanushi("300002", "", "20241205");
    ASSERT_EQ(BanushiForm->Panel1.NameLbl.Caption, "ニ");
    ASSERT_TRUE(sys::WriteWholeFile(path, c.bytes));
    ForgetStoreFile(path);
    std::vector<std::string> shown;
    {
      const test::OpenFault::Match read = test::ReadingFrom(path);
      // The fault is installed in all three cases but fails an open only when unreadable is set
      // and the open is a read of this path. The enclosing block ends it before the file is read
      // back below.
      test::OpenFault fault([&](const std::string& p, int flags) { return c.unreadable && read(p, flags); }, EIO);
      shown = ErrorBoxShownBy([] { ShowBanushi("300001", "", "20241205"); });
    }
    ASSERT_FALSE(shown.empty());
    // The lines are joined because the path may stand in any of them.
    std::string told;
    for (const std::string& line : shown) told += line + "\n";
    EXPECT_NE(told.find(ShownPath(path)), std::string::npos) << told;
    EXPECT_EQ(BanushiPaneCode[1], "");
    EXPECT_EQ(BanushiForm->Panel1.NameLbl.Caption, "");
    EXPECT_EQ(BanushiForm->Panel1.ZenLbl.Caption, "");
    EXPECT_TRUE(UIReady);
    // The damaged file is kept as it is.
    EXPECT_EQ(sys::ReadWholeFile(path), c.bytes);
  }
}

TEST_F(BanushiFormTest, TheEntryOpensTheOwnerOfTheHorseWindowsLabel) {
  // The horse window's link goes through the explorers' entry.
  ASSERT_TRUE(ExplorersEntry.ShowBanushi);
  // The codes keep the order of a direct call: pane 1 gets the first and pane 2 the second.
  ExplorersEntry.ShowBanushi("300002", "300001", "20241205");
  EXPECT_EQ(ExplorersEntry.BanushiPaneCode(1), "300002");
  EXPECT_EQ(ExplorersEntry.BanushiPaneCode(2), "300001");
}

}  // namespace
}  // namespace tavrin
