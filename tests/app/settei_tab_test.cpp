/*
 * Drives the settings tab of the started program through simulated clicks and checks that
 * controls, settings globals and the settings file on disk agree afterwards. A test first puts
 * globals, links or queued dialog answers in place, then clicks, then reads the file again by line
 * number. Windows that come up during a click are answered by a ModalScript, which therefore has
 * to be filled before that click. UIReady is the shared switch for a busy program: options and
 * work buttons must do nothing while it is false, whereas the comment and odds folder buttons
 * still work. The later progeny tests add real files under JraDataDir to see what switching that
 * function off deletes.
 */
#include "core/settei_tab.h"

#include <functional>
#include <string>
#include <vector>

#include "core/data_service.h"
#include "core/folders.h"
#include "core/help_forms.h"
#include "core/help_texts.h"
#include "core/main_form.h"
#include "core/message_windows.h"
#include "core/run_state.h"
#include "core/settings.h"
#include "core/settings_file.h"
#include "core/title_form.h"
#include "core/wait_form.h"
#include "core/web_pages.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/app/program_fixture.h"

using namespace tavrin;

namespace {

// A data service that counts the openings of its settings dialog.
class DialogCountingService : public sys::StandInDataService {
 public:
  // The count is held by reference because the service itself is handed over to JVLinkObj; the
  // test then reads its own variable. That variable has to outlive every call of the dialog.
  explicit DialogCountingService(int& dialogs) : dialogs_(dialogs) {}
  int JVSetUIProperties() override {
    ++dialogs_;
    return sys::kJVOk;
  }

 private:
  int& dialogs_;
};

}  // namespace

// The started program on its settings tab.
class SetteiTabTest : public StartedProgramTest {
 protected:
  // The base SetUp has to run first, as the lines after it dereference MainForm.
  void SetUp() override {
    StartedProgramTest::SetUp();
    ut::Select(MainForm->MainPage, MainForm->SetteiSht);
    tab = MainForm->SetteiTab;
  }

  void ShowKolPage() { ut::Select(tab->FolderPage, tab->KolSheet); }

  // Line n of the settings file on disk.
  std::string IniLine(int n) {
    auto lines = sys::ReadLines(IniPath());
    return lines && n <= static_cast<int>(lines->size()) ? (*lines)[static_cast<size_t>(n - 1)] : "<none>";
  }

  // The message lines of the message or yes/no window that comes up, answered
  // with button.
  static void Answer(ut::ModalScript& script, const std::string& formClass, const std::string& button,
                     std::vector<std::string>* shown = nullptr) {
    // The step runs later, inside the click that opens the window, so the strings are captured by
    // copy. Of shown only the pointer is copied: the vector must live until the script has run.
    script.Then(formClass, [=](ui::TForm& form) {
      // A null shown skips the collecting altogether. The lines come from the globals MsgCount and
      // MsgLine, counted from 1, and are taken before the button is clicked.
      for (int i = 1; shown && i <= MsgCount; ++i) shown->push_back(*MsgLine(i));
      ut::Click(*form.Find<ui::TButton>(button));
    });
  }

  TSetteiTab* tab = nullptr;
};

