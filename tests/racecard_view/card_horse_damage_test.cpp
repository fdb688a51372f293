// The horse window opened from the race card when the horse file the store
// wrote was cut afterwards at a record's end: the file is named, not the
// horse told "not registered".
#include <gtest/gtest.h>

#include <string>

#include "racecard_view/card_mouse.h"
#include "racecard_view/gosou_page.h"
#include "store/record_builder.h"
#include "store/record_layouts.h"
#include "store/record_store.h"
#include "store/record_writer.h"
#include "store/store_layout.h"
#include "tests/racecard_view/card_page_fixture.h"
#include "tests/store/damaged_files.h"
#include "ui/message_box.h"
#include "views/window_histories.h"

namespace tavrin {
namespace {

// Two runners whose horses lie in one horse file (UM2019II.dat), written
// by the store and settled.
class CardHorseDamageTest : public CardPageTest {
 protected:
  void SetUp() override {
    CardPageTest::SetUp();
    RunnerCount = 2;
    const char* names[] = {"", "イクスプレスト", "イチノウマ"};
    for (int n = 1; n <= RunnerCount; ++n) {
      UmaNameArr[n] = names[n];
      KettouNumArr[n] = "20191000" + std::to_string(10 + n);
      UmaKigouArr[n] = "00";
      const std::string rec =
          RecordBuilder("UM").Set(UM::KettoNum, KettouNumArr[n]).SetZen(UM::Bamei, UmaNameArr[n]).Build();
      ASSERT_EQ(FileRecord(rec, "DIFN"), FileResult::kFiled);
    }
    ASSERT_TRUE(FlushStoreFiles());
    ASSERT_TRUE(SettleStoreFiles());
  }
};

TEST_F(CardHorseDamageTest, AHorseFileCutAtARecordIsNamedWhenItsHorseIsOpened) {
  test::CutFile(UMFilePath(JraDataDir, "2019", "II"), UM::kLength);
  const int shown = UmaHistPos;
  std::string told;
  ut::ModalScript script;
  script.Then("TMessageForm", [&](ui::TForm& form) {
    for (const auto& line : static_cast<ui::TMessageForm&>(form).Lines) told += line->Caption + "\n";
    form.ModalResult = ui::mrOk;
  });
  GosouImgMouseMove(kNameX, RowY(2));
  GosouImgClick();
  EXPECT_EQ(script.Pending(), 0u);
  EXPECT_NE(told.find("UM2019II.dat"), std::string::npos) << told;
  EXPECT_NE(told.find("短く"), std::string::npos) << told;
  EXPECT_EQ(told.find("登録されていません"), std::string::npos) << told;
  EXPECT_EQ(UmaHistPos, shown);
}

}  // namespace
}  // namespace tavrin
