/*
 * Drives the IPAT account dialog through the settings menu and checks where its values end up: in
 * the global account arrays, in the settings file or in the secret store. A test installs a store,
 * opens the dialog with a scripted action that types and presses a button, then saves the settings
 * and searches the files on disk. The P-ARS number may be in memory and in the store but in no
 * file, while the other two values are written to the settings file. The store is shared by the
 * whole program, so the fixture takes it away after each test.
 */
#include <sys/stat.h>

#include <map>
#include <string>
#include <vector>

#include "betting/ipat_account.h"
#include "betting/windows/ipat_form.h"
#include "core/main_form.h"
#include "core/run_state.h"
#include "core/settings.h"
#include "core/settings_file.h"
#include "sys/fs.h"
#include "sys/secret_store.h"
#include "sys/whole_file.h"
#include "tests/app/program_fixture.h"

namespace tavrin::test {
namespace {

using Names = std::vector<std::string>;

// A store that outlives runs, as the desktop's does.
class KeptStore : public sys::SecretStore {
 public:
  // Only a reference is held: the values belong to the test, which can inspect them directly and
  // which must keep the map alive as long as the store is used.
  explicit KeptStore(std::map<std::string, std::string>& values) : values_(values) {}
  bool Persistent() const override { return true; }
  std::optional<std::string> Lookup(const std::string& key) override {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
  }
  bool Store(const std::string& key, const std::string& value) override {
    // Storing an empty value removes the key, so a later Lookup reports it as absent rather than
    // as present but empty.
    if (value.empty()) values_.erase(key);
    else values_[key] = value;
    return true;
  }

