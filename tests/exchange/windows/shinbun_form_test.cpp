// The newspaper window: its save and print-out of the page, and its bar.
#include "exchange/windows/shinbun_form.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "core/folders.h"
#include "exchange/shinbun_card.h"
#include "exchange/shinbun_page.h"
#include "racecard/race_card_state.h"
#include "store/race_index_entries.h"
#include "sys/whole_file.h"
#include "sys/fs.h"
#include "tests/core/open_faults.h"
#include "tests/exchange/shinbun_fixture.h"
#include "tests/ui/pdf_pages.h"
#include "ui/message_box.h"
#include "ui/printers.h"
#include "ui/testing.h"

namespace tavrin {
namespace {

namespace ut = ui::testing;

using test_shinbun::SetCard;

class ShinbunFormTest : public ShinbunPageTest {};

// The window: saving asks for a name made from the year and the race name
// on the desktop; printing puts the whole page on one page of the chosen
// paper; a cancelled dialog prints nothing.
TEST_F(ShinbunFormTest, WindowSavesAndPrints) {
  SetCard(16);
  RaceName = "有馬/記念";
  DesktopDir = dir_.Path("desktop");
  ASSERT_TRUE(sys::ForceDirectories(DesktopDir));
  TShinbunForm form;
  (void)form.DrawPage(OpenShinbunCard(), "");

  host.DialogAnswers.push_back(DesktopDir + "/saved");
  form.HozonBtnClick();
  ASSERT_EQ(host.FileDialogs.size(), 1u);
  EXPECT_EQ(host.FileDialogs[0].fileName, DesktopDir + "/2024有馬_記念.bmp");
  ui::TBitmap saved;
  ASSERT_TRUE(saved.LoadFromFile(DesktopDir + "/saved.bmp"));
  EXPECT_EQ(saved.Width(), 1086);
  EXPECT_EQ(saved.Height(), 958);

  host.PrintFolder = dir_.Path("prints");
  host.PrintPaper = ui::TPaperSize{"B5", 182, 257};
  host.PrintAnswers = {false, true};
  form.InsatsuBtnClick();
  EXPECT_FALSE(sys::FileExists(*host.PrintFolder + "/print-001.pdf"));
  form.InsatsuBtnClick();
  const auto pages = pdf_test::ReadPdfPages(*host.PrintFolder + "/print-001.pdf");
  ASSERT_EQ(pages.size(), 1u);
  const pdf_test::PageBox b5 = pdf_test::PaperPoints(182, 257);
  EXPECT_NEAR(pages[0].width, b5.width, 0.01);
  EXPECT_NEAR(pages[0].height, b5.height, 0.01);
}

// A folder that cannot be written (read-only, for root too): the error box
// names the file, nothing is left, the window stays; the next save into a
// folder that can be written keeps the picture.
TEST_F(ShinbunFormTest, ASaveThatCannotBeWrittenIsToldAndTheNextOneWrites) {
  SetCard(16);
  DesktopDir = dir_.Path("desktop");
  const std::string other = dir_.Path("other");
  ASSERT_TRUE(sys::ForceDirectories(DesktopDir) && sys::ForceDirectories(other));
  TShinbunForm form;
  (void)form.DrawPage(OpenShinbunCard(), "");
  {
    test::OpenFault readOnly(test::CreatingIn(DesktopDir), EACCES);
    ut::ModalScript script;
    script.PickFile(DesktopDir + "/page");
    script.Then("TMessageForm", [&](ui::TForm& box) {
      auto& message = static_cast<ui::TMessageForm&>(box);
      ASSERT_FALSE(message.Lines.empty());
      EXPECT_EQ(message.Lines[0]->Caption, "ファイルに書き込めません: " + DesktopDir + "/page.bmp");
      ut::Click(message.OKBtn);
    });
    form.HozonBtnClick();
    EXPECT_EQ(script.Pending(), 0u);
  }
  EXPECT_TRUE(sys::ListFiles(DesktopDir, "*").empty());
  ut::ModalScript script;
  script.PickFile(other + "/page");
  form.HozonBtnClick();
  ui::TBitmap saved;
  ASSERT_TRUE(saved.LoadFromFile(other + "/page.bmp"));
  EXPECT_EQ(saved.Height(), 958);
}

// Maximised or restored, the bar keeps to the bottom and its buttons to
// its right.
// A runner's damaged race index is told once as the page opens, naming the
// file and offering its rebuild, before the page shows.
TEST_F(ShinbunFormTest, ADamagedIndexIsToldOnceBeforeThePageShows) {
  SetCard(3);
  const std::string path = RaceIndexPath(JraDataDir, RaceIndexKind::kHorse, KettouNumArr[2]);
  ASSERT_TRUE(sys::ForceDirectories(path.substr(0, path.rfind('/'))));
  ASSERT_TRUE(sys::WriteWholeFile(path, ""));
  std::vector<std::string> asked;
  ut::ModalScript script;
  script.Then("TKakuninForm", [&](ui::TForm& form) {
    for (int i = 1; auto* label = form.Find<ui::TLabel>("M" + std::to_string(i) + "Lbl"); ++i)
      asked.push_back(label->Caption);
    ut::Click(*form.Find<ui::TButton>("IieBtn"));
  });
  script.Then("TShinbunForm", [](ui::TForm& form) { form.Close(); });
  ShowShinbunPage(OpenShinbunCard(), "");
  EXPECT_EQ(script.Pending(), 0u);
  bool named = false;
  for (const std::string& line : asked) named = named || line.find(path.substr(path.rfind('/') + 1)) != std::string::npos;
  EXPECT_TRUE(named);
}

TEST_F(ShinbunFormTest, BarFollowsTheWindowSize) {
  struct Case {
    int width, height;
  } cases[] = {{1016, 710}, {1920, 1040}};
  TShinbunForm form;
  for (const Case& c : cases) {
    EXPECT_TRUE(form.FormCanResize(c.width, c.height));
    const int clientWidth = c.width - form.FrameWidth(), clientHeight = c.height - form.FrameHeight();
    EXPECT_EQ(form.ButtonPnl.Width, clientWidth);
    EXPECT_EQ(form.ButtonPnl.Top, clientHeight - 31);
    EXPECT_EQ(form.TojiruBtn.Left, clientWidth - 220);
    EXPECT_EQ(form.HozonBtn.Left, clientWidth - 147);
    EXPECT_EQ(form.InsatsuBtn.Left, clientWidth - 74);
  }
}

}  // namespace
}  // namespace tavrin
