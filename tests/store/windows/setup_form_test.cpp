// The set-up choice window: each description box shows its whole text.
#include <gtest/gtest.h>

#include <string>

#include "store/windows/setup_form.h"
#include "ui/application.h"
#include "ui/graphics.h"
#include "ui/headless/headless_host.h"

namespace tavrin {
namespace {

class SetupChoiceWindowTest : public ::testing::Test {
 protected:
  void SetUp() override { ui::Init(host); }
  void TearDown() override { ui::Shutdown(); }

  // The rows a memo's lines take when each wraps at the memo's width less
  // its frame, and the height of one row, measured in the memo's font.
  static int RowsNeeded(ui::TMemo& memo, int& rowHeight) {
    ui::TBitmap measure(1, 1);
    ui::TCanvas& canvas = measure.Canvas();
    canvas.Font = memo.Font;
    rowHeight = canvas.TextHeight("Ｈg");
    const int usable = memo.Width - 12;
    int rows = 0;
    for (const std::string& line : memo.Lines.Items()) rows += (canvas.TextWidth(line) + usable - 1) / usable;
    return rows;
  }

  ui::HeadlessHost host;
};

TEST_F(SetupChoiceWindowTest, EachDescriptionShowsItsWholeTextAndTheBoxesDoNotOverlap) {
  auto* form = ui::Application->CreateForm<TJVSetupForm>();
  int lastBottom = 0;
  for (ui::TMemo* memo : {&form->SaishouMemo, &form->JuunenMemo, &form->FullMemo}) {
    SCOPED_TRACE(memo->Name);
    int rowHeight = 0;
    const int rows = RowsNeeded(*memo, rowHeight);
    EXPECT_GE(memo->Height, rows * rowHeight);
    EXPECT_GE(memo->Top, lastBottom);
    lastBottom = memo->Top + memo->Height;
  }
  int rowHeight = 0;
  const int rows = RowsNeeded(form->SugoshiMemo, rowHeight);
  EXPECT_GE(form->SugoshiMemo.Height, rows * rowHeight);
  EXPECT_GE(form->SugoshiGrp.Top, lastBottom);
  EXPECT_LE(form->SugoshiMemo.Top + form->SugoshiMemo.Height, form->SugoshiGrp.Height);
  EXPECT_GE(form->EscLbl.Top, form->SugoshiGrp.Top + form->SugoshiGrp.Height);
  EXPECT_LE(form->EscLbl.Top + form->EscLbl.Height, form->ClientHeight());
  // The cancel button below the group, beside the Esc line, inside the window.
  EXPECT_GE(form->CancelBtn.Top, form->SugoshiGrp.Top + form->SugoshiGrp.Height);
  EXPECT_GE(form->CancelBtn.Left, form->EscLbl.Left + form->EscLbl.Width);
  EXPECT_LE(form->CancelBtn.Left + form->CancelBtn.Width, form->ClientWidth());
  EXPECT_LE(form->CancelBtn.Top + form->CancelBtn.Height, form->ClientHeight());
}

}  // namespace
}  // namespace tavrin
