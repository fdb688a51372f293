// The one-day research window on a day whose payout file lost a race.
#include "core/line_faults.h"
#include "store/race_day_paths.h"
#include "views/windows/ay_kenkyu_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/folders.h"
#include "core/run_state.h"
#include "prediction/day_table.h"
#include "racecard/race_day_state.h"
#include "store/layouts_race.h"
#include "store/record_builder.h"
#include "store/store_layout.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/app/program_fixture.h"
#include "ui/message_box.h"

namespace tavrin {
namespace {

constexpr const char* kDate = "20261206";

class AYKenkyuFormTest : public StartedProgramTest {
 protected:
  void SetUp() override {
    StartedProgramTest::SetUp();
    UIReady = true;
    KaisaiCount = 1;
    KaisaiJyoCD[1] = "05";
    ClearDayTable();
  }
  static std::string Key(int n) { return std::string(kDate) + "0505040" + std::to_string(n); }
  static std::string PathOf(const char* type) { return DayFilePath(JraDataDir, type, kDate, "05"); }
  static void Write(const char* type, const std::string& bytes) {
    const std::string path = PathOf(type);
    ASSERT_TRUE(sys::ForceDirectories(path.substr(0, path.rfind('/'))));
    ASSERT_TRUE(sys::WriteWholeFile(path, bytes));
  }
};

// The payout file cut after race 1's record once gave the day's figures of
// race 1 alone, as if race 2 had not been run: the file is named once (not
// once for each budget's column), and the figures are those of race 1.
TEST_F(AYKenkyuFormTest, APayoutFileThatLostARaceIsNamedOnce) {
  std::string ra, se;
  for (int n = 1; n <= 2; ++n) {
    ra += RecordBuilder("RA", '7').Set(RA::RaceKey, Key(n)).Set(RA::TorokuTosu, 1).Build();
    se += RecordBuilder("SE", '7').Set(SE::RaceKey, Key(n)).Set(SE::Umaban, 3).Build();
    // The marks of both races: 3, 7 and 1.
    IchinichiTbl[1][1][n] = "*03";
    IchinichiTbl[1][2][n] = " 07";
    IchinichiTbl[1][3][n] = " 01";
  }
  Write("RA", ra);
  Write("SE", se);
  Write("HR", RecordBuilder("HR", '2').Set(HR::RaceKey, Key(1)).Set(HR::PayTansyoUmaban.At(1), 3)
                  .Set(HR::PayTansyoPay.At(1), 500).Build());
  std::vector<std::string> shown;
  ut::ModalScript script;
  script.Then("TMessageForm", [&](ui::TForm& box) {
    for (const auto& line : static_cast<ui::TMessageForm&>(box).Lines) shown.push_back(line->Caption);
    box.ModalResult = ui::mrOk;
  });
  TAYKenkyuForm form;
  form.RaceDate = kDate;
  form.FormShow();
  EXPECT_EQ(script.Pending(), 0u);
  EXPECT_EQ(shown, (std::vector<std::string>{"ファイルが壊れています：", ShownPath(PathOf("HR")),
                                             "東京2Rの払戻のレコードがありません（成績は確定しています）"}));
  EXPECT_EQ(form.ZenRaceTanLbl.Caption, "全レース単勝（1戦）");
  EXPECT_EQ(form.TanshouAGrid.Cells(1, 4), "的中100％　回収 500％");
}

}  // namespace
}  // namespace tavrin
