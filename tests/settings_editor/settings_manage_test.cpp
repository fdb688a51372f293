/*
 * Drives the settings editor as a user would and checks that the index file, the setting files,
 * the three boxes and the global working setting agree afterwards. YosouSetteiNo ties them
 * together: it is the place in the index and also the item shown in each box, with 0 for the
 * standard or new setting. A save can start from a button, from leaving the tab or from choosing
 * another setting. Dialogs run inside the action that opens them, so a test queues its answers in
 * a ModalScript first, acts, and then expects Pending() to be 0.
 */
#include <string>
#include <vector>

#include "core/folders.h"
#include "core/settings.h"
#include "core/settings_file.h"
#include "racecard/race_card_state.h"
#include "settings_editor/yosou_name_in_form.h"
#include "settings_editor/setting_selection.h"
#include "tests/settings_editor/settings_fixture.h"

namespace tavrin::test {
namespace {

using Names = std::vector<std::string>;

TEST_F(SettingsEditorTest, TheThreeSettingBoxesListTheSettingsAndFollowEachOther) {
  // The second name is longer than the version field. At two bytes a character, two characters
  // take four of the five bytes and a blank fills the last, which gives the value checked at the
  // end.
  MakeSettings({"Alpha", "逃げ先行"});
  // Item 0 differs in wording between the boxes, but it takes one place in each of them, so one
  // item number means the same setting in all three.
  EXPECT_EQ(Items(CardBox()), (Names{"標準予想", "Alpha", "逃げ先行"}));
  EXPECT_EQ(Items(DayBox()), (Names{"標準予想", "Alpha", "逃げ先行"}));
  EXPECT_EQ(Items(Bar().MKYosouBox), (Names{"（新規）", "Alpha", "逃げ先行"}));
  CardOpen = true;  // the race-card tab shows without the race-day picker
  struct Step {
    ui::TTabSheet* tab;
    ui::TComboBox* box;
    // Used twice: as the item to pick and as the expected YosouSetteiNo.
    int item;
  } steps[] = {{&MainForm->YosouSakuseiSht, &Bar().MKYosouBox, 2},
               {&MainForm->AllYosouSht, &DayBox(), 1},
               {&MainForm->ShutsuSht, &CardBox(), 0},
               {&MainForm->ShutsuSht, &CardBox(), 2}};
  // The choices run 2, 1, 0, 2. Each differs from the one before, so a box that failed to follow
  // would still show the old item. The last step must leave setting 2 chosen for the version check
  // after the loop.
  for (const Step& s : steps) {
    ut::Select(MainForm->MainPage, *s.tab);
    ut::Select(*s.box, s.item);
    EXPECT_EQ(YosouSetteiNo, s.item);
    for (ui::TComboBox* box : {&CardBox(), &DayBox(), &Bar().MKYosouBox}) EXPECT_EQ(box->ItemIndex(), s.item);
  }
  // The chosen setting is the working one; "逃げ先行" is cut to 5 bytes without splitting a character.
  EXPECT_EQ(YosouSetteiCur.Version, "逃げ ");
}

// The changed flag depends on how the working setting compares with its starting values, not on
// whether something was typed: going 1.00, 2.00, 1.00 ends with the flag off.
TEST_F(SettingsEditorTest, AnEditTakenBackIsNoEdit) {
  ut::Select(MainForm->MainPage, MainForm->YosouSakuseiSht);
  EXPECT_EQ(Bar().MKVersionEdit.Text(), "1.00");
  ut::EnterText(Bar().MKVersionEdit, "2.00");
  EXPECT_TRUE(YosouSetteiHenkou);
  // The working setting holds the field at its full five bytes, so four typed characters gain one
  // blank, while the edit box shows the text without it.
  EXPECT_EQ(YosouSetteiCur.Version, "2.00 ");
  ut::EnterText(Bar().MKVersionEdit, "1.00");
  EXPECT_FALSE(YosouSetteiHenkou);
}

TEST_F(SettingsEditorTest, LeavingTheEditorNamesAndWritesAnEditedNewSetting) {
  ut::Select(MainForm->MainPage, MainForm->YosouSakuseiSht);
  ut::EnterText(Bar().MKSakushaEdit, "作者名");
  ut::ModalScript script;
  // Queued before the tab change because leaving the editor with an edited new setting opens the
  // name dialog within that very call.
  NameIt(script, "Mine");
  ut::Select(MainForm->MainPage, MainForm->SeisekiSht);
  EXPECT_EQ(script.Pending(), 0u);
  EXPECT_FALSE(YosouSetteiHenkou);
  // The new setting was item 0 while unnamed. Once saved it is the first entry of the index, so
  // the selection moves from 0 to 1.
  EXPECT_EQ(YosouSetteiNo, 1);
  const auto saved = FileSetting("Mine");
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->Sakusha, PadYosouField("作者名", kYosouSakushaBytes));
  EXPECT_EQ(IndexNames(), (Names{"Mine"}));
  // The stamp of the index is the one of the file.
  EXPECT_EQ(sys::ReadLines(YosouSetteiFilePath("Mine"))->at(1), sys::ReadLines(UMIndexFilePath())->at(1).substr(12));
  EXPECT_EQ(Items(CardBox()), (Names{"標準予想", "Mine"}));
  EXPECT_EQ(CardBox().ItemIndex(), 1);
}

TEST_F(SettingsEditorTest, TheAuthorLastTypedIsKeptForTheSettingsFile) {
  MakeSettings({"Alpha"});
  const std::string before = PadYosouField("前の作者", kYosouSakushaBytes);
  const std::string typed = PadYosouField("競馬太郎", kYosouSakushaBytes);
  // Set to a value that is neither the setting's own author nor the one typed later, so that an
  // unwanted overwrite at any step shows up.
  LastSakusha = before;
  ut::Select(MainForm->MainPage, MainForm->YosouSakuseiSht);
  // Showing a setting's author is no typing.
  ut::Select(Bar().MKYosouBox, 1);
  EXPECT_EQ(Bar().MKSakushaEdit.Text(), "名無しさん");
  EXPECT_EQ(LastSakusha, before);
  ut::EnterText(Bar().MKSakushaEdit, "競馬太郎");
  EXPECT_EQ(LastSakusha, typed);
  // Typed back to the setting's own author: the author typed before stays.
  ut::EnterText(Bar().MKSakushaEdit, "名無しさん");
  EXPECT_EQ(LastSakusha, typed);
  ASSERT_TRUE(SaveIniFile());
  // The author has a fixed place in the settings file, index 68 counted from 0, and is stored
  // there with its padding.
  EXPECT_EQ(sys::ReadLines(IniPath())->at(68), typed);
}

// Closing the name dialog without a name leads to a confirmation. "IieBtn" brings the name dialog
// back and "HaiBtn" drops the edit, so the script needs two pairs of answers, in this order.
TEST_F(SettingsEditorTest, ANewSettingLeftUnnamedIsDroppedOnlyWhenTheUserSaysSo) {
  ut::Select(MainForm->MainPage, MainForm->YosouSakuseiSht);
  ut::EnterText(Bar().MKVersionEdit, "2.00");
  ut::ModalScript script;
  script.Close("TMKYosouNameInForm").Press("TKakuninForm", "IieBtn");  // asked again
  script.Close("TMKYosouNameInForm").Press("TKakuninForm", "HaiBtn");
  ut::Select(MainForm->MainPage, MainForm->SeisekiSht);
  EXPECT_EQ(script.Pending(), 0u);
  EXPECT_FALSE(YosouSetteiHenkou);
  EXPECT_EQ(YosouSetteiCount, 0);
  // The index file is not even created, so the dropped setting leaves no trace on disk.
  EXPECT_FALSE(sys::FileExists(UMIndexFilePath()));
}

TEST_F(SettingsEditorTest, ASaveBeyondTheIndexCountIsRefused) {
  // Names are held from slot 1 up to and including kMaxYosouSettei; slot 0 is left alone because
  // number 0 is not a saved setting.
  for (int i = 1; i <= kMaxYosouSettei; ++i) YosouSetteiName[i] = PadYosouName("S" + std::to_string(i));
  YosouSetteiCount = kMaxYosouSettei;
  ASSERT_TRUE(SaveYosouIndex());
  // Reads the full index back before the editor is shown, so the test goes on from the state in
  // the file.
  LoadYosouIndex();
  ut::Select(MainForm->MainPage, MainForm->YosouSakuseiSht);
  ut::EnterText(Bar().MKVersionEdit, "2.00");
  // "新規保存", and leaving the tab with the edited new setting.
  for (ui::TButton* act : {&Bar().MKHozonBtn, static_cast<ui::TButton*>(nullptr)}) {
    std::vector<std::string> lines;
    ut::ModalScript script;
    KeepMessage(script, lines);
    // The refusal in the first pass leaves the edit unsaved. The second pass has a null button and
    // leaves the tab instead, and it needs that pending edit to reach the same refusal.
    if (act)
      ut::Click(*act);
    else
      ut::Select(MainForm->MainPage, MainForm->SeisekiSht);
    EXPECT_EQ(script.Pending(), 0u);
    EXPECT_EQ(lines, (Names{"予想設定は999個まで保存できます。", "不要な「予想設定」を削除してから保存してください。"}));
    EXPECT_EQ(YosouSetteiCount, kMaxYosouSettei);
    // The file is checked as well as the count in memory: a save refused too late could already
    // have rewritten its first line.
    EXPECT_EQ(sys::ReadLines(UMIndexFilePath())->front(), "999");
  }
}

TEST_F(SettingsEditorTest, NameDialogRefusesNamesThatCannotNameTheSetting) {
  MakeSettings({"Alpha", "Beta"});
  ut::Select(MainForm->MainPage, MainForm->YosouSakuseiSht);
  // Alpha is the setting being renamed, so the "Alpha" case below shows that a setting's own
  // present name is refused like any other name in use.
  ut::Select(Bar().MKYosouBox, 1);
  // Second line of the message for a name that was typed but refused. The empty name has a
  // one-line message of its own.
  const std::string again = "新しい予想名を入力後、決定ボタンをお押しください。";
  struct Case {
    std::string name;
    Names lines;
  } cases[] = {
      {"", {"予想名を入力後、決定ボタンをお押しください。"}},
      {"Beta", {"すでに同じ名前の予想名が存在しています。", again}},
      {"Alpha", {"すでに同じ名前の予想名が存在しています。", again}},
      {"標準予想", {"すでに同じ名前の予想名が存在しています。", again}},
      {"../x", {"予想名に使えない文字（\\ / : * ? \" < > | ..）が含まれています。", again}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> lines;
    ut::ModalScript script;
    // The query is called directly with ModalResult set to mrOk, so its answer can be read from
    // canClose. Its message opens inside that call, which is why KeepMessage is queued after this
    // step although that message closes first.
    script.Then("TMKYosouNameInForm", [&](ui::TForm& f) {
      ut::EnterText(*f.Find<ui::TEdit>("YosouNameEdit"), c.name);
      // What "決定" asks before the dialog closes.
      f.ModalResult = ui::mrOk;
      bool canClose = true;
      dynamic_cast<TMKYosouNameInForm&>(f).FormCloseQuery(canClose);
      EXPECT_FALSE(canClose);
      f.Close();
    });
    KeepMessage(script, lines);
    ut::Click(Bar().MKRenameBtn);
    EXPECT_EQ(script.Pending(), 0u);
    EXPECT_EQ(lines, c.lines);
  }
  // Checked once after all five cases, since a rename that slipped through in one of them would
  // still show here.
  EXPECT_EQ(IndexNames(), (Names{"Alpha", "Beta"}));
  EXPECT_TRUE(FileSetting("Alpha"));
}

// The name dialog's "キャンセル", or Esc, closes it and saves nothing: a
// typed name makes no setting and renames none, and the settings, their
// files, the boxes and the selection stay as they were.
TEST_F(SettingsEditorTest, NameDialogCancelledByItsButtonOrEscSavesNothing) {
  MakeSettings({"Alpha"});
  ut::Select(MainForm->MainPage, MainForm->YosouSakuseiSht);
  struct Case {
    const char* name;
    ui::TButton* action;
    // Item to choose before the button is clicked: 0 starts from the new setting for a save, 1
    // from Alpha for a rename. It must still be selected afterwards.
    int selected;
    bool escape;
  } cases[] = {
      {"新規保存, キャンセル", &Bar().MKHozonBtn, 0, false},
      {"新規保存, Esc", &Bar().MKHozonBtn, 0, true},
      {"名称変更, キャンセル", &Bar().MKRenameBtn, 1, false},
      {"名称変更, Esc", &Bar().MKRenameBtn, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ut::Select(Bar().MKYosouBox, c.selected);
    ut::ModalScript script;
    script.Then("TMKYosouNameInForm", [&](ui::TForm& f) {
      // A usable name is typed before cancelling, so a dialog that ignored the cancel would leave
      // "Typed" in the index or on disk.
      ut::EnterText(*f.Find<ui::TEdit>("YosouNameEdit"), "Typed");
      ui::TButton* cancel = f.Find<ui::TButton>("CancelBtn");
      // The assertion returns from this lambda alone, so a missing button is not dereferenced and
      // the checks after the click still run.
      ASSERT_NE(cancel, nullptr);
      EXPECT_EQ(cancel->Caption, "キャンセル");
      if (c.escape)
        ut::PressKey(f, ui::VK_ESCAPE);
      else
        ut::Click(*cancel);
    });
    ut::Click(*c.action);
    EXPECT_EQ(script.Pending(), 0u);
    EXPECT_EQ(IndexNames(), (Names{"Alpha"}));
    EXPECT_TRUE(FileSetting("Alpha"));
    EXPECT_FALSE(sys::FileExists(YosouSetteiFilePath("Typed")));
    EXPECT_EQ(YosouSetteiNo, c.selected);
    EXPECT_EQ(Items(Bar().MKYosouBox), (Names{"（新規）", "Alpha"}));
    EXPECT_EQ(Items(CardBox()), (Names{"標準予想", "Alpha"}));
    for (ui::TComboBox* box : {&CardBox(), &DayBox(), &Bar().MKYosouBox}) EXPECT_EQ(box->ItemIndex(), c.selected);
  }
}

// The first half renames with an unsaved edit pending; the second makes the file move fail and
// expects the index, the names in memory and both files to stay as they were.
TEST_F(SettingsEditorTest, RenameMovesTheFileAndTheIndexTogetherOrNeither) {
  MakeSettings({"Alpha", "Beta"});
  ut::Select(MainForm->MainPage, MainForm->YosouSakuseiSht);
  ut::Select(Bar().MKYosouBox, 1);
  ut::EnterText(Bar().MKVersionEdit, "9.9");
  {
    // The inner braces end this script before the second one is made, so that each rename is
    // answered by its own queue.
    ut::ModalScript script;
    NameIt(script, "Gamma");
    ut::Click(Bar().MKRenameBtn);
    EXPECT_EQ(script.Pending(), 0u);
  }
  // The renamed setting keeps its place: Gamma takes the first line that Alpha had and Beta stays
  // second, so the selected number is still 1.
  EXPECT_EQ(IndexNames(), (Names{"Gamma", "Beta"}));
  EXPECT_FALSE(sys::FileExists(YosouSetteiFilePath("Alpha")));
  ASSERT_TRUE(FileSetting("Gamma"));
  EXPECT_EQ(FileSetting("Gamma")->Version, "9.9  ");  // the edit is saved with the rename
  EXPECT_EQ(Items(Bar().MKYosouBox), (Names{"（新規）", "Gamma", "Beta"}));
  EXPECT_EQ(YosouSetteiNo, 1);

  // A file of the new name that is no setting's: nothing moves, and the user is told.
  ASSERT_TRUE(sys::WriteWholeFile(YosouSetteiFilePath("Delta"), "stray"));
  std::vector<std::string> lines;
  ut::ModalScript script;
  NameIt(script, "Delta");
  KeepMessage(script, lines);
  ut::Click(Bar().MKRenameBtn);
  EXPECT_EQ(script.Pending(), 0u);
  // Stops the test here when no message came, because lines[0] on an empty vector is undefined.
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "予想設定の名称を変更できませんでした。");
  EXPECT_EQ(IndexNames(), (Names{"Gamma", "Beta"}));
  EXPECT_EQ(TrimRightBlanks(YosouSetteiName[1]), "Gamma");
  EXPECT_TRUE(FileSetting("Gamma"));
  // The stray file must keep its content; a rename that replaced its target would have destroyed
  // it.
  EXPECT_EQ(*sys::ReadWholeFile(YosouSetteiFilePath("Delta")), "stray");
}

TEST_F(SettingsEditorTest, AHeldArrowMovesTheSettingAgainAfter400MsUntilTheListEnds) {
  MakeSettings({"A", "B", "C", "D"});
  ut::Select(MainForm->MainPage, MainForm->YosouSakuseiSht);
  ut::ModalScript script;
  script.Then("TMKNarabikaeForm", [](ui::TForm& f) {
    auto& grid = *f.Find<ui::TStringGrid>("YosouNameGrid");
    auto& up = *f.Find<ui::TButton>("UpBtn");
    auto& down = *f.Find<ui::TButton>("DownBtn");
    // ↑ held on D: one move, and one more once 400 ms have passed.
    ut::Select(grid, 0, 3);
    // Posted before the press so that the clock moves while the button is held. D goes from row 3
    // to 2 on the press and from 2 to 1 after 400 ms, giving A, D, B, C.
    ui::Application->Post([] { ut::AdvanceTime(400); });
    ut::MouseDown(up, 5, 5);
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.Cells(0, 1), "D");
    // ↓ held on B, one place above the end: the repeat ends with the list.
    ut::Select(grid, 0, 2);
    ui::Application->Post([] { ut::AdvanceTime(400); });
    // B goes from row 2 to the last row, giving A, D, C, B. The repeat then finds no row below and
    // has to stop.
    ut::MouseDown(down, 5, 5);
    EXPECT_EQ(grid.Row(), 3);
    // Released before 400 ms: one move.
    ui::Application->Post([&up] { up.UserMouseUp(ui::mbLeft, 0, 5, 5); });
    // The release was queued first and arrives during the press, with the clock standing still. B
    // moves one row, from 3 to 2, which restores A, D, B, C, the order expected in the index at
    // the end.
    ut::MouseDown(up, 5, 5);
    EXPECT_EQ(grid.Row(), 2);
    ut::Click(*f.Find<ui::TButton>("TojiruBtn"));
  });
  ut::Click(Bar().MKSakujoNarabiBtn);
  EXPECT_EQ(script.Pending(), 0u);
  EXPECT_EQ(IndexNames(), (Names{"A", "D", "B", "C"}));
}

// Moving B above A gives B, A, C, and deleting C leaves B, A. The selected setting is B
// throughout, so its number has to change from 2 to 1 along with its place.
TEST_F(SettingsEditorTest, ReorderAndDeleteKeepIndexFilesAndSelectionTogether) {
  MakeSettings({"A", "B", "C"});
  ut::Select(MainForm->MainPage, MainForm->YosouSakuseiSht);
  ut::Select(Bar().MKYosouBox, 2);  // B
  ut::ModalScript script;
  script.Then("TMKNarabikaeForm", [](ui::TForm& f) {
    auto& grid = *f.Find<ui::TStringGrid>("YosouNameGrid");
    // The grid has more rows than there are settings. A row without a setting reads as a single
    // blank, which is also what the row of the deleted C shows below.
    EXPECT_EQ(grid.RowCount(), 36);
    ut::Select(grid, 0, 1);
    ut::MouseDown(*f.Find<ui::TButton>("UpBtn"), 5, 5);
    EXPECT_EQ(grid.Row(), 0);
    ut::MouseDown(*f.Find<ui::TButton>("UpBtn"), 5, 5);  // the first row stays
    ut::Select(grid, 0, 2);
    ut::MouseDown(*f.Find<ui::TButton>("DownBtn"), 5, 5);  // the last row stays
    ut::Click(*f.Find<ui::TButton>("SakujoBtn"));          // C
    EXPECT_EQ(grid.Cells(0, 2), " ");
    ut::Click(*f.Find<ui::TButton>("TojiruBtn"));
  });
  // The confirmation opens from the delete button inside the step above, so it is queued after
  // that step although it is answered before the step ends.
  script.Press("TKakuninForm", "HaiBtn");
  ut::Click(Bar().MKSakujoNarabiBtn);
  EXPECT_EQ(script.Pending(), 0u);
  EXPECT_EQ(IndexNames(), (Names{"B", "A"}));
  // Each name keeps its stamp.
  EXPECT_EQ(sys::ReadLines(UMIndexFilePath())->at(1).back(), '2');
  // The last digit of the stamp tells the two apart, 2 for B and 1 for A. The digits now stand in
  // swapped order, so the stamps moved with their names.
  EXPECT_EQ(sys::ReadLines(UMIndexFilePath())->at(2).back(), '1');
  EXPECT_FALSE(sys::FileExists(YosouSetteiFilePath("C")));
  // A file being deleted is first set aside under a .del name; none may be left over once the
  // dialog has closed.
  EXPECT_EQ(sys::ListFiles(YosouDir + "/UserMake", "*.del").size(), 0u);
  EXPECT_EQ(YosouSetteiNo, 1);
  EXPECT_EQ(Items(Bar().MKYosouBox), (Names{"（新規）", "B", "A"}));
  for (ui::TComboBox* box : {&CardBox(), &DayBox(), &Bar().MKYosouBox}) EXPECT_EQ(box->ItemIndex(), 1);

  // Deleting the selected setting goes back to the standard one.
  ut::ModalScript deleting;
  deleting.Then("TMKNarabikaeForm", [](ui::TForm& f) {
    // Row 0 is B, the selected setting. After its deletion A becomes number 1, so a number left at
    // 1 would quietly select A; the checks below expect 0 and the standard version.
    ut::Select(*f.Find<ui::TStringGrid>("YosouNameGrid"), 0, 0);
    ut::Click(*f.Find<ui::TButton>("SakujoBtn"));
    ut::Click(*f.Find<ui::TButton>("TojiruBtn"));
  });
  deleting.Press("TKakuninForm", "HaiBtn");
  ut::Click(Bar().MKSakujoNarabiBtn);
  EXPECT_EQ(deleting.Pending(), 0u);
  EXPECT_EQ(IndexNames(), (Names{"A"}));
  EXPECT_EQ(YosouSetteiNo, 0);
  EXPECT_EQ(Bar().MKYosouBox.ItemIndex(), 0);
  EXPECT_EQ(YosouSetteiCur.Version, "1.00 ");
}

TEST_F(SettingsEditorTest, ADeleteWhoseFileCannotGoKeepsTheSetting) {
  MakeSettings({"A", "B"});
  // Where the file would step aside stands a folder.
  ASSERT_TRUE(sys::ForceDirectories(YosouSetteiFilePath("B") + ".del/x"));
  ut::Select(MainForm->MainPage, MainForm->YosouSakuseiSht);
  bool reported = false;
  ut::ModalScript script;
  script.Then("TMKNarabikaeForm", [](ui::TForm& f) {
    ut::Select(*f.Find<ui::TStringGrid>("YosouNameGrid"), 0, 1);
    ut::Click(*f.Find<ui::TButton>("SakujoBtn"));
    // By the time the click returns, both the confirmation and the error message have been
    // answered, so the row can be checked at once for the name that must remain.
    EXPECT_EQ(f.Find<ui::TStringGrid>("YosouNameGrid")->Cells(0, 1), "B");
    ut::Click(*f.Find<ui::TButton>("TojiruBtn"));
  });
  script.Press("TKakuninForm", "HaiBtn");
  script.Then("TMessageForm", [&](ui::TForm& f) {
    reported = true;
    ut::Click(*f.Find<ui::TButton>("OKBtn"));
  });
  ut::Click(Bar().MKSakujoNarabiBtn);
  EXPECT_EQ(script.Pending(), 0u);
  EXPECT_TRUE(reported);
  EXPECT_EQ(IndexNames(), (Names{"A", "B"}));
  EXPECT_TRUE(FileSetting("B"));
  EXPECT_EQ(Items(CardBox()), (Names{"標準予想", "A", "B"}));
}

// No settings are made here, so both buttons answer with an explanation instead of opening their
// dialogs.
TEST_F(SettingsEditorTest, HintsWithoutASettingToRenameOrReorder) {
  ut::Select(MainForm->MainPage, MainForm->YosouSakuseiSht);
  struct Case {
    ui::TButton* button;
    Names lines;
  } cases[] = {
      {&Bar().MKRenameBtn, {"現在編集中の「予想設定」の名称を変更したいときに", "このボタンをお使いください。"}},
      {&Bar().MKSakujoNarabiBtn, {"作成した「予想設定」の削除や、表示順序を変更したいと", "きに、このボタンをお使いください。"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> lines;
    ut::ModalScript script;
    KeepMessage(script, lines);
    ut::Click(*c.button);
    EXPECT_EQ(script.Pending(), 0u);
    EXPECT_EQ(lines, c.lines);
  }
}

// Saving as new while an existing setting is edited writes two files: Alpha receives its pending
// edit and Copy the same values. Copy is added at the end of the index and becomes the selected
// setting, number 2.
TEST_F(SettingsEditorTest, SaveAsNewCopiesTheEditedSettingAndSavesTheOldOneToo) {
  MakeSettings({"Alpha"});
  ut::Select(MainForm->MainPage, MainForm->YosouSakuseiSht);
  ut::Select(Bar().MKYosouBox, 1);
  ut::EnterText(Bar().MKVersionEdit, "3.0");
  ut::ModalScript script;
  NameIt(script, "Copy");
  ut::Click(Bar().MKHozonBtn);
  EXPECT_EQ(script.Pending(), 0u);
  EXPECT_EQ(IndexNames(), (Names{"Alpha", "Copy"}));
  EXPECT_EQ(FileSetting("Alpha")->Version, "3.0  ");
  EXPECT_EQ(FileSetting("Copy")->Version, "3.0  ");
  EXPECT_EQ(YosouSetteiNo, 2);
  for (ui::TComboBox* box : {&CardBox(), &DayBox(), &Bar().MKYosouBox}) EXPECT_EQ(box->ItemIndex(), 2);
  EXPECT_FALSE(YosouSetteiHenkou);
}

// The setting's file has to be written before the index names it. With the write blocked, the
// index, the count and the boxes must still know Alpha alone.
TEST_F(SettingsEditorTest, ASettingWhoseFileCannotBeWrittenNeverEntersTheIndex) {
  MakeSettings({"Alpha"});
  // Where the new setting's file would go stands a folder.
  ASSERT_TRUE(sys::ForceDirectories(YosouSetteiFilePath("Mine") + "/x"));
  ut::Select(MainForm->MainPage, MainForm->YosouSakuseiSht);
  ut::EnterText(Bar().MKVersionEdit, "2.00");
  bool reported = false;
  ut::ModalScript script;
  // The tab change meets four dialogs in this order: the name, the error message, the name again
  // because the edit is still pending, and the confirmation that drops it.
  NameIt(script, "Mine");
  script.Then("TMessageForm", [&](ui::TForm& f) {
    reported = true;
    ut::Click(*f.Find<ui::TButton>("OKBtn"));
  });
  // The edit is still unsaved when the new tab is shown: asked again, the user drops it.
  script.Close("TMKYosouNameInForm").Press("TKakuninForm", "HaiBtn");
  ut::Select(MainForm->MainPage, MainForm->SeisekiSht);
  EXPECT_EQ(script.Pending(), 0u);
  EXPECT_TRUE(reported);
  EXPECT_EQ(IndexNames(), (Names{"Alpha"}));
  EXPECT_EQ(YosouSetteiCount, 1);
  EXPECT_EQ(YosouSetteiNo, 0);
  EXPECT_EQ(Items(CardBox()), (Names{"標準予想", "Alpha"}));
}

// Choosing another setting saves the edited one first. When that save fails the choice is undone,
// because moving on to B would lose the unsaved version 2.00 of A.
TEST_F(SettingsEditorTest, AChoiceAfterAFailedSaveKeepsTheEditedSetting) {
  MakeSettings({"A", "B"});
  ut::Select(MainForm->MainPage, MainForm->YosouSakuseiSht);
  ut::Select(Bar().MKYosouBox, 1);
  ut::EnterText(Bar().MKVersionEdit, "2.00");
  // A's file cannot be replaced: a folder stands in its place.
  ASSERT_TRUE(sys::DeleteFile(YosouSetteiFilePath("A")));
  ASSERT_TRUE(sys::ForceDirectories(YosouSetteiFilePath("A") + "/x"));
  ut::ModalScript script;
  script.Then("TMessageForm", [](ui::TForm& f) { ut::Click(*f.Find<ui::TButton>("OKBtn")); });
  ut::Select(Bar().MKYosouBox, 2);
  EXPECT_EQ(script.Pending(), 0u);
  EXPECT_EQ(YosouSetteiNo, 1);
  // The user picked item 2, so the box itself has to be set back to 1 to match the setting still
  // being edited.
  EXPECT_EQ(Bar().MKYosouBox.ItemIndex(), 1);
  EXPECT_TRUE(YosouSetteiHenkou);
  EXPECT_EQ(YosouSetteiCur.Version, "2.00 ");
}

}  // namespace
}  // namespace tavrin::test
