// The race-result window's comment pane: the selected runner's comments
// from the day file, and the comment archive of the day unpacked member by
// member.
#include "views/windows/seiseki_comment_pane.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/archiver.h"
#include "core/folders.h"
#include "core/settings.h"
#include "store/seiseki_comment_file.h"
#include "sys/crc16.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/app/program_fixture.h"
#include "tests/views/comment_records.h"
#include "views/seiseki_comments.h"
#include "views/windows/seiseki_form.h"
#include "views/seiseki_state.h"

namespace tavrin {
namespace {

using test::KolName;
using test::Record;
using test::StoreName;

// Drives the pane through ShowSeisekiComments and reads back the window's globals, labels and
// memos. The records come either from a day file written straight into the store or from an
// archive that Put16 and StoredMember assemble in memory. The state involved is global: SeiSelUma
// picks the runner, and DiscardSeisekiComments drops the records already read. A scenario that
// needs a fresh read must therefore discard first and set the selection before it shows the
// comments again.
void Put16(std::string& out, unsigned v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>((v >> 8) & 0xFF);
}

// One stored (-lh0-) member of a level-0 archive, named as given.
std::string StoredMember(const std::string& name, const std::string& data) {
  std::string header = "-lh0-";
  for (int twice = 0; twice < 2; ++twice) Put16(header, data.size()), Put16(header, 0);
  Put16(header, 0), Put16(header, 0x0021);  // 1980-01-01
  header += '\x20';
  header += '\0';
  header += static_cast<char>(name.size());
  header += name;
  Put16(header, sys::Crc16(0, data.data(), data.size()));
  unsigned sum = 0;
  for (char ch : header) sum += static_cast<unsigned char>(ch);
  return std::string(1, static_cast<char>(header.size())) + static_cast<char>(sum & 0xFF) + header + data;
}

// Three runners whose finishing order differs from their numbers: row 1 holds runner 2, row 2
// runner 1 and row 3 runner 3. A mix-up of row and runner number therefore shows up in the tests.
class SeisekiCommentPaneTest : public StartedProgramTest {
 protected:
  void SetUp() override {
    StartedProgramTest::SetUp();
    KolCommentDir = dir_.Path() + "/kolcomment";
    ASSERT_TRUE(sys::ForceDirectories(KolCommentDir));
    ASSERT_NE(SeisekiForm, nullptr);
    SeiHiduke = "20240526";
    SeiJyoCD = "05";
    SeiRaceNum = "11";
    SeiTousuu = 3;
    const char* names[] = {"", "アオイ", "イブキ", "ウララ"};
    for (int i = 1; i <= 3; ++i) SeiUmaNameArr[i] = StoreName(names[i]);
    SeiRowUma[1] = 2, SeiRowUma[2] = 1, SeiRowUma[3] = 3;
    // Zero means nothing is selected yet, which lets the next show pick the runner of row 1.
    SeiSelUma = 0;
    DiscardSeisekiComments();
  }

