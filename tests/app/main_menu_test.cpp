/*
 * Clicks the entries of the main window's menu bar in the started program and checks what each
 * click shows, opens, calls or deletes. Entries are looked up by component name, and the modal
 * windows they raise are answered by a script that has to be queued before the click. Work that
 * belongs to other parts of the program is replaced by counting callbacks in MainMenuLinks and
 * SetteiLinks, while opened pages land in the fixture's openedPages. One test starts the program
 * itself, because it compares the names quoted in messages and help files with the captions that
 * really exist.
 */
#include "core/main_menu.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/data_service.h"
#include "core/help_forms.h"
#include "core/help_texts.h"
#include "core/main_form.h"
#include "core/message_windows.h"
#include "core/run_state.h"
#include "core/settei_tab.h"
#include "core/web_pages.h"
#include "core/welcome_form.h"
#include "store/import_messages.h"
#include "sys/folders.h"
#include "sys/fs.h"
#include "sys/text.h"
#include "sys/whole_file.h"
#include "tests/app/program_fixture.h"

using namespace tavrin;

namespace {

// A data service whose save folder a test chooses.
class SaveFolderService : public sys::StandInDataService {
 public:
  // The folder is fixed at construction; a test hands the object to JVLinkObj so that menu entries
  // asking for the save folder get a temporary one.
  explicit SaveFolderService(std::string folder) : folder_(std::move(folder)) {}
  std::string SaveFolder() const override { return folder_; }

 private:
  std::string folder_;
};

// The captions of an item's children, separators as "-".
std::vector<std::string> Captions(const ui::TMenuItem& item) {
  // Goes one level deep: a child's own children are not listed, so the bar and each of its menus
  // are compared separately.
  std::vector<std::string> out;
  for (int i = 0; i < item.Count(); ++i) out.push_back(item.Items(i)->Caption);
  return out;
}

// Every caption of the main window: its controls and its menu items.
void CollectCaptions(const ui::TControl& control, std::vector<std::string>& out) {
  // Buttons and tab sheets add a caption; other controls add nothing themselves, but their
  // children are still walked, so a button nested in panels is found.
  if (auto* button = dynamic_cast<const ui::TButton*>(&control)) out.push_back(button->Caption);
  if (auto* sheet = dynamic_cast<const ui::TTabSheet*>(&control)) out.push_back(sheet->Caption);
  for (const ui::TControl* child : control.Controls()) CollectCaptions(*child, out);
}
void CollectCaptions(const ui::TMenuItem& item, std::vector<std::string>& out) {
  // The item's own caption goes in before its children's, so a call on the bar's root also adds
  // the root's caption.
  out.push_back(item.Caption);
  for (int i = 0; i < item.Count(); ++i) CollectCaptions(*item.Items(i), out);
}

// The names in 「」 just before the word that points at a button or menu
// entry ("「JVLink設定」ボタン", "「初めて使う方へ」をクリック").
std::vector<std::string> PointedAt(const std::string& line) {
  // Works from each closing bracket backwards. In "「JVLink設定」ボタン" the text after 」 starts with
  // ボタン, so the part between the brackets, "JVLink設定", is kept. In "「A」と「B」ボタン" the text after A's
  // bracket starts with と, so only B is returned.
  std::vector<std::string> out;
  const std::string open = "「", close = "」";
  for (size_t end = line.find(close); end != std::string::npos; end = line.find(close, end + 1)) {
    const std::string after = line.substr(end + close.size());
    if (!after.starts_with("ボタン") && !after.starts_with("をクリック")) continue;
    // Searching backwards from the closing bracket finds the nearest 「, so earlier quoted names in
    // the line are not swallowed. A 」 with no 「 before it is skipped.
    const size_t start = line.rfind(open, end);
    if (start != std::string::npos) out.push_back(line.substr(start + open.size(), end - start - open.size()));
  }
  return out;
}

}  // namespace

