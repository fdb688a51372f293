/*
 * Exercises the export and import of prediction settings as LZH archives, both through the
 * settings bar's buttons and by calling ImportYosouSettei directly. A test first writes its
 * starting settings with MakeSettings, builds an archive, and queues answers in a ut::ModalScript
 * before triggering the action, because the windows open while that action runs. Results are then
 * read back from the index file, the setting files, the globals such as YosouSetteiCount, and
 * TempDir, which an import has to leave as it found it. Refusals are checked by the window or
 * message shown as well as by what was not stored.
 */
#include <sys/stat.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/archiver.h"
#include "core/folders.h"
#include "core/run_state.h"
#include "core/settings.h"
#include "core/touroku_form.h"
#include "settings_editor/setting_exchange.h"
#include "settings_editor/setting_selection.h"
#include "prediction/setting_file.h"
#include "sys/text.h"
#include "tests/mutations.h"
#include "tests/reference_data.h"
#include "tests/settings_editor/settings_fixture.h"
#include "tests/sys/lha_members.h"

namespace tavrin::test {
namespace {

using Names = std::vector<std::string>;

// Pack and Import form the usual round: Pack leaves an archive in Work(), Import feeds it to the
// program and answers its windows. Work() lies apart from TempDir, so the archives do not disturb
// the checks on what an import leaves behind there.
class SettingExchangeTest : public SettingsEditorTest {
 protected:
  std::string Work() const { return dir_.Path() + "/work"; }
  // An archive at path holding files named names (in Work()), each with bytes.
  std::string Pack(const std::string& archive, const std::vector<std::pair<std::string, std::string>>& files) {
    sys::ForceDirectories(Work());
    std::vector<std::string> paths;
    for (const auto& [name, bytes] : files) {
      // Names are used byte for byte as file names, so a test can pass bytes that are not valid
      // text, but not a name containing '/'.
      paths.push_back(Work() + "/" + name);
      EXPECT_TRUE(sys::WriteWholeFile(paths.back(), bytes));
    }
    sys::TArchiveFile arc;
    arc.FileName = Work() + "/" + archive;
    EXPECT_TRUE(arc.Pack(paths));
    // Only the archive stays in Work(); the next Pack starts without leftovers of this one.
    for (const std::string& p : paths) sys::DeleteFile(p);
    return arc.FileName;
  }
  // The bytes of a setting file of the standard setting with version.
  static std::string SettingBytes(const std::string& version, const std::string& stamp = "20250102030405060") {
    // Each line ends in CR LF, as in the stored files. Size matters to the import: adding a single
    // byte to this result is enough for a refusal.
    std::string bytes;
    for (const std::string& line : YosouSetteiFileLines(Setting(version), stamp)) bytes += line + "\r\n";
    return bytes;
  }
  // Every file below folder, its path relative to folder.
  static Names FilesBelow(const std::string& folder) {
    // Folders themselves are not reported, so an empty subfolder goes unnoticed here; a test that
    // cares must also look at ListDirs.
    Names all;
    for (const std::string& f : sys::ListFiles(folder)) all.push_back(f);
    for (const std::string& d : sys::ListDirs(folder))
      for (const std::string& f : FilesBelow(folder + "/" + d)) all.push_back(d + "/" + f);
    return all;
  }
  // Imports path; the window that is to tell the user something ("" none)
  // is closed, an overwrite question answered with overwrite.
  bool Import(const std::string& path, const std::string& window = "", const char* overwrite = nullptr) {
    ut::ModalScript script;
    // The overwrite answer is queued ahead of the closing of the message window, so a test using
    // both expects the question first.
    if (overwrite) script.Press("TKakuninForm", overwrite);
    if (!window.empty()) script.Close(window);
    const bool stored = ImportYosouSettei(path);
    // An answer still pending means an expected window did not open. Without this check a silent
    // refusal would pass, since the return value is false either way.
    EXPECT_EQ(script.Pending(), 0u) << "the user is told";
    return stored;
  }
};

TEST_F(SettingExchangeTest, AnExportedSettingImportsAgainWithItsStamp) {
  MakeSettings({"Alpha", "逃げ先行"});
  // Planted so that the exported archive can be searched for it below: this value belongs to the
  // user and not to the setting.
  IPatPArsNo[1] = "PARS-7731";
  ut::Select(MainForm->MainPage, MainForm->YosouSakuseiSht);
  // Item 0 of the box is "（新規）", so item 2 is the second setting, "逃げ先行".
  ut::Select(Bar().MKYosouBox, 2);
  const std::string original = *sys::ReadWholeFile(YosouSetteiFilePath("逃げ先行"));
  const std::string archive = dir_.Path() + "/out.lzh";
  std::vector<std::string> said;
  {
    ut::ModalScript script;
    script.PickFile(archive);
    KeepMessage(script, said);
    ut::Click(Bar().MKExHozonBtn);
    EXPECT_EQ(script.Pending(), 0u);
  }
  ASSERT_FALSE(said.empty());
  EXPECT_NE(said[0].find("外部保存しました"), std::string::npos);
  const std::string packed = *sys::ReadWholeFile(archive);
  EXPECT_EQ(packed.find("PARS-7731"), std::string::npos);
  // On another machine: the setting is not there yet.
  ASSERT_TRUE(sys::DeleteFile(YosouSetteiFilePath("逃げ先行")));
  // Selecting Alpha first keeps the selection off the entry about to go. Entries count from 1, so
  // a count of 1 drops entry 2, and saving makes the index file agree with memory.
  ut::Select(Bar().MKYosouBox, 1);
  YosouSetteiCount = 1;
  ASSERT_TRUE(SaveYosouIndex());
  EXPECT_TRUE(Import(archive));
  EXPECT_EQ(IndexNames(), (Names{"Alpha", "逃げ先行"}));
  EXPECT_EQ(*sys::ReadWholeFile(YosouSetteiFilePath("逃げ先行")), original);
  // The stamp is the 17 bytes from offset 5 of the file. MakeSettings gave the second setting
  // "2024010112000000" plus "2", and the import must bring back that stamp rather than make a new
  // one.
  EXPECT_EQ(YosouSetteiStamp[2], original.substr(5, 17));
  EXPECT_EQ(Items(Bar().MKYosouBox), (Names{"（新規）", "Alpha", "逃げ先行"}));
  // The import adds entry 2 but leaves Alpha selected.
  EXPECT_EQ(YosouSetteiNo, 1);
  EXPECT_TRUE(FilesBelow(TempDir).empty());
}

TEST_F(SettingExchangeTest, AFailedExportSaysSo) {
  MakeSettings({"Alpha"});
  ut::Select(MainForm->MainPage, MainForm->YosouSakuseiSht);
  ut::Select(Bar().MKYosouBox, 1);
  std::vector<std::string> said;
  ut::ModalScript script;
  // The folders in this path do not exist, so the archive cannot be written.
  script.PickFile(dir_.Path() + "/missing/folder/out.lzh");
  KeepMessage(script, said);
  ut::Click(Bar().MKExHozonBtn);
  ASSERT_FALSE(said.empty());
  EXPECT_NE(said[0].find("できませんでした"), std::string::npos);
}

TEST_F(SettingExchangeTest, ImportingOverTheSelectedSettingShowsAndKeepsTheImport) {
  MakeSettings({"Alpha"});
  ut::Select(MainForm->MainPage, MainForm->YosouSakuseiSht);
  ut::Select(Bar().MKYosouBox, 1);
  const std::string archive = Pack("a.lzh", {{"UM-Alpha.dat", SettingBytes("9.99")}});
  EXPECT_TRUE(Import(archive, "", "HaiBtn"));
  // Version is held padded to 5 bytes, hence the trailing blank; the edit field shows it without.
  EXPECT_EQ(YosouSetteiCur.Version, "9.99 ");
  EXPECT_EQ(Bar().MKVersionEdit.Text(), "9.99");
  // A later save keeps what was imported.
  ut::EnterText(Bar().MKSakushaEdit, "誰か");
  // MakeSettings gave this setting the version "Alpha". If the editor still held the old values
  // after the import, this save would write them back over "9.99 ".
  ASSERT_TRUE(SaveYosouSettings());
  EXPECT_EQ(FileSetting("Alpha")->Version, "9.99 ");
  EXPECT_EQ(IndexNames(), (Names{"Alpha"}));
}

TEST_F(SettingExchangeTest, DecliningTheOverwriteStoresNothing) {
  MakeSettings({"Alpha"});
  const std::string before = *sys::ReadWholeFile(YosouSetteiFilePath("Alpha"));
  // The lower-case prefix and the .txt ending do not keep the member from being taken as setting
  // Alpha: the overwrite question still has to appear.
  const std::string archive = Pack("a.lzh", {{"um-Alpha.txt", SettingBytes("9.99")}});
  EXPECT_FALSE(Import(archive, "", "IieBtn"));
  EXPECT_EQ(*sys::ReadWholeFile(YosouSetteiFilePath("Alpha")), before);
}

TEST_F(SettingExchangeTest, ArchivesThatHoldNoUsableSettingAreRefusedAndLeaveNoFile) {
  MakeSettings({"Alpha"});
  // A file of the user's in the work folder that a member has the name of.
  sys::ForceDirectories(TempDir);
  // Unpacking must neither overwrite nor remove this file, although the first case has a member of
  // the same name; its content is compared after every case.
  ASSERT_TRUE(sys::WriteWholeFile(TempDir + "/UM-Short.dat", "mine"));
  const std::string outside = dir_.Path() + "/outside";
  sys::ForceDirectories(outside);
  // The two windows tell the refusals apart: kBox where the member names rule out a setting
  // archive, kLines where the setting's content or its name is not acceptable.
  const std::string kLines = "TPrintForm", kBox = "TMessageForm";
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> files;
    std::string window;
    std::string member = {};  // instead of files: the one member of a hand-made archive
  } cases[] = {
      {"wrong size", {{"UM-Short.dat", "100\r\n"}}, kLines},
      {"right size, not a setting", {{"UM-Junk.dat", std::string(937, 'x')}}, kLines},
      {"not a setting archive", {{"readme.txt", SettingBytes("1.00")}}, kBox},
      {"'..' in the name", {{"UM-..dat", SettingBytes("1.00")}}, kBox},
      {"a drive colon", {{"UM-C:x.dat", SettingBytes("1.00")}}, kBox},
      {"the standard setting's name", {{"UM-標準予想.dat", SettingBytes("1.00")}}, kLines},
      {"an empty name", {{"UM-.dat", SettingBytes("1.00")}}, kLines},
      {"a name with a bad character", {{"UM-a*b.dat", SettingBytes("1.00")}}, kLines},
      {"a folder in the name, '/'", {}, kBox, "UM-a/b.dat"},
      {"a folder in the name, '\\'", {}, kBox, "UM-a\\b.dat"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Pack creates this folder itself, but the hand-made archives are written without it.
    sys::ForceDirectories(Work());
    std::string archive = Work() + "/h.lzh";
    if (c.member.empty()) archive = Pack("h.lzh", c.files);
    else ASSERT_TRUE(sys::WriteWholeFile(archive, sys::test::StoredArchive(c.member, SettingBytes("1.00"))));
    EXPECT_FALSE(Import(archive, c.window));
    EXPECT_EQ(IndexNames(), (Names{"Alpha"}));
    EXPECT_EQ(YosouSetteiCount, 1);
    EXPECT_EQ(FilesBelow(TempDir), (Names{"UM-Short.dat"}));
    EXPECT_TRUE(sys::ListDirs(TempDir).empty());
    EXPECT_TRUE(FilesBelow(outside).empty());
    EXPECT_EQ(*sys::ReadWholeFile(TempDir + "/UM-Short.dat"), "mine");
    EXPECT_EQ(sys::ListFiles(YosouDir + "/UserMake"), (Names{"UM-Alpha.dat", "UMIndex.dat"}));
  }
}

// The members are measured by their headers before anything is decoded: a
// member of the wrong size is refused as such even where its data would not
// decode (a small archive may declare gigabytes), and nothing is unpacked.
TEST_F(SettingExchangeTest, MembersOfTheWrongDeclaredSizeAreRefusedBeforeAnythingIsDecoded) {
  MakeSettings({"Alpha"});
  // 1 << 20 is 1,048,576 zero bytes, far above a setting's size yet tiny once compressed.
  const std::string big(1 << 20, '\0');
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> files;
    const char* member;
  } cases[] = {
      {"a first member of a mebibyte", {{"UM-Big.dat", big}}, "UM-Big.dat"},
      {"a setting and a larger second member", {{"UM-Beta.dat", SettingBytes("1.00")}, {"extra.bin", big}},
       "extra.bin"},
      {"a first member one byte too long", {{"UM-Long.dat", SettingBytes("1.00") + "x"}}, "UM-Long.dat"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string archive = Pack("b.lzh", c.files);
    // The last member's data damaged: it would not decode.
    std::string bytes = *sys::ReadWholeFile(archive);
    // XOR with a nonzero value changes the byte whatever it was. In the second case this hits
    // extra.bin and leaves the valid setting before it intact.
    bytes[bytes.size() - 16] = static_cast<char>(bytes[bytes.size() - 16] ^ 0x55);
    ASSERT_TRUE(sys::WriteWholeFile(archive, bytes));
    std::vector<std::string> said;
    {
      ut::ModalScript script;
      KeepMessage(script, said);
      // Called directly rather than through Import, because the text of the message is needed and
      // Import only closes the window.
      EXPECT_FALSE(ImportYosouSettei(archive));
      EXPECT_EQ(script.Pending(), 0u);
    }
    ASSERT_FALSE(said.empty());
    // The message has to name the member at fault, so the second case expects "extra.bin" although
    // the setting in front of it is fine. A decoding error would give another text.
    EXPECT_EQ(said[0], "「" + std::string(c.member) + "」のファイルサイズが正しくなかったため");
    EXPECT_TRUE(FilesBelow(TempDir).empty());
    EXPECT_EQ(sys::ListFiles(YosouDir + "/UserMake"), (Names{"UM-Alpha.dat", "UMIndex.dat"}));
  }
}

// Member names that are no text once all became the one file "UM-?.dat".
TEST_F(SettingExchangeTest, SettingNamesThatAreNoTextAreRefused) {
  MakeSettings({"Alpha"});
  // Raw Shift_JIS bytes; the last is a lead byte with a trail byte in the valid range, but no
  // character is assigned to the pair.
  for (const std::string& name : {std::string("\x80\x80"), std::string("\xFD"), std::string("\x85\x40")}) {
    SCOPED_TRACE(sys::SjisToUtf8(name));
    std::vector<std::string> said;
    {
      ut::ModalScript script;
      KeepMessage(script, said);
      EXPECT_FALSE(ImportYosouSettei(Pack("n.lzh", {{"UM-" + name + ".dat", SettingBytes("1.00")}})));
    }
    ASSERT_FALSE(said.empty());
    EXPECT_NE(said[0].find("使えない名前"), std::string::npos);
    EXPECT_EQ(IndexNames(), (Names{"Alpha"}));
    EXPECT_EQ(sys::ListFiles(YosouDir + "/UserMake"), (Names{"UM-Alpha.dat", "UMIndex.dat"}));
  }
  // A name whose last character lost its trail byte is shown cut before it,
  // so that the closing bracket stays itself.
  std::vector<std::string> said;
  {
    ut::ModalScript script;
    KeepMessage(script, said);
    // 0x81 is a lead byte left alone once ".dat" is taken off. In Shift_JIS "」" is 81 76, so an
    // uncut name would join the two 0x81 into "＝" and leave a "v" in place of the bracket.
    EXPECT_FALSE(ImportYosouSettei(Pack("c.lzh", {{"UM-Alph\x81.dat", SettingBytes("1.00")}})));
  }
  ASSERT_FALSE(said.empty());
  EXPECT_EQ(said[0], "予想設定名「Alph」は使えない名前のため");
}

// Exchange archives damaged at random (seeded): refused, or a setting file
// of a setting's size stored under a name that is text; nothing is left in
// the work folder.
TEST_F(SettingExchangeTest, DamagedArchivesAreRefusedOrStoreASoundSetting) {
  MakeSettings({"Alpha"});
  const std::string archive = Pack("m.lzh", {{"UM-Beta.dat", SettingBytes("1.00")}});
  const std::string original = *sys::ReadWholeFile(archive);
  // The fixed seed makes a failing run repeatable; the trace gives its number.
  test::Mutator mutator(4);
  for (int run = 0; run < 2000; ++run) {
    SCOPED_TRACE(::testing::Message() << "run " << run);
    test::PutNewFile(archive, mutator.Mutate(original));
    {
      ut::ModalScript script;
      // How many windows open depends on the damage, so up to three are closed and Pending is not
      // checked. Settings are not reset between runs: once Beta is stored, a later run may meet
      // the overwrite question.
      for (int i = 0; i < 3; ++i) script.Any([](ui::TForm& form) { form.UserClose(); });
      ImportYosouSettei(archive);
    }
    ASSERT_TRUE(FilesBelow(TempDir).empty());
    for (const std::string& name : IndexNames()) {
      EXPECT_TRUE(sys::SjisRoundTrips(name)) << sys::SjisToUtf8(name);
      EXPECT_EQ(sys::FileSize(YosouSetteiFilePath(name)), kYosouSetteiFileBytes);
    }
  }
}

TEST_F(SettingExchangeTest, ArchivesOfOtherArchiversAreRefusedCleanly) {
  MakeSettings({"Alpha"});
  const struct {
    const char* sub;
    const char* file;
  } archives[] = {{"lha/lha_unix114i", "h0_lh5.lzh"}, {"lha/lha_unix114i", "h1_lh6.lzh"},
                  {"lha/explzh_723", "h2_lh5.lzh"},   {"lha/lha213", "lh5.lzh"},
                  {"lha/unlha32", "h2_lhx.lzh"},       {"lha/regression", "dotdot.lzh"},
                  {"lha/regression", "abspath.lzh"},   {"lha/regression", "unixsep.lzh"},
                  {"lha/regression", "truncated.lzh"}, {"lha/expected", "gpl-2"}};
  for (const auto& a : archives) {
    SCOPED_TRACE(a.file);
    REQUIRE_REFERENCE(a.sub, a.file);
    // Whatever the archive's origin or header form, the refusal is the same message box, and
    // neither the index nor TempDir may change.
    EXPECT_FALSE(Import(test_reference::ReferenceDir(a.sub) + "/" + a.file, "TMessageForm"));
    EXPECT_EQ(IndexNames(), (Names{"Alpha"}));
    EXPECT_TRUE(FilesBelow(TempDir).empty());
  }
}

TEST_F(SettingExchangeTest, ThePickerImportsTheSelectedArchivesInListOrder) {
  MakeSettings({});
  // The picker opens in the folder the file pickers remember.
  const std::string desk = dir_.Path() + "/desk";
  SetExchangeFolder(dir_.Path());
  sys::ForceDirectories(desk);
  for (const char* name : {"Aa", "Bb", "Cc", "Dd"}) {
    // Version equals the name here. Packing happens in Work() and the result is moved, so desk
    // holds nothing but what the picker is meant to list.
    const std::string archive = Pack(std::string(name) + ".lzh", {{std::string("UM-") + name + ".dat", SettingBytes(name)}});
    ASSERT_TRUE(sys::MoveFile(archive, desk + "/" + name + ".lzh"));
  }
  ASSERT_TRUE(sys::WriteWholeFile(desk + "/note.txt", "x"));
  ASSERT_TRUE(sys::WriteWholeFile(desk + "/.hidden.lzh", "x"));
  sys::ForceDirectories(dir_.Path() + "/.config");
  ut::Select(MainForm->MainPage, MainForm->YosouSakuseiSht);
  ut::ModalScript script;
  // This handler runs while the picker is open. The windows its clicks bring up are answered by
  // the entries queued after it, in order: first the notice for an empty selection, then the
  // question for four archives.
  script.Then("TTourokuForm", [&](ui::TForm& form) {
    auto& f = static_cast<TTourokuForm&>(form);
    EXPECT_EQ(f.Directory(), dir_.Path());
    std::vector<std::string> folders;
    for (int i = 0; i < f.DirLst.Items.Count(); ++i) folders.push_back(f.DirLst.Items[i]);
    EXPECT_EQ(std::count(folders.begin(), folders.end(), ".config"), 0);  // dot folders hidden
    EXPECT_EQ(std::count(folders.begin(), folders.end(), "desk"), 1);
    ut::Select(f.DirLst, static_cast<int>(std::find(folders.begin(), folders.end(), "desk") - folders.begin()));
    EXPECT_EQ(f.FileLst.Items.Count(), 4);  // the mask leaves the text file out, the dot file is hidden
    ut::Click(f.JikkouBtn);                 // nothing selected: told, window stays
    ut::PressKey(f, 'A', ui::ssCtrl);
    ut::Click(f.JikkouBtn);  // four: asked first, declined
    // Declining must leave the picker open with its selection, so the test can go on reducing it.
    EXPECT_EQ(f.ModalResult, ui::mrNone);
    // Rows count from 0, and 3 * ItemHeight + 2 is a point just inside the fourth, Dd. Ctrl+click
    // toggles a row and keeps the others, which leaves Aa and Cc; no second question is expected
    // for two.
    ut::MouseDown(f.FileLst, 5, 3 * f.FileLst.ItemHeight + 2, ui::mbLeft, ui::ssCtrl);  // Dd off
    ut::MouseDown(f.FileLst, 5, 1 * f.FileLst.ItemHeight + 2, ui::mbLeft, ui::ssCtrl);  // Bb off
    ut::Click(f.JikkouBtn);
  });
  script.Press("TPrintForm", "TojiruBtn");
  script.Press("TKakuninForm", "IieBtn");
  ut::Click(Bar().MKExYomikomiBtn);
  EXPECT_EQ(script.Pending(), 0u);
  EXPECT_EQ(IndexNames(), (Names{"Aa", "Cc"}));
  EXPECT_TRUE(UIReady);
  // The next picker opens where this one picked.
  EXPECT_EQ(ExchangeFolder(), desk);
}

}  // namespace
}  // namespace tavrin::test
