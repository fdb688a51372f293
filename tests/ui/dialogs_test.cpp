// The open and save dialogs as the program sees them: what a pick gives.
#include "ui/dialogs.h"

#include <gtest/gtest.h>

#include "tests/ui/headless_fixture.h"

namespace {

class DialogsTest : public HeadlessTest {};

// A full path stays as picked; a bare name (a script's answer) lies in the
// folder the dialog showed: its initial folder, else the folder of the name
// it was given; a missing extension is the default one.
TEST_F(DialogsTest, APickIsAPathInTheFolderTheDialogShowed) {
  const struct {
    const char* name;
    const char* initialDir;
    const char* fileName;
    const char* answer;
    const char* picked;
  } cases[] = {
      {"a full path", "/home/u", "有馬記念.bmp", "/tmp/x/page", "/tmp/x/page.bmp"},
      {"a bare name in the initial folder", "/home/u/デスクトップ", "/other/有馬記念.bmp", "新聞.bmp",
       "/home/u/デスクトップ/新聞.bmp"},
      {"a bare name beside the name given", "", "/home/u/有馬記念.bmp", "新聞", "/home/u/新聞.bmp"},
      {"no folder at all", "", "有馬記念.bmp", "新聞", "新聞.bmp"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ui::TSaveDialog dialog;
    dialog.DefaultExt = "bmp";
    dialog.InitialDir = c.initialDir;
    dialog.FileName = c.fileName;
    host.DialogAnswers.push_back(std::string(c.answer));
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.FileName, c.picked);
  }
  ui::TOpenDialog cancelled;
  host.DialogAnswers.push_back(std::nullopt);
  EXPECT_FALSE(cancelled.Execute());
}

}  // namespace
