// The watch list of horses on the started program: a horse registered
// through the dialog the race-result window opens is marked on the race
// card at once, listed on the home tab and read by the research window; a
// second registration from the same race finds the first in the dialog.
#include "home/windows/neraiuma_list.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/dates.h"
#include "core/folders.h"
#include "core/line_faults.h"
#include "core/main_form.h"
#include "core/run_state.h"
#include "core/watch_lists.h"
#include "explorers/windows/entry.h"
#include "home/windows/entry.h"
#include "home/windows/home_tab.h"
#include "home/windows/neraiuma_form.h"
#include "store/race_index_entries.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/core/message_lines.h"
#include "ui/message_box.h"
#include "tests/app/program_fixture.h"
#include "views/nr_kenkyu_watch.h"

namespace tavrin {
namespace {

class NeraiumaListTest : public StartedProgramTest {
 protected:
  void SetUp() override {
    StartedProgramTest::SetUp();
    Clock = [] { return ClockTime{2026, 12, 11, 12, 0, 0, 0}; };
    UpdateNowStamp();
    UIReady = true;
  }

  // Registers horse through the dialog with rank item and comment; what the
  // dialog showed (caption, comment, rank item) before it was changed.
  static std::vector<std::string> Register(const NeraiumaCandidate& horse, int rank, const std::string& comment) {
    std::vector<std::string> shown;
    ut::ModalScript script;
    script.Then("TNeraiumaForm", [&](ui::TForm& form) {
      auto& f = static_cast<TNeraiumaForm&>(form);
      shown = {f.Caption, f.CommentEdit.Text(), std::to_string(f.NeraidoBox.ItemIndex())};
      f.CommentEdit.SetText(comment);
      f.NeraidoBox.SetItemIndex(rank);
      ut::Click(f.KetteiBtn);
    });
    EXPECT_TRUE(CallLink(HomeEntry.RegisterNeraiuma, horse));
    EXPECT_EQ(script.Pending(), 0u);
    return shown;
  }
};

TEST_F(NeraiumaListTest, ARegisteredHorseIsMarkedListedAndResearched) {
  const NeraiumaCandidate horse{"2026103108070112", "2023100840", "スターフフ", "牝3", 12};
  ASSERT_FALSE(OnNeraiumaList(horse.horseId));
  EXPECT_EQ(Register(horse, 1, "直線で鋭く伸びた"),
            (std::vector<std::string>{"狙い馬にコメントを付けて登録 - スターフフ（12着）", "", "2"}));
  // The race card's mark needs no reload.
  EXPECT_TRUE(OnNeraiumaList(horse.horseId));
  EXPECT_TRUE(sys::FileExists(YosouDir + "/Neraiuma/Nerai2026.dat"));
  THomeTab& tab = *MainForm->HomeTab;
  EXPECT_EQ(tab.NeraiumaGrid.Cells(1, 1), "2026/10/31");
  EXPECT_EQ(tab.NeraiumaGrid.Cells(2, 1), "+Ａ+");
  const std::vector<NRWatchRow> research = ReadNeraiumaRows(YosouDir, TodayYear);
  ASSERT_EQ(research.size(), 1u);
  EXPECT_EQ(research[0].name, "スターフフ");
  EXPECT_EQ(research[0].date, "20261031");
  // From the same race again: the dialog shows the registration, which is
  // overwritten.
  EXPECT_EQ(Register(horse, 0, "次走も"),
            (std::vector<std::string>{"狙い馬にコメントを付けて登録 - スターフフ（12着）", "直線で鋭く伸びた", "1"}));
  EXPECT_EQ(tab.NeraiumaGrid.Cells(2, 1), "*Ｓ*");
  EXPECT_EQ(tab.NeraiumaGrid.Cells(0, 2), " ");
  EXPECT_EQ(NeraiumaIds[1], std::vector<std::string>{horse.horseId});
}

TEST_F(NeraiumaListTest, ADamagedYearIsToldOnceListedByItsWholeRecordsAndKeptBeforeARegistration) {
  NeraiumaRecord r;
  r.raceKey = "2026103108070112";
  r.horseId = "2023100001";
  r.name = "テスト";
  r.sex = "牡";
  r.rank = "Ｂ";
  const std::string first = NeraiumaRecordBytes(r);
  r.raceKey = "2026110108070112";
  r.horseId = "2023100002";
  // One stray byte before the second record.
  const std::string damaged = "100\r\n" + first + "X" + NeraiumaRecordBytes(r);
  const std::string path = YosouDir + "/Neraiuma/Nerai2026.dat";
  ASSERT_TRUE(sys::ForceDirectories(YosouDir + "/Neraiuma"));
  ASSERT_TRUE(sys::WriteWholeFile(path, damaged));
  std::vector<std::string> told;
  ut::ModalScript script;
  const auto tell = [&](ui::TForm& form) {
    for (const auto& line : static_cast<ui::TMessageForm&>(form).Lines) told.push_back(line->Caption);
    ut::Click(*form.Find<ui::TButton>("OKBtn"));
  };
  script.Then("TMessageForm", tell);
  ShowNeraiumaList(false);
  EXPECT_EQ(script.Pending(), 0u);
  EXPECT_EQ(told, (std::vector<std::string>{"ファイルが壊れています：", ShownPath(path), "2件目の登録が正しくありません。",
                                            "ファイルはそのまま残し、正しく読めた2件の登録だけを使います。"}));
  THomeTab& tab = *MainForm->HomeTab;
  EXPECT_EQ(tab.NeraiumaGrid.Cells(1, 1), "2026/11/01");
  EXPECT_EQ(tab.NeraiumaGrid.Cells(1, 2), "2026/10/31");
  EXPECT_EQ(tab.NeraiumaGrid.Cells(0, 3), " ");
  // Told once a run: the next rebuild says nothing, and reading wrote nothing.
  ShowNeraiumaList(false);
  EXPECT_EQ(sys::ReadWholeFile(path).value_or(""), damaged);
  // A registration keeps the damaged file first and says where.
  told.clear();
  script.Press("TNeraiumaForm", "KetteiBtn");
  script.Then("TMessageForm", tell);
  EXPECT_TRUE(CallLink(HomeEntry.RegisterNeraiuma, NeraiumaCandidate{"2026112208070112", "2023100840", "スターフフ", "牝3", 1}));
  EXPECT_EQ(script.Pending(), 0u);
  ASSERT_EQ(told.size(), 3u);
  EXPECT_EQ(told[1], ShownPath(path));
  EXPECT_EQ(told[2], "元のファイルは「Nerai2026.dat.damaged」として残し、正しく読めた登録だけで書き直しました。");
  EXPECT_EQ(sys::ReadWholeFile(path + ".damaged").value_or(""), damaged);
  EXPECT_EQ(tab.NeraiumaGrid.Cells(1, 3), "2026/10/31");
  EXPECT_EQ(ReadNeraiumaYear(YosouDir, 2026).status.kind, FileFault::Kind::kNone);
}

// A horse added by hand whose race index is damaged: the index is named
// with the offer to build it again; declined, the horse is not registered
// (its registration race would be none, which is not right).
TEST_F(NeraiumaListTest, AHorseWithADamagedIndexIsToldAndNotRegistered) {
  const std::string id = "2023100840";
  const std::string path = RaceIndexPath(JraDataDir, RaceIndexKind::kHorse, id);
  ASSERT_TRUE(sys::ForceDirectories(path.substr(0, path.rfind('/'))));
  ASSERT_TRUE(sys::WriteWholeFile(path, "2026103108070112"));  // cut inside its first entry
  ExplorersEntry.PickUma = [&id](const SearchDialogLook&) { return std::optional<SearchPick>({"スターフフ", id, "牝3"}); };
  std::vector<std::string> offered;
  ut::ModalScript script;
  script.Press("TKakuninForm", "HaiBtn");  // 手動で登録を行いますか
  script.Then("TKakuninForm", [&](ui::TForm& form) {
    for (int i = 1; i <= MsgCount; ++i) offered.push_back(*MsgLine(i));
    ut::Click(*form.Find<ui::TButton>("IieBtn"));
  });
  NRTsuikaBtnClick();
  EXPECT_EQ(script.Pending(), 0u);
  bool named = false;
  for (const std::string& line : offered) named = named || line.find(path.substr(path.rfind('/') + 1)) != std::string::npos;
  EXPECT_TRUE(named);
  EXPECT_FALSE(OnNeraiumaList(id));
  EXPECT_FALSE(sys::FileExists(YosouDir + "/Neraiuma/Nerai2026.dat"));
  ExplorersEntry.PickUma = nullptr;
}

TEST_F(NeraiumaListTest, AFullYearIsRefusedAndNotConfirmed) {
  std::string bytes = "100\r\n";
  NeraiumaRecord r;
  r.raceKey = "2026103108070112";
  r.name = "ダミー";
  r.sex = "牡";
  r.rank = "Ｂ";
  for (int i = 0; i < kNeraiumaYearLimit; ++i) {
    r.horseId = std::to_string(2022000000 + i);
    bytes += NeraiumaRecordBytes(r);
  }
  ASSERT_TRUE(sys::ForceDirectories(YosouDir + "/Neraiuma"));
  ASSERT_TRUE(sys::WriteWholeFile(YosouDir + "/Neraiuma/Nerai2026.dat", bytes));
  std::vector<std::string> shown;
  ut::ModalScript script;
  script.Press("TNeraiumaForm", "KetteiBtn");
  script.Then("TPrintForm", [&](ui::TForm& form) {
    shown = ShownLines();
    ut::Click(*form.Find<ui::TButton>("TojiruBtn"));
  });
  EXPECT_FALSE(CallLink(HomeEntry.RegisterNeraiuma, NeraiumaCandidate{r.raceKey, "2023100840", "スターフフ", "牝3", 12}));
  EXPECT_EQ(script.Pending(), 0u);
  EXPECT_EQ(shown, (std::vector<std::string>{"狙い馬の数は年間10000頭まで登録できます。",
                                             "不要な狙い馬を削除してからやり直してください。"}));
  EXPECT_EQ(sys::ReadWholeFile(YosouDir + "/Neraiuma/Nerai2026.dat").value_or(""), bytes);
  EXPECT_FALSE(OnNeraiumaList("2023100840"));
}

}  // namespace
}  // namespace tavrin
