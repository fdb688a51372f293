// The output window on the screen and the folder its saving starts in.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/folders.h"
#include "core/main_form.h"
#include "core/output_form.h"
#include "sys/fs.h"
#include "tests/app/program_fixture.h"
#include "ui/text_layout.h"

namespace tavrin {
namespace {

const std::vector<std::vector<std::string>> kRows = {
    {" 騎手名", " 購入金額", " 払い戻し金額", " 回収率"},
    {" 武豊", "      1200円", "      3450円", "      288%"},
    {" 単勝　", "      1200円", " ", " "},
};

class OutputWindowTest : public StartedProgramTest {};

// The window opens over the middle of the main window, not at the screen's
// corner over its menu, and shows its text in a font whose half-width
// characters all take one cell and full-width ones two, so that the columns
// of the text lines line up.
TEST_F(OutputWindowTest, ItOpensOverTheMainWindowWithItsColumnsLinedUp) {
  TOutputForm form;
  form.SetRows(kRows, true);
  ut::ModalScript script;
  script.Then("TOutputForm", [&](ui::TForm& f) {
    EXPECT_LE(std::abs(f.Left + f.Width / 2 - (MainForm->Left + MainForm->Width / 2)), 1);
    EXPECT_LE(std::abs(f.Top + f.Height / 2 - (MainForm->Top + MainForm->Height / 2)), 1);
    const ui::TFont& font = form.PreviewMemo.Font;
    for (int i = 0; i < form.PreviewMemo.Lines.Count(); ++i) {
      const std::string& line = form.PreviewMemo.Lines[i];
      EXPECT_EQ(ui::MeasureText(font, line).width * 2, font.Height * static_cast<int>(line.size())) << i;
    }
    ut::Click(form.TojiruBtn);
  });
  form.ShowModal();
  EXPECT_EQ(script.Pending(), 0u);
}

// Saving starts in the folder the file pickers remember and remembers the
// folder of the file saved.
TEST_F(OutputWindowTest, SavingStartsInTheRememberedFolderAndRemembersTheNewOne) {
  const std::string first = Home() + "/first", second = Home() + "/second";
  ASSERT_TRUE(sys::ForceDirectories(first));
  ASSERT_TRUE(sys::ForceDirectories(second));
  SetExchangeFolder(first);
  TOutputForm form;
  form.SetRows(kRows, true);
  for (const std::string& expected : {first, second}) {
    ut::ModalScript script;
    script.PickFile(second + "/out.txt");
    script.Press("TPrintForm", "TojiruBtn");
    form.TextBtnClick();
    EXPECT_EQ(script.Pending(), 0u);
    ASSERT_FALSE(host.FileDialogs.empty());
    EXPECT_EQ(host.FileDialogs.back().initialDir, expected);
    EXPECT_EQ(ExchangeFolder(), second);
  }
  EXPECT_TRUE(sys::FileExists(second + "/out.txt"));
}

}  // namespace
}  // namespace tavrin