class MainMenuTest : public StartedProgramTest {
 protected:
  // Takes the component name, such as "HajimeteMenu", not the caption; the name is added to the
  // failure text.
  ui::TMenuItem& Item(const std::string& name) {
    ui::TMenuItem* item = MainForm->Find<ui::TMenuItem>(name);
    EXPECT_NE(item, nullptr) << name;
    return *item;
  }
  // Answers the next message or yes/no window with button, keeping its lines.
  void Answer(ut::ModalScript& script, const std::string& formClass, const std::string& button) {
    // The callback runs later, while the window is up, so button is captured by value. The lines
    // are copied before the click, since the click ends the window. MsgLine counts from 1.
    script.Then(formClass, [this, button](ui::TForm& form) {
      shown.clear();
      for (int i = 1; i <= MsgCount; ++i) shown.push_back(*MsgLine(i));
      ut::Click(*form.Find<ui::TButton>(button));
    });
  }

  // Lines of the window answered last. Each answer clears it first, so after two windows in a row
  // only the second one's lines remain.
  std::vector<std::string> shown;
};

TEST_F(MainMenuTest, TheMenuBarHoldsItsEntriesInOrder) {
  ASSERT_NE(MainForm->Menu, nullptr);
  const ui::TMenuItem& bar = MainForm->Menu->Items;
  EXPECT_EQ(Captions(bar), (std::vector<std::string>{"初めて使う方へ", "ヘルプ", "設定", "ＩＰＡＴ", "WIN5", "KOL",
                                                    "旧データ生成", "公式サイト", "情報"}));
  // Entry i lists the children of the bar's item i. The first list is empty because that item has
  // no submenu and acts on its own click.
  const std::vector<std::vector<std::string>> entries = {
      {},
      {"「タヴリン」マニュアルブック", "JRA-VAN＆競馬道データについて"},
      {"各種設定", "ＩＰＡＴ（インターネット投票）の設定", "ウィンドウの位置を初期化", "-",
       "JRA-VANデータ取り込み状況確認", "JV-Linkキャッシュデータの削除", "-", "「ナルヴ３」のデータをコンバート"},
      {"「ＩＰＡＴ投票」公式ホームページ", "「Club JRA-Net」ホームページ"},
      {"WIN5ウィンドウを開く"},
      {"競馬道Online ホームページへ"},
      {"旧JRA-VANデータを生成", "-", "注意点など（必ずお読みください）"},
      {"ブラウザを起動", "公式サイトのURL"},
      {"バージョン情報"},
  };
  // Must be an ASSERT: the loop indexes entries by the bar's positions and would run past the end
  // if the bar had more items.
  ASSERT_EQ(bar.Count(), static_cast<int>(entries.size()));
  for (int i = 0; i < bar.Count(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Captions(*bar.Items(i)), entries[static_cast<size_t>(i)]);
  }
  EXPECT_EQ(MainForm->ClientHeight(), 671) << "the menu bar adds to the window";
}

// Built on ProgramTest because StartedProgramTest closes the welcome box during SetUp, before a
// test could read its labels.
class MenuPointersTest : public ProgramTest {};

TEST_F(MenuPointersTest, MessagesPointOnlyAtButtonsAndEntriesThatExist) {
  std::vector<std::string> welcome;
  ut::ModalScript script;
  // Queued before Start, which brings up the title window and would otherwise find no answer for
  // it.
  TitleCloses(script);
  ASSERT_TRUE(Start());
  ASSERT_NE(WelcomeForm, nullptr);
  // Labels count from 1 and are filled from the top, so the first empty caption ends the text.
  for (int i = 1; i <= WelcomeForm->LabelCount() && !WelcomeForm->Label(i)->Caption.empty(); ++i)
    welcome.push_back(WelcomeForm->Label(i)->Caption);
  ASSERT_FALSE(welcome.empty());
  std::vector<std::string> captions;
  // Window controls and menu items go into one list, so a quoted name may match a button, a tab or
  // a menu entry.
  CollectCaptions(*MainForm, captions);
  CollectCaptions(MainForm->Menu->Items, captions);
  struct Case {
    std::string name;
    std::vector<std::string> lines;
  };
  std::vector<Case> cases = {
      {"welcome", welcome},
      {"service key missing", OpenFailureMessage(-303, true)},
  };
  // A file that can't be read becomes the single line "<missing>", which quotes no name and so can
  // only lower the pointer count checked below.
  for (const char* file : {"/Tavidat/Hajimete.txt", "/Tavidat/NetData.txt", "/Tavidat/OldData.txt"})
    cases.push_back({file, sys::ReadLines(sys::ResourceDir() + file).value_or(std::vector<std::string>{"<missing>"})});
  int pointers = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const std::string& line : c.lines) {
      for (const std::string& name : PointedAt(line)) {
        ++pointers;
        EXPECT_NE(std::find(captions.begin(), captions.end(), name), captions.end()) << sys::SjisToUtf8(name);
      }
    }
  }
  // Without this floor the loops would pass even if PointedAt matched nothing, for example after a
  // change in the wording of the messages.
  EXPECT_GE(pointers, 5) << "the cases point at buttons";
  // "メニュー左上": the first entry of the bar.
  EXPECT_EQ(MainForm->Menu->Items.Items(0)->Caption, "初めて使う方へ");
  // "設定ページの「JVLink設定」ボタン": on the settings tab.
  EXPECT_EQ(MainForm->SetteiSht.Caption, "設定");
  EXPECT_EQ(MainForm->SetteiTab->JVSetteiBtn.Caption, "JVLink設定");
}