  std::string DayFile() const { return KolDataDir + "/2024/LB/LB320240526.dat"; }
  // Runner 1 has a record whose jockey comment starts with a blank, and runner 3 has no record, so
  // the pane meets both ways of having nothing to show.
  std::string Day() const {
    return Record(KolName("イブキ"), "01", "スタートで出遅れ  ", "直線で鋭く伸びた") +
           Record(KolName("アオイ"), "05", " ", "");
  }
  std::vector<std::string> Lines(const ui::TMemo& memo) const { return memo.Lines.Items(); }
};

TEST_F(SeisekiCommentPaneTest, TheWinnerIsSelectedFirstAndEachRunnerShowsItsComments) {
  ASSERT_TRUE(sys::ForceDirectories(KolDataDir + "/2024/LB"));
  ASSERT_TRUE(sys::WriteWholeFile(DayFile(), Day()));
  TSeisekiForm& f = *SeisekiForm;
  ShowSeisekiComments();
  EXPECT_EQ(SeiSelUma, 2);
  EXPECT_EQ(f.SeiGrid.Row(), 1);
  EXPECT_EQ(f.CommentLbl.Caption, "レース（１番人気）終了後の騎手･厩舎コメント");
  EXPECT_EQ(f.CommentLbl2.Caption, "レース終了後の競馬ブック紙コメント");
  EXPECT_EQ(Lines(f.CommentMemo), std::vector<std::string>{"スタートで出遅れ"});
  EXPECT_EQ(Lines(f.CommentMemo2), std::vector<std::string>{"直線で鋭く伸びた"});
  EXPECT_EQ(SeisekiCommentCount, 2);

  // The records stay read: another runner needs no file.
  ASSERT_TRUE(sys::DeleteFile(DayFile()));
  SeiSelUma = 1;
  ShowSeisekiComments();
  EXPECT_EQ(Lines(f.CommentMemo), (std::vector<std::string>{"", "(コメントなし)"}));
  // Without a record the heading loses its popularity, and the two memos differ: no comment on the
  // left, no data registered on the right.
  SeiSelUma = 3;
  ShowSeisekiComments();
  EXPECT_EQ(f.CommentLbl.Caption, "レース終了後の騎手･厩舎コメント");
  EXPECT_EQ(Lines(f.CommentMemo), (std::vector<std::string>{"", "(コメントなし)"}));
  EXPECT_EQ(Lines(f.CommentMemo2), (std::vector<std::string>{"", "(データ未登録)"}));
  SeiSelUma = 99;  // an empty row
  ShowSeisekiComments();
  EXPECT_TRUE(Lines(f.CommentMemo).empty());
}

TEST_F(SeisekiCommentPaneTest, WithoutACommentFileOrOutsideTheCentralCoursesNothingIsRegistered) {
  ASSERT_TRUE(sys::ForceDirectories(KolDataDir + "/2024/LB"));
  ASSERT_TRUE(sys::WriteWholeFile(DayFile(), Day()));
  // The day file is present for both codes, so the placeholders here follow from the venue code
  // and not from missing data.
  for (const char* jyo : {"30", "A4"}) {
    SCOPED_TRACE(jyo);
    SeiJyoCD = jyo;
    DiscardSeisekiComments();
    ShowSeisekiComments();
    EXPECT_EQ(Lines(SeisekiForm->CommentMemo), (std::vector<std::string>{"", "(データ未登録)"}));
    EXPECT_EQ(Lines(SeisekiForm->CommentMemo2), (std::vector<std::string>{"", "(データ未登録)"}));
  }
}

TEST_F(SeisekiCommentPaneTest, OnlyTheCommentMemberOfTheArchiveIsUnpackedAndNoUnsafeNameIsWritten) {
  struct Case {
    const char* title;
    std::vector<std::pair<std::string, std::string>> members;
    bool refused;
  };
  const std::string day = Day();
  // Three of the four refused archives carry a valid comment member ahead of the bad one, so a
  // refusal must also leave nothing of the good member behind.
  const std::vector<Case> cases = {
      {"comment member first of three", {{"kol_com1.kd3", day}, {"kol_den2.kd3", "card"}, {"readme.txt", "r"}}, false},
      {"comment member in capitals", {{"KOL_COM1.KD3", day}, {"kol_uma.kd3", "u"}}, false},
      {"a member in a folder of the same name", {{"kol_com1.kd3", day}, {"sub\\kol_com1.kd3", "other"}}, false},
      {"a member leaving the folder", {{"kol_com1.kd3", day}, {"..\\evil.txt", "evil"}}, true},
      {"a member with a drive", {{"kol_com1.kd3", day}, {"C:\\evil.txt", "evil"}}, true},
      {"a member from the root", {{"kol_com1.kd3", day}, {"\\evil.txt", "evil"}}, true},
      {"the comment member named with a folder", {{"..\\kol_com1.kd3", day}}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    const std::string folder = KolCommentDir + "/2024";
    ASSERT_TRUE(sys::ForceDirectories(folder));
    std::string archive;
    for (const auto& [name, bytes] : c.members) archive += StoredMember(name, bytes);
    // A zero byte where the next member's header size would stand marks the end of an LHA archive.
    ASSERT_TRUE(sys::WriteWholeFile(folder + "/kd3_lb240526.lzh", archive + std::string(1, '\0')));
    DiscardSeisekiComments();
    SeiSelUma = 0;
    std::vector<std::string> told;
    {
      ut::ModalScript script;
      if (c.refused) {
        script.Then("TPrintForm", [&](ui::TForm& form) {
          told = ShownLines();
          ut::Click(*form.Find<ui::TButton>("TojiruBtn"));
        });
      }
      ShowSeisekiComments();
      // For a refused archive this proves that the box came up, since its scripted answer was
      // used.
      EXPECT_EQ(script.Pending(), 0u);
    }
    EXPECT_TRUE(sys::ListFiles(tavrin::TempDir).empty());
    EXPECT_TRUE(sys::ListDirs(tavrin::TempDir).empty());
    EXPECT_FALSE(sys::FileExists(dir_.Path() + "/evil.txt"));
    EXPECT_FALSE(sys::FileExists(ExeDir + "/evil.txt"));
    if (c.refused) {
      ASSERT_FALSE(told.empty());
      EXPECT_EQ(told[0], "ファイル「kd3_lb240526.lzh」は、");
      EXPECT_TRUE(sys::ListFiles(KolDataDir + "/2024/LB").empty());
      EXPECT_EQ(Lines(SeisekiForm->CommentMemo), (std::vector<std::string>{"", "(データ未登録)"}));
    } else {
      EXPECT_EQ(sys::ReadWholeFile(DayFile()).value_or(""), day);
      EXPECT_EQ(sys::ListFiles(KolDataDir + "/2024/LB"), std::vector<std::string>{"LB320240526.dat"});
      EXPECT_EQ(Lines(SeisekiForm->CommentMemo), std::vector<std::string>{"スタートで出遅れ"});
    }
    // A day file left here would let the next case show comments without unpacking its own
    // archive. Refused cases have none to delete, so the result is not checked.
    sys::DeleteFile(DayFile());
    sys::DeleteFile(folder + "/kd3_lb240526.lzh");
  }
}

}  // namespace
}  // namespace tavrin
