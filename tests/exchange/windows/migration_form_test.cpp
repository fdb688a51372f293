// The migration as the settings tab's button and the menu start it: the
// question, the folder of the previous product found or asked for, the
// closing message and the list of what was done.
#include "exchange/windows/migration_form.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/folders.h"
#include "core/message_windows.h"
#include "sys/fs.h"
#include "tests/exchange/migration_fixture.h"
#include "ui/testing.h"

namespace tavrin {
namespace {

// The routine the settings tab's button and the menu call.
class MigrateFromNalve3Test : public MigrationTest {
 protected:
  // Runs it with the yes/no window answered yes and the given picker
  // answer (none: the picker must not come up); the message lines shown.
  std::vector<std::vector<std::string>> Migrate(std::optional<std::optional<std::string>> picked,
                                                bool listShown) {
    std::vector<std::vector<std::string>> shown;
    ut::ModalScript script;
    script.Press("TKakuninForm", "HaiBtn");
    const auto message = [&](ui::TForm& form) {
      shown.push_back(ShownLines());
      ut::Click(*form.Find<ui::TButton>("TojiruBtn"));
    };
    if (picked) {
      script.Then("TPrintForm", message);
      script.PickFile(*picked);
    }
    script.Then("TPrintForm", message);
    if (listShown)
      script.Then("TMigrationListForm", [&](ui::TForm& form) {
        list_ = form.Find<ui::TMemo>("KekkaMemo")->Lines.Text();
        ut::Click(*form.Find<ui::TButton>("TojiruBtn"));
      });
    MigrateFromNalve3();
    EXPECT_EQ(script.Pending(), 0u);
    return shown;
  }
  std::string list_;
};

TEST_F(MigrateFromNalve3Test, TakesTheFolderBesideTheProgramWithoutAsking) {
  const auto shown = Migrate(std::nullopt, true);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], (std::vector<std::string>{"コンバートが完了しました。", "前作から、お使いいただきありがとうございます。"}));
  EXPECT_TRUE(sys::FileExists(GameDir + "/GameFile001.dat"));
  EXPECT_NE(list_.find("■移行したもの（"), std::string::npos);
  EXPECT_NE(list_.find("■移行しなかったもの（"), std::string::npos);
}

TEST_F(MigrateFromNalve3Test, AsksForTheFolderAndStopsWhereItHoldsNothing) {
  std::filesystem::rename(dir_.Path("Nalve3"), dir_.Path("copy"));
  const std::vector<std::string> request{"前作「ナルヴ３」がインストールされているフォルダ",
                                         "（Nalve3フォルダ）を指定してください。"};
  // Cancelled: nothing more.
  ut::ModalScript cancelled;
  cancelled.Press("TKakuninForm", "HaiBtn").Then("TPrintForm", [](ui::TForm& f) { ut::Click(*f.Find<ui::TButton>("TojiruBtn")); });
  cancelled.PickFile(std::nullopt);
  MigrateFromNalve3();
  EXPECT_EQ(cancelled.Pending(), 0u);
  // A folder without the program.
  auto shown = Migrate(std::optional<std::string>(dir_.Path("copy/Game")), false);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0], request);
  EXPECT_EQ(shown[1], std::vector<std::string>{"フォルダ内に「Nalve3.exe」が見つかりませんでした。"});
  // The program without data.
  test::PutFile(dir_.Path(), "empty/NALVE3.EXE", "MZ");
  shown = Migrate(std::optional<std::string>(dir_.Path("empty")), false);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1], std::vector<std::string>{"移行するデータがありませんでした。"});
  EXPECT_FALSE(sys::FileExists(GameDir + "/GameFile001.dat"));
  // The picked copy.
  shown = Migrate(std::optional<std::string>(dir_.Path("copy")), true);
  EXPECT_EQ(shown.size(), 2u);
  EXPECT_TRUE(sys::FileExists(GameDir + "/GameFile001.dat"));
}

TEST_F(MigrateFromNalve3Test, DoesNothingUnlessAnsweredYes) {
  ut::ModalScript script;
  script.Press("TKakuninForm", "IieBtn");
  MigrateFromNalve3();
  EXPECT_EQ(script.Pending(), 0u);
  EXPECT_EQ(DialogResult, 2);
  EXPECT_FALSE(sys::FileExists(GameDir + "/GameFile001.dat"));
}

}  // namespace
}  // namespace tavrin