TEST_F(MainMenuTest, FirstStepsHelpTwiceOnlyBringsTheWindowForward) {
  ut::Click(Item("HajimeteMenu"));
  ASSERT_TRUE(HelpForm->Visible);
  EXPECT_EQ(HelpForm->HelpLbl.Caption, kFirstStepsTitle);
  EXPECT_EQ(HelpForm->HelpMem.Lines[0], "「タヴリン」を初めてお使いになる方へ");
  // Plants a marker that a reload would overwrite, so finding it after the second click shows the
  // text was left alone. The window is minimized as well, to see that the same click restores it.
  HelpForm->HelpMem.Lines.Set(0, "読みかけ");
  HelpForm->SetWindowState(ui::wsMinimized);
  ut::Click(Item("HajimeteMenu"));
  EXPECT_EQ(HelpForm->HelpMem.Lines[0], "読みかけ") << "not reloaded";
  EXPECT_EQ(HelpForm->WindowState(), ui::wsNormal);
  // Another help text in between: the first-steps help loads again.
  ut::Click(Item("NetDataHelpMenu"));
  EXPECT_EQ(HelpForm->HelpLbl.Caption, "◎JRA-VANデータ＆競馬道OnLineデータについて");
  ut::Click(Item("HajimeteMenu"));
  EXPECT_EQ(HelpForm->HelpMem.Lines[0], "「タヴリン」を初めてお使いになる方へ");
}