TEST_F(SetteiTabTest, EveryOptionReachesTheSettingsFileAtOnce) {
  struct Case {
    const char* name;
    std::function<ui::TControl&(TSetteiTab&)> control;
    int line;
    std::string value;
    std::function<bool(TSetteiTab&)> shown;
  } cases[] = {
      {"colour horses", [](TSetteiTab& t) -> ui::TControl& { return t.IroUmaChk; }, 42, "1",
       [](TSetteiTab& t) { return t.IroUmaChk.Checked(); }},
      {"colour jockeys", [](TSetteiTab& t) -> ui::TControl& { return t.IroKishuChk; }, 43, "1",
       [](TSetteiTab& t) { return t.IroKishuChk.Checked(); }},
      {"version check off", [](TSetteiTab& t) -> ui::TControl& { return t.VerUpChk; }, 57, "-1",
       [](TSetteiTab& t) { return !t.VerUpChk.Checked(); }},
      {"version check on again", [](TSetteiTab& t) -> ui::TControl& { return t.VerUpChk; }, 57, "0",
       [](TSetteiTab& t) { return t.VerUpChk.Checked(); }},
      {"bracket 1 left", [](TSetteiTab& t) -> ui::TControl& { return t.TateHidariBtn; }, 74, "1",
       [](TSetteiTab& t) { return t.TateHidariBtn.Checked() && !t.TateAutoBtn.Checked(); }},
      {"bracket 1 right", [](TSetteiTab& t) -> ui::TControl& { return t.TateMigiBtn; }, 74, "2",
       [](TSetteiTab& t) { return t.TateMigiBtn.Checked() && !t.TateHidariBtn.Checked(); }},
      {"bracket 1 by the course", [](TSetteiTab& t) -> ui::TControl& { return t.TateAutoBtn; }, 74, "0",
       [](TSetteiTab& t) { return t.TateAutoBtn.Checked(); }},
      {"right edge kept", [](TSetteiTab& t) -> ui::TControl& { return t.JKKoteiMigiBtn; }, 88, "1",
       [](TSetteiTab& t) { return t.JKKoteiMigiBtn.Checked(); }},
      {"left edge kept", [](TSetteiTab& t) -> ui::TControl& { return t.JKKoteiHidariBtn; }, 88, "0",
       [](TSetteiTab& t) { return t.JKKoteiHidariBtn.Checked(); }},
      {"progeny function on", [](TSetteiTab& t) -> ui::TControl& { return t.ShubobaKoushinChk; }, 85, "99999999",
       [](TSetteiTab& t) { return t.ShubobaKoushinChk.Checked(); }},
  };
  // The cases share one tab and build on each other, so their order matters: "bracket 1 right"
  // expects the left button, set by the case before, to be released. The version check runs the
  // other way round from the other boxes: clearing it writes -1, checking it writes 0.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ut::Click(c.control(*tab));
    // No save is called here, so the value can only be in the file if the click itself wrote it.
    EXPECT_EQ(IniLine(c.line), c.value);
    EXPECT_TRUE(c.shown(*tab));
  }
  EXPECT_EQ(IroUma, 1);
  EXPECT_EQ(ShubobaIndexFrom, "99999999");
  // A second click takes a box back.
  ut::Click(tab->IroUmaChk);
  EXPECT_EQ(IniLine(42), "0");
  EXPECT_FALSE(tab->IroUmaChk.Checked());
}

TEST_F(SetteiTabTest, WhileBusyABoxGoesBackAndNothingIsWritten) {
  const std::string before = *sys::ReadWholeFile(IniPath());
  UIReady = false;
  ut::Click(tab->IroKishuChk);
  ut::Click(tab->TateMigiBtn);
  ut::Click(tab->ShubobaKoushinChk);
  UIReady = true;
  EXPECT_FALSE(tab->IroKishuChk.Checked());
  // The three bracket buttons form one choice, so refusing the right one must also select the
  // automatic one again, matching the 0 in JikkyouWaku1Side.
  EXPECT_TRUE(tab->TateAutoBtn.Checked());
  EXPECT_FALSE(tab->TateMigiBtn.Checked());
  EXPECT_FALSE(tab->ShubobaKoushinChk.Checked());
  EXPECT_EQ(IroKishu, 0);
  EXPECT_EQ(JikkyouWaku1Side, 0);
  // Comparing the whole file also catches a change to a line that belongs to none of the three
  // clicked options.
  EXPECT_EQ(*sys::ReadWholeFile(IniPath()), before);
}