 private:
  std::map<std::string, std::string>& values_;
};

class IPatFormTest : public StartedProgramTest {
 protected:
  void TearDown() override {
    StartedProgramTest::TearDown();
    // Done after the base class has shut the program down, so the test's store is still installed
    // during that shutdown.
    sys::UseSecretStore(nullptr);
  }
  // Opens the dialog from the settings menu and runs action on it.
  void Open(std::function<void(TIPatForm&)> action) {
    // The script has to be in place before the click, because the click opens a modal window that
    // holds up the caller until it closes. The action must therefore close the dialog itself; the
    // pending count then proves that the window came up.
    ut::ModalScript script;
    script.Then("TIPatForm", [action](ui::TForm& form) { action(static_cast<TIPatForm&>(form)); });
    ut::Click(*MainForm->Find<ui::TMenuItem>("IPatMenu"));
    EXPECT_EQ(script.Pending(), 0u);
  }
  // All three fields are overwritten, so an empty argument clears its field instead of leaving the
  // old value.
  static void Type(TIPatForm& f, const std::string& inet, const std::string& kanyusha, const std::string& pars) {
    ut::EnterText(f.INetEdit, inet);
    ut::EnterText(f.KanyushaEdit, kanyusha);
    ut::EnterText(f.PArsEdit, pars);
  }
  // Files below folder whose bytes hold text.
  static Names FilesHolding(const std::string& folder, const std::string& text) {
    // Searches this folder and then its subfolders by calling itself. The match is on raw bytes
    // anywhere in a file, so it does not depend on the file's format; a file that cannot be read
    // is passed over.
    Names found;
    for (const std::string& f : sys::ListFiles(folder)) {
      const auto bytes = sys::ReadWholeFile(folder + "/" + f);
      if (bytes && bytes->find(text) != std::string::npos) found.push_back(folder + "/" + f);
    }
    for (const std::string& d : sys::ListDirs(folder))
      for (const std::string& f : FilesHolding(folder + "/" + d, text)) found.push_back(f);
    return found;
  }
};

TEST_F(IPatFormTest, ConfirmedValuesAreKeptAndTheParsNumberIsInNoFile) {
  std::map<std::string, std::string> keyring;
  sys::UseSecretStore(std::make_unique<KeptStore>(keyring));
  Open([](TIPatForm& f) {
    EXPECT_NE(f.PArsEdit.PasswordChar, 0);
    EXPECT_EQ(f.IPatSelectLbl.Caption, "");
    Type(f, "INET0042", "K1234567", "P9981");
    ut::Click(f.KanryouBtn);
  });
  EXPECT_EQ(IPatINetID[1], "INET0042");
  EXPECT_EQ(IPatKanyushaNo[1], "K1234567");
  EXPECT_EQ(IPatPArsNo[1], "P9981");
  ASSERT_TRUE(SaveIniFile());
  const auto lines = *sys::ReadLines(IniPath());
  EXPECT_EQ(lines[33], "INET0042");
  EXPECT_EQ(lines[34], "K1234567");
  // The number keeps its place in the file as an empty line, between values found by line
  // position.
  EXPECT_EQ(lines[35], "");
  EXPECT_EQ(FilesHolding(dir_.Path(), "P9981"), Names{});
  struct stat st {};
  ASSERT_EQ(::stat(IniPath().c_str(), &st), 0);
  // The mask leaves just the permission bits, without the file type. The settings file may be read
  // and written by its owner alone.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  // The next run takes the number back from the store.
  IPatPArsNo[1].clear();
  ASSERT_EQ(LoadIniFile(), IniFileStatus::kOk);
  // False here because the file held no number to move; the test with an older file expects true.
  EXPECT_FALSE(LoadIPatSecrets());
  EXPECT_EQ(IPatPArsNo[1], "P9981");
  EXPECT_EQ(IPatINetID[1], "INET0042");
}

TEST_F(IPatFormTest, ANumberAnOlderFileHeldInTheClearMovesToTheStore) {
  std::map<std::string, std::string> keyring;
  sys::UseSecretStore(std::make_unique<KeptStore>(keyring));
  auto lines = *sys::ReadLines(IniPath());
  lines[35] = "OLD4455";
  ASSERT_TRUE(sys::WriteLines(IniPath(), lines));
  // Opened up to other users on purpose, so the check at the end shows that saving narrows the
  // permissions of an existing file too.
  ASSERT_EQ(::chmod(IniPath().c_str(), 0644), 0);
  ASSERT_EQ(LoadIniFile(), IniFileStatus::kOk);
  EXPECT_TRUE(LoadIPatSecrets());
  // Saving rewrites the file, which is what removes the clear text from the disk; loading alone is
  // not relied on for that.
  ASSERT_TRUE(SaveIniFile());
  EXPECT_EQ(keyring[PArsSecretKey(1)], "OLD4455");
  EXPECT_EQ(FilesHolding(dir_.Path(), "OLD4455"), Names{});
  struct stat st {};
  ASSERT_EQ(::stat(IniPath().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(IPatFormTest, WithoutAStoreTheWindowSaysTheNumberIsNotKept) {
  sys::UseSecretStore(sys::MakeRunOnlySecretStore());
  Open([](TIPatForm& f) {
    EXPECT_EQ(f.SecretLbl.Caption, "Ｐ-ＡＲＳ番号は、終了すると保存されません。");
    Type(f, "ID", "NO", "P5501");
    ut::Click(f.KanryouBtn);
  });
  // The number still works for the current run, although neither the file nor a lasting store has
  // it.
  EXPECT_EQ(IPatPArsNo[1], "P5501");
  ASSERT_TRUE(SaveIniFile());
  EXPECT_EQ(FilesHolding(dir_.Path(), "P5501"), Names{});
}

TEST_F(IPatFormTest, ClearThenCloseKeepsTheValuesAndTheSubAccountIsEditedAlone) {
  IPatINetID[1] = "MAIN";
  // Selects which slot the dialog edits: 1 is the main account, 2 the sub account. Slot 1 is
  // filled as well so that a write to the wrong slot would show.
  IPatSelID = 2;
  IPatINetID[2] = "SUB";
  IPatPArsNo[2] = "SUBP";
  Open([](TIPatForm& f) {
    EXPECT_EQ(f.IPatSelectLbl.Caption, "［サブ］");
    EXPECT_EQ(f.INetEdit.Text(), "SUB");
    // Clearing touches the edit fields only. The account arrays change when the finish button is
    // pressed, so closing afterwards leaves them as they were.
    ut::Click(f.ClearBtn);
    EXPECT_EQ(f.PArsEdit.Text(), "");
    ut::Click(f.TojiruBtn);
  });
  EXPECT_EQ(IPatINetID[2], "SUB");
  EXPECT_EQ(IPatPArsNo[2], "SUBP");
  Open([](TIPatForm& f) {
    Type(f, std::string(25, '7'), "", "");
    ut::Click(f.KanryouBtn);
  });
  // Of the 25 characters typed 20 are kept. The empty P-ARS field was confirmed this time, so it
  // replaces the old number.
  EXPECT_EQ(IPatINetID[2], std::string(20, '7'));
  EXPECT_EQ(IPatPArsNo[2], "");
  EXPECT_EQ(IPatINetID[1], "MAIN");
}

TEST_F(IPatFormTest, TheMenuDoesNothingWhileTheProgramIsBusy) {
  // Starts on another page, since the menu click also switches to the settings page; staying on
  // this one shows that the click was ignored entirely.
  ut::Select(MainForm->MainPage, MainForm->HomeSht);
  {
    // The guard marks the program busy until the end of this block, so the second click below runs
    // with the program ready again.
    UIReadyGuard busy;
    ut::ModalScript script;  // no window may come up
    ut::Click(*MainForm->Find<ui::TMenuItem>("IPatMenu"));
    EXPECT_EQ(MainForm->MainPage.ActivePage(), &MainForm->HomeSht);
  }
  // Ready, the same click opens the dialog over the settings page.
  Open([](TIPatForm& f) {
    EXPECT_EQ(MainForm->MainPage.ActivePage(), &MainForm->SetteiSht);
    EXPECT_TRUE(f.Visible);
    ut::Click(f.TojiruBtn);
  });
}

}  // namespace
}  // namespace tavrin::test