// Each help page's window is captioned with the page's name; the welcome
// caption belongs to the first steps alone, and comes back with them.
TEST_F(MainMenuTest, HelpEntriesShowTheirTitleCaptionAndFile) {
  const std::string welcome = "「タヴリン」ヘルプ　「タヴリン」をお使いいただいてありがとうございます。";
  // The order matters: the first steps come after two other pages and are followed by one visited
  // before, so caption, title and text have to change in both directions.
  struct Case {
    const char* item;
    std::string title, caption, file;
  } cases[] = {
      {"NetDataHelpMenu", "◎JRA-VANデータ＆競馬道OnLineデータについて",
       "「タヴリン」ヘルプ　JRA-VANデータ＆競馬道OnLineデータについて", "/Tavidat/NetData.txt"},
      {"OJChuuiMenu", "◎旧JRA-VANデータ生成機能について", "「タヴリン」ヘルプ　旧JRA-VANデータ生成機能について",
       "/Tavidat/OldData.txt"},
      {"HajimeteMenu", kFirstStepsTitle, welcome, "/Tavidat/Hajimete.txt"},
      {"NetDataHelpMenu", "◎JRA-VANデータ＆競馬道OnLineデータについて",
       "「タヴリン」ヘルプ　JRA-VANデータ＆競馬道OnLineデータについて", "/Tavidat/NetData.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    // Hidden before each click, so that being visible afterwards is the work of this click and not
    // left over from the previous case.
    HelpForm->Hide();
    ut::Click(Item(c.item));
    EXPECT_TRUE(HelpForm->Visible);
    EXPECT_EQ(HelpForm->Caption, c.caption);
    EXPECT_EQ(HelpForm->HelpLbl.Caption, c.title);
    // Compares the whole text with the file, line by line, not just its beginning.
    EXPECT_EQ(HelpForm->HelpMem.Lines.Items(), *sys::ReadLines(sys::ResourceDir() + c.file));
  }
}

TEST_F(MainMenuTest, AMissingHelpFileIsReportedAndTheWindowKeepsItsText) {
  ut::Click(Item("HajimeteMenu"));
  // The first-steps text is loaded while the real resource folder is in use, then the window is
  // hidden. The failed load below can therefore be seen neither to show the window nor to touch
  // its contents.
  HelpForm->Hide();
  TempDir resources;
  // Points the resource folder at an empty directory, so OldData.txt is not found. Being declared
  // after the TempDir, the variable is put back before the directory goes away.
  ScopedEnv resourceDir("TAVRIN_RESOURCES", resources.Path().c_str());
  std::string error;
  ut::ModalScript script;
  script.Then("TMessageForm", [&](ui::TForm& form) {
    // The window's description is taken before closing it, so the file name can be looked for once
    // the click has returned.
    error = ui::DescribeForm(form);
    form.UserClose();
  });
  ut::Click(Item("OJChuuiMenu"));
  EXPECT_NE(error.find("OldData.txt"), std::string::npos) << error;
  EXPECT_FALSE(HelpForm->Visible);
  EXPECT_EQ(HelpForm->Caption, "「タヴリン」ヘルプ　「タヴリン」をお使いいただいてありがとうございます。");
  EXPECT_EQ(HelpForm->HelpLbl.Caption, kFirstStepsTitle);
  EXPECT_EQ(HelpForm->HelpMem.Lines[0], "「タヴリン」を初めてお使いになる方へ");
}

TEST_F(MainMenuTest, SettingsEntriesShowTheSettingsTab) {
  int ipatDialogs = 0;
  MainMenuLinks.EditIPatSettings = [&] {
    ++ipatDialogs;
    // Checked inside the callback, because the settings tab has to be in front already when the
    // dialog is asked for, not just after it returns.
    EXPECT_EQ(MainForm->MainPage.ActivePage(), &MainForm->SetteiSht);
  };
  ut::Click(Item("KakushuMnu"));
  EXPECT_EQ(MainForm->MainPage.ActivePage(), &MainForm->SetteiSht);
  EXPECT_EQ(ipatDialogs, 0);
  // Back to the home tab first; otherwise the tab chosen by the previous click would hide a
  // missing switch in this one.
  ut::Select(MainForm->MainPage, MainForm->HomeSht);
  ut::Click(Item("IPatMenu"));
  EXPECT_EQ(ipatDialogs, 1);
  EXPECT_TRUE(UIReady);
}

TEST_F(MainMenuTest, DataCountsRunOnlyOnYes) {
  int counts = 0;
  MainMenuLinks.ShowJVDataCounts = [&] { ++counts; };
  // The refusal comes first and the consent second. The counter runs across both passes, so a
  // total of 1 means one of the two clicks started no count.
  for (const char* button : {"IieBtn", "HaiBtn"}) {
    ut::ModalScript script;
    Answer(script, "TKakuninForm", button);
    ut::Click(Item("JVDataKakuninMenu"));
  }
  EXPECT_EQ(counts, 1);
  EXPECT_EQ(shown, (std::vector<std::string>{"取り込み済みのJRA-VANデータの総件数を表示します。",
                                             "多少（１～１５分ほど）時間を要します。"}));
}

TEST_F(MainMenuTest, CacheRemovalEmptiesTheSaveFoldersCacheAndDataOnYes) {
  const std::string save = dir_.Path("save");
  for (const char* file : {"/cache/a.jvd", "/data/b.jvd", "/keep/c.jvd"}) {
    // Cuts the path at its last slash to get the parent: for "/cache/a.jvd" the folder made is
    // save + "/cache".
    ASSERT_TRUE(sys::ForceDirectories((save + file).substr(0, (save + file).rfind('/'))));
    ASSERT_TRUE(sys::WriteWholeFile(save + file, "x"));
  }
  // Replaces the service made at start-up, so that the deletion works on the folder filled above.
  JVLinkObj = std::make_unique<SaveFolderService>(save);
  {
    // This script lives in its own block, so it is gone before the next one is set up. Answering
    // no must leave the files in place.
    ut::ModalScript script;
    Answer(script, "TKakuninForm", "IieBtn");
    ut::Click(Item("JVLinkClearMenu"));
    EXPECT_EQ(shown.size(), 5u);
  }
  EXPECT_TRUE(sys::FileExists(save + "/cache/a.jvd"));
  ut::ModalScript script;
  Answer(script, "TKakuninForm", "HaiBtn");
  // Consent leads to a second window reporting completion, so two answers are queued in that
  // order. Its single line replaces the question's five in shown.
  Answer(script, "TPrintForm", "TojiruBtn");
  ut::Click(Item("JVLinkClearMenu"));
  EXPECT_EQ(shown, (std::vector<std::string>{"JV-Linkキャッシュデータの削除が完了しました。"}));
  EXPECT_FALSE(sys::FileExists(save + "/cache/a.jvd"));
  EXPECT_FALSE(sys::FileExists(save + "/data/b.jvd"));
  // The contents of cache and data go, but the cache folder itself stays, and a sibling folder is
  // not touched.
  EXPECT_TRUE(sys::DirectoryExists(save + "/cache"));
  EXPECT_TRUE(sys::FileExists(save + "/keep/c.jvd"));
}

TEST_F(MainMenuTest, PagesWin5AndOldDataWorkWhileBusyTheOthersWait) {
  int win5 = 0, oldData = 0, counts = 0, migrations = 0;
  MainMenuLinks.Win5Window = [&] { ++win5; };
  MainMenuLinks.OpenOldJravan = [&] { ++oldData; };
  MainMenuLinks.ShowJVDataCounts = [&] { ++counts; };
  SetteiLinks.MigrateFromNalve3 = [&] { ++migrations; };
  // Sets the busy state by hand. It stays clear through both loops, so the same state that blocks
  // the first group is shown to let the second one through.
  UIReady = false;
  // None of the entries that wait for UIReady shows a window (it would fail the test).
  for (const char* name : {"HajimeteMenu", "NetDataHelpMenu", "KakushuMnu", "IPatMenu", "WinIniMnu",
                           "JVDataKakuninMenu", "JVLinkClearMenu", "ConvertMenu", "OJChuuiMenu", "N5", "N6",
                           "VersionMenu"})
    ut::Click(Item(name));
  EXPECT_FALSE(HelpForm->Visible);
  EXPECT_EQ(MainForm->MainPage.ActivePage(), &MainForm->HomeSht);
  EXPECT_EQ(migrations, 0);
  EXPECT_TRUE(openedPages.empty());
  // Four of these six open a page and the other two call a link, which is why four pages and two
  // counters are checked below.
  for (const char* name : {"ManualMenu", "IPatOfficialMenu", "ClubAPatOfficialMenu", "KOLHomeMenu",
                           "Win5WindowMenu", "OldJravanMenu"})
    ut::Click(Item(name));
  UIReady = true;
  EXPECT_EQ(openedPages, (std::vector<std::string>{sys::ResourceDir() + "/Manual/index.html", kIPatOfficialPage,
                                                   kClubJraNetPage, kKolHomePage}));
  // The manual is a local file rather than a web address, so its presence in the resource folder
  // can be checked too.
  EXPECT_TRUE(sys::FileExists(openedPages[0]));
  EXPECT_EQ(win5, 1);
  EXPECT_EQ(oldData, 1);
  EXPECT_EQ(counts, 0);
}

TEST_F(MainMenuTest, HomePageVersionAndConvertEntries) {
  int migrations = 0;
  SetteiLinks.MigrateFromNalve3 = [&] { ++migrations; };
  ut::Click(Item("ConvertMenu"));
  EXPECT_EQ(migrations, 1);
  ut::Click(Item("N5"));
  EXPECT_EQ(openedPages, std::vector<std::string>{MakerHomePage()});
  ut::ModalScript script;
  Answer(script, "TPrintForm", "TojiruBtn");
  ut::Click(Item("N6"));
  EXPECT_EQ(shown, (std::vector<std::string>{"競馬総合ソフト「タヴリン」のホームページ", "『" + MakerHomePage() + "』"}));
  MainForm->SetWindowState(ui::wsMinimized);
  // Queued on the same script just before the click that needs it; the earlier answer was used up
  // by the previous window.
  Answer(script, "TPrintForm", "TojiruBtn");
  ut::Click(Item("VersionMenu"));
  // Stops the test before shown[0] is read if the version window had no lines.
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0], "「タヴリン -Tavrin of Nalve-」 ver1.97");
  // The window was minimized before the click, so the version entry also has to bring it back.
  EXPECT_EQ(MainForm->WindowState(), ui::wsNormal);
}