TEST_F(SetteiTabTest, TheLivePanelIsLaidOutAgainOnlyWhenOpenInItsVerticalLayout) {
  struct Case {
    const char* name;
    bool open;
    std::int32_t tate;
    int layouts;
  } cases[] = {{"open, vertical", true, 1, 1}, {"open, horizontal", true, 0, 0}, {"closed", false, 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int layouts = 0;
    SetteiLinks.LivePanelOpen = [&] { return c.open; };
    SetteiLinks.RefreshJikkyouPanel = [&] { ++layouts; };
    JikkyouTate = c.tate;
    // Left and then automatic takes the value from 0 to 1 and back, so both clicks are real
    // changes and the next case starts from 0 again. Open and vertical thus gives 2 * 1 = 2
    // layouts, the other cases 0.
    ut::Click(tab->TateHidariBtn);
    ut::Click(tab->TateAutoBtn);
    EXPECT_EQ(layouts, 2 * c.layouts);
    EXPECT_EQ(IniLine(74), "0") << "the value is stored in every case";
  }
}

TEST_F(SetteiTabTest, CardFolderPickedAndSharedPutsItIntoAllThreeFields) {
  const std::string kol = dir_.Path("kol");
  ASSERT_TRUE(sys::ForceDirectories(kol));
  struct Case {
    const char* name;
    const char* answer;
    std::string comment, odds;
  } cases[] = {{"only the card folder", "IieBtn", KolDefaultDir(), KolDefaultDir()},
               {"all three", "HaiBtn", kol, kol}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The case before leaves the picked folder in the globals. Resetting them and refilling the
    // tab lets "all three" start from the defaults too, so its comment and odds folders can only
    // come from the answer.
    KolCardDir = KolCommentDir = KolOddsDir = KolDefaultDir();
    tab->SetInitialState();
    ShowKolPage();
    host.DialogAnswers.push_back(kol);
    std::vector<std::string> asked;
    ut::ModalScript script;
    Answer(script, "TKakuninForm", c.answer, &asked);
    ut::Click(tab->ReadHenkouBtnK);
    EXPECT_EQ(asked, (std::vector<std::string>{"その他の「競馬道OnLineファイル」", "を置いておくフォルダ",
                                               "も同じ場所にしますか？"}));
    EXPECT_EQ(tab->ReadEditK.Text(), kol);
    EXPECT_EQ(tab->SReadEditK.Text(), c.comment);
    EXPECT_EQ(tab->OReadEditK.Text(), c.odds);
    EXPECT_EQ(IniLine(26), kol);
    EXPECT_EQ(IniLine(27), c.comment);
    EXPECT_EQ(IniLine(28), c.odds);
  }
}

TEST_F(SetteiTabTest, CommentAndOddsButtonsChangeOnlyTheirFolderAndRunWhileBusy) {
  const std::string comments = dir_.Path("comments"), odds = dir_.Path("odds");
  ShowKolPage();
  // The answers are used up in order, comments for the first click and odds for the second. No
  // ModalScript is set up, as these buttons ask no question about sharing the folder.
  host.DialogAnswers.push_back(comments);
  host.DialogAnswers.push_back(odds);
  UIReady = false;
  ut::Click(tab->SReadHenkouBtnK);
  ut::Click(tab->OReadHenkouBtnK);
  UIReady = true;
  EXPECT_EQ(IniLine(26), KolDefaultDir());
  EXPECT_EQ(IniLine(27), comments);
  EXPECT_EQ(IniLine(28), odds);
  EXPECT_EQ(tab->SReadEditK.Text(), comments);
  EXPECT_EQ(tab->OReadEditK.Text(), odds);
}

TEST_F(SetteiTabTest, AMissingFolderCancelledBecomesTheDefaultWithoutAWrite) {
  const std::string gone = dir_.Path("gone");
  KolCardDir = gone;
  // Saving puts the path of the folder, which is never created, into the file, so that memory and
  // file can be told apart after the click.
  ASSERT_TRUE(SaveIniFile());
  ShowKolPage();
  // An empty optional stands for a cancelled folder dialog.
  host.DialogAnswers.push_back(std::nullopt);
  ut::Click(tab->ReadHenkouBtnK);
  EXPECT_EQ(KolCardDir, KolDefaultDir());
  EXPECT_EQ(IniLine(26), gone) << "the file waits for its next write";
}

class ProgenySwitchTest : public SetteiTabTest {
 protected:
  void SetUp() override {
    SetteiTabTest::SetUp();
    // A start date other than "00000000" means the function is on. SetInitialState carries it to
    // the box, so the next click on the box is a request to switch off.
    ShubobaIndexFrom = "20240101";
    tab->SetInitialState();
    SetteiLinks.CloseShubobaWindow = [this] { ++closes; };
  }
  // A failed ASSERT leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop
  // the test as well. For "BRSE/1990/a.dat" the path is cut at its last slash and the folder
  // BRSE/1990 is made first.
  void Write(const std::string& file) {
    const std::string path = JraDataDir + "/" + file;
    ASSERT_TRUE(sys::ForceDirectories(path.substr(0, path.rfind('/'))));
    ASSERT_TRUE(sys::WriteWholeFile(path, "x"));
  }
  bool Exists(const std::string& file) { return sys::FileExists(JraDataDir + "/" + file); }

  int closes = 0;
};

TEST_F(ProgenySwitchTest, SwitchingOffEmptiesTheProgenyFoldersKeepingHNSE2sDigitFolders) {
  // The files cover a subfolder, a file directly in a progeny folder, a digit folder, a file
  // beside the digit folders, and UM, which must survive.
  for (const char* file : {"BRSE/1990/a.dat", "HNSE1/b.dat", "HNSE2/3/c.dat", "HNSE2/d.dat", "UM/e.dat"})
    ASSERT_NO_FATAL_FAILURE(Write(file));
  std::vector<std::string> asked;
  ut::ModalScript script;
  Answer(script, "TKakuninForm", "HaiBtn", &asked);
  ut::Click(tab->ShubobaKoushinChk);
  EXPECT_EQ(asked, (std::vector<std::string>{"種牡馬・繁殖牝馬ウィンドウを利用しない設定に",
                                             "切り替えます。代わりに毎週のデータ取り込み時間が",
                                             "少し短縮されます。"}));
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(IniLine(85), "00000000");
  EXPECT_FALSE(tab->ShubobaKoushinChk.Checked());
  EXPECT_TRUE(sys::DirectoryExists(JraDataDir + "/BRSE"));
  EXPECT_TRUE(sys::ListDirs(JraDataDir + "/BRSE").empty());
  EXPECT_TRUE(sys::ListFiles(JraDataDir + "/HNSE1").empty());
  EXPECT_FALSE(Exists("HNSE2/3/c.dat"));
  EXPECT_FALSE(Exists("HNSE2/d.dat"));
  // Only digit folder 3 existed before, so all ten being there shows that the switch creates the
  // missing ones.
  for (char digit = '0'; digit <= '9'; ++digit)
    EXPECT_TRUE(sys::DirectoryExists(JraDataDir + "/HNSE2/" + digit)) << digit;
  EXPECT_TRUE(Exists("UM/e.dat"));
  EXPECT_EQ(WaitDepth, 0);
}

TEST_F(ProgenySwitchTest, WithoutBRSENoOtherFolderIsTouched) {
  for (const char* file : {"HNSE1/b.dat", "HNSE2/d.dat"}) ASSERT_NO_FATAL_FAILURE(Write(file));
  ut::ModalScript script;
  Answer(script, "TKakuninForm", "HaiBtn");
  ut::Click(tab->ShubobaKoushinChk);
  // The setting is switched off even though the deletion is skipped; the absent digit folder 0
  // below shows that HNSE2 was not rebuilt either.
  EXPECT_EQ(ShubobaIndexFrom, "00000000");
  EXPECT_TRUE(Exists("HNSE1/b.dat"));
  EXPECT_TRUE(Exists("HNSE2/d.dat"));
  EXPECT_FALSE(sys::DirectoryExists(JraDataDir + "/HNSE2/0"));
}

TEST_F(ProgenySwitchTest, NoKeepsTheFunctionOnAndTheBoxChecked) {
  ASSERT_NO_FATAL_FAILURE(Write("BRSE/a.dat"));
  ut::ModalScript script;
  Answer(script, "TKakuninForm", "IieBtn");
  ut::Click(tab->ShubobaKoushinChk);
  EXPECT_EQ(ShubobaIndexFrom, "20240101");
  // SetUp puts this date only into the global, without a save of its own, so this checks that file
  // and memory agree after the refusal.
  EXPECT_EQ(IniLine(85), "20240101");
  EXPECT_TRUE(tab->ShubobaKoushinChk.Checked());
  EXPECT_TRUE(Exists("BRSE/a.dat"));
  EXPECT_EQ(closes, 0);
}

TEST_F(SetteiTabTest, ButtonsRunTheirWorkOnlyWhileNotBusy) {
  int setups = 0, migrations = 0, dialogs = 0;
  SetteiLinks.RunJVSetup = [&] { ++setups; };
  SetteiLinks.MigrateFromNalve3 = [&] { ++migrations; };
  JVLinkObj = std::make_unique<DialogCountingService>(dialogs);
  // The counters are not reset between the passes, so busy has to come first: it expects 0, then
  // ready expects exactly 1. A click kept back while busy and run later would make it 2.
  for (bool ready : {false, true}) {
    SCOPED_TRACE(ready ? "ready" : "busy");
    UIReady = ready;
    ut::Click(tab->JVTorikomiBtn);
    ut::Click(tab->Nalve3Btn);
    ut::Click(tab->JVSetteiBtn);
    ut::Click(tab->HomepageBtn);
    const int want = ready ? 1 : 0;
    EXPECT_EQ(setups, want);
    EXPECT_EQ(migrations, want);
    EXPECT_EQ(dialogs, want);
    EXPECT_EQ(openedPages.size(), static_cast<size_t>(want));
  }
  EXPECT_EQ(openedPages.back(), MakerHomePage());
}

TEST_F(SetteiTabTest, HelpButtonShowsTheFirstStepsHelp) {
  ut::Click(tab->HelpBtn);
  EXPECT_TRUE(HelpForm->Visible);
  EXPECT_EQ(HelpForm->HelpLbl.Caption, kFirstStepsTitle);
  EXPECT_EQ(HelpForm->HelpMem.Lines[0], "「タヴリン」を初めてお使いになる方へ");
}

TEST_F(SetteiTabTest, TheLhaLabelsSayWhetherTheLibraryIsThere) {
  struct Case {
    const char* name;
    bool found;
    const char* formClass;
    const char* button;
    std::string firstLine;
  } cases[] = {
      {"found", true, "TPrintForm", "TojiruBtn", "このコンピューターには、すでにUNLHA32.DLLが"},
      {"missing", false, "TKakuninForm", "IieBtn", "競馬道OnLineデータのご利用には"},
  };
  ShowKolPage();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LhaDllExists = c.found;
    // Both labels must react alike. Each press gets its own script and vector, because a scripted
    // step answers one window only.
    for (ui::TLabel* label : {&tab->KOLUnlhaLbl, &tab->KOLUnlhaLbl2}) {
      std::vector<std::string> shown;
      ut::ModalScript script;
      Answer(script, c.formClass, c.button, &shown);
      ut::MouseDown(*label, 2, 2);
      // This has to be fatal, since shown[0] on an empty vector would be undefined behaviour.
      ASSERT_FALSE(shown.empty());
      EXPECT_EQ(shown[0], c.firstLine);
    }
  }
}
