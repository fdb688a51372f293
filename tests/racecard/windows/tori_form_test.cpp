// The scratches and changes view shown over the started program's main
// window, on a card whose rows the test fills.
#include "racecard/windows/tori_form.h"

#include <gtest/gtest.h>

#include <string>

#include "racecard/race_card_state.h"
#include "tests/app/program_fixture.h"

namespace tavrin {
namespace {

class ToriFormTest : public StartedProgramTest {
 protected:
  void SetUp() override {
    StartedProgramTest::SetUp();
    // Runner i appears in grid row i, below the heading in row 0. Arrays a test leaves alone hold
    // no change and no scratching.
    RunnerCount = 10;
    for (int i = 1; i <= RunnerCount; ++i) {
      UmaNameArr[i] = "テストホース" + std::to_string(i);
      FutanArr[i] = "５７";
      KishuNameArr[i] = "勝航";
    }
  }

  // Shows the window; check looks at it before TojiruBtn closes it.
  ui::TModalResult Show(const std::function<void(TToriForm&)>& check) {
    // The script is set up before ShowModal because that call returns only once the form closes.
    // The click on the close button ends it and supplies the result.
    TToriForm form;
    form.DoCreate();
    ut::ModalScript script;
    script.Then("TToriForm", [&](ui::TForm&) {
      check(form);
      ut::Click(form.TojiruBtn);
    });
    return form.ShowModal();
  }
};

// The left grid shows what was valid before and the right grid what is valid now, with a star on a
// replaced jockey. Row 2 has no former weight, so ５７ stands on both sides, while row 3 goes from
// ５６ to 56.5. Code 1 in IjouArr reads as 取消, codes 2 and 3 both as 除外, and the name goes into
// brackets. The twelve-character name of row 7 is cut to nine.
TEST_F(ToriFormTest, ShowsEveryRunnerWithItsChangesBesideIt) {
  HenkouArr[2] = 1;  // jockey changed, weight kept
  MaeKishuNameArr[2] = "今川信";
  KishuNameArr[2] = "Ｍ．ダル";
  HenkouArr[3] = 1;  // weight and jockey changed
  MaeFutanArr[3] = "５６";
  FutanArr[3] = "56.5";
  MaeKishuNameArr[3] = "ラモール";
  IjouArr[4] = 1;
  IjouArr[5] = 2;
  IjouArr[6] = 3;
  UmaNameArr[7] = "とても長い名前の馬ですよ";
  struct Row {
    int row;
    std::string left;   // the four cells of ShussouGrid, tab-separated
    std::string right;  // the two cells of HenkouGrid
  } rows[] = {
      {1, "１\t テストホース1\t５７\t勝航", "\t"},
      {2, "２\t テストホース2\t５７\t今川信*", "５７\tＭ．ダル"},
      {3, "３\t テストホース3\t５６\tラモール*", "56.5\t勝航"},
      {4, "４\t(テストホース4)\t５７\t勝航", "\t【取消】"},
      {5, "５\t(テストホース5)\t５７\t勝航", "\t【除外】"},
      {6, "６\t(テストホース6)\t５７\t勝航", "\t【除外】"},
      {7, "７\t とても長い名前の馬\t５７\t勝航", "\t"},
      {10, "10\t テストホース10\t５７\t勝航", "\t"},
      {11, "\t\t\t", "\t"},
      {18, "\t\t\t", "\t"},
  };
  EXPECT_EQ(Show([&](TToriForm& form) {
              EXPECT_EQ(form.Caption, "出走取消馬・騎手変更の確認");
              EXPECT_EQ(form.ShussouGrid.Cells(1, 0), " 馬名");
              EXPECT_EQ(form.HenkouGrid.Cells(1, 0), "騎手");
              for (const Row& r : rows) {
                SCOPED_TRACE("row " + std::to_string(r.row));
                const auto& l = form.ShussouGrid;
                EXPECT_EQ(l.Cells(0, r.row) + "\t" + l.Cells(1, r.row) + "\t" + l.Cells(2, r.row) + "\t" +
                              l.Cells(3, r.row),
                          r.left);
                EXPECT_EQ(form.HenkouGrid.Cells(0, r.row) + "\t" + form.HenkouGrid.Cells(1, r.row), r.right);
              }
              // The selection rests on row 19, below the 18 runner rows, so no runner looks
              // selected.
              EXPECT_EQ(form.ShussouGrid.Row(), 19);
              EXPECT_EQ(form.HenkouGrid.Row(), 19);
            }),
            2);
}

// The notice takes the first row's weight cell, so it must disappear as soon as one runner has an
// entry, even when that entry is far down in row 9.
TEST_F(ToriFormTest, NothingScratchedOrChangedSaysSo) {
  Show([](TToriForm& form) {
    EXPECT_EQ(form.HenkouGrid.Cells(0, 1), "なし");
    EXPECT_EQ(form.HenkouGrid.Cells(1, 1), "");
    for (int row = 2; row <= 18; ++row) EXPECT_EQ(form.HenkouGrid.Cells(0, row) + form.HenkouGrid.Cells(1, row), "");
    EXPECT_EQ(form.ShussouGrid.Cells(3, 1), "勝航");
  });
  // One change is the whole story: no "なし" beside it.
  IjouArr[9] = 1;
  Show([](TToriForm& form) {
    EXPECT_EQ(form.HenkouGrid.Cells(0, 1), "");
    EXPECT_EQ(form.HenkouGrid.Cells(1, 9), "【取消】");
  });
}

TEST_F(ToriFormTest, AClickOnTheWindowTakesTheSelectionOffTheRows) {
  Show([](TToriForm& form) {
    // The grid is selected and scrolled first, so that the click has both a selection and a scroll
    // position to undo.
    form.ShussouGrid.SetRow(3);
    form.ShussouGrid.SetTopRow(3);
    ut::MouseDown(form.Label2, 2, 2);
    // Focus moves to the close button, the selection returns to row 19 and the grid scrolls back
    // to its first runner.
    EXPECT_EQ(form.ActiveControl, &form.TojiruBtn);
    EXPECT_EQ(form.ShussouGrid.Row(), 19);
    EXPECT_EQ(form.ShussouGrid.TopRow(), 1);
  });
}

}  // namespace
}  // namespace tavrin
