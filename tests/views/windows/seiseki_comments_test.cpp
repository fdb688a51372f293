// The race-result window's post-race comments: the comment archive of the
// day unpacked member by member, the records of the shown runners, and the
// comment pane of the selected runner.
#include "views/windows/seiseki_comments.h"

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
#include "views/windows/seiseki_form.h"
#include "views/seiseki_state.h"

namespace tavrin {
namespace {

// Tests the comment code in two layers. The plain functions come first, fed with records built in
// memory: name conversion, picking records for the runners, wrapping a comment field into lines,
// and formatting heading and memos. The fixture below then runs ShowSeisekiComments on the real
// form, with a day file or an archive as its source, and checks the labels, memos and files.
// Record, KolName and StoreName supply both layers, so their offsets and widths have to match the
// layout the program reads. The fixture's tests share global state and reset it through
// DiscardSeisekiComments and SeiSelUma.
constexpr int kRec = 3010;

// A comment record of a current-generation file.
std::string Record(const std::string& name, const std::string& ninki, const std::string& jockey,
                   const std::string& paper) {
  // Each replace keeps the length at 3010 as long as the text fits its place. The popularity must
  // be exactly 2 bytes, or the fields after it shift. The jockey comment has the 960 bytes from 91
  // up to 1051, where the paper comment begins.
  std::string r(kRec, ' ');
  r.replace(27, name.size(), name);
  r.replace(76, 2, ninki);
  r.replace(91, jockey.size(), jockey);
  r.replace(1051, paper.size(), paper);
  return r;
}

std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// An 18-byte KOL name field: the name, then half-width blanks.
std::string KolName(const std::string& name) { return name + std::string(18 - name.size(), ' '); }

// A 36-byte stored name: the name, then full-width blanks.
std::string StoreName(const std::string& name) {
  // Each turn of the loop adds two bytes, so the name needs an even length of at most 36 to end at
  // exactly 36: ディープ has 8 bytes and gets 14 blanks.
  std::string s = name;
  while (s.size() < 36) s += "　";
  return s;
}

// A KOL name matches a stored one once its pairs of half-width blanks become full-width blanks.
// ディープ fills 8 of 18 bytes, and the 10 blanks after it turn into 5 wide ones, which equals the
// first 18 bytes of the 36-byte stored name.
TEST(SeisekiComments, KolNamesReadAsTheStoredNames) {
  EXPECT_EQ(KolCommentName(KolName("ディープ")), "ディープ　　　　　");
  EXPECT_EQ(KolCommentName(KolName("ディープ")), StoreName("ディープ").substr(0, 18));
  // Three blanks at the end give one wide blank and leave the odd one half-width, so the byte
  // length stays the same.
  EXPECT_EQ(KolCommentName("ア  イ   "), "ア　イ　 ");
}

// The result follows the order of the names asked for, not the order in the file. ナイ has no record
// and leaves no gap, so アオイ's record comes directly after ウララ's, at offset 3010.
TEST(SeisekiComments, RecordsArePickedInTheRunnersOrderFirstMatchOnly) {
  const std::string file = Record(KolName("ウララ"), "01", "first", "") + Record(KolName("アオイ"), "02", "a", "") +
                           Record(KolName("ウララ"), "03", "second", "");
  const std::string picked =
      PickCommentRecords(file, kRec, {StoreName("ウララ").substr(0, 18), StoreName("ナイ").substr(0, 18),
                                      StoreName("アオイ").substr(0, 18)});
  ASSERT_EQ(picked.size(), 2u * kRec);
  EXPECT_EQ(picked.substr(91, 5), "first");
  EXPECT_EQ(picked.substr(kRec + 91, 1), "a");
  // A short last record is no record.
  EXPECT_TRUE(PickCommentRecords(file.substr(0, kRec - 1), kRec, {StoreName("ウララ").substr(0, 18)}).empty());
}

TEST(SeisekiComments, CommentsAreCutAtTheirBlanksAndWrappedIn62BytesWithoutSplittingACharacter) {
  struct Case {
    const char* title;
    std::string field;
    std::vector<size_t> lengths;  // of the lines; empty for "(コメントなし)"
  };
  const std::string ka = Repeat("か", 65);  // 130 bytes
  std::string stop = ka;
  // Replaces the 32nd character, at bytes 62 and 63. A first line of 62 bytes would leave the full
  // stop at the head of the second, so the break moves back one character: 60, 62 and 8 bytes.
  stop.replace(62, 2, "。");
  // In the odd-byte case a 62-byte line would end in the middle of a character, so the first line
  // stops at 61. The full field gives 15 lines of 62 bytes, 930 in all, and a last one of 30.
  const std::vector<Case> cases = {
      {"blank first", " 好位から", {}},
      {"cut before two blanks", "好位から伸びた  次は", {14}},
      {"130 bytes, 63rd and 64th a full stop", stop, {60, 62, 8}},
      {"odd byte before the double-byte text", "A" + ka, {61, 62, 8}},
      {"full 960 bytes", Repeat("か", 480), {62, 62, 62, 62, 62, 62, 62, 62, 62, 62, 62, 62, 62, 62, 62, 30}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    // The min keeps the unsigned subtraction from wrapping if a case were longer than the field.
    std::string field = c.field + std::string(960 - std::min<size_t>(960, c.field.size()), ' ');
    const std::vector<std::string> lines = CommentMemoLines(field.substr(0, 960));
    if (c.lengths.empty()) {
      EXPECT_EQ(lines, (std::vector<std::string>{"", "(コメントなし)"}));
      // The placeholder lines are not cut from the field, so the length and join checks do not
      // apply to them.
      continue;
    }
    std::vector<size_t> lengths;
    std::string joined;
    for (const std::string& line : lines) {
      lengths.push_back(line.size());
      joined += line;
    }
    EXPECT_EQ(lengths, c.lengths);
    // Joining the lines must give back the text up to the first double blank, so wrapping may
    // neither drop nor add a byte. Without a double blank, find returns npos and the whole field
    // is compared.
    EXPECT_EQ(joined, c.field.substr(0, c.field.find("  ")));
  }
}

TEST(SeisekiComments, ThePaneOfARunnerHeadingAndBothComments) {
  struct Case {
    const char* title;
    std::string ninki;
    std::string name;  // looked up
    int count;
    std::string heading;
    std::vector<std::string> left, right;
  };
  const std::string plain = "レース終了後の騎手･厩舎コメント";
  const std::vector<std::string> none = {"", "(コメントなし)"}, noData = {"", "(データ未登録)"};
  // A one-digit popularity is shown full-width and a two-digit one half-width, so the number takes
  // two bytes either way. The last case passes a count of 0 with a matching record in the buffer:
  // the count decides, and both memos report missing data.
  const std::vector<Case> cases = {
      {"third favourite", "03", "アオイ", 1, "レース（３番人気）終了後の騎手･厩舎コメント", {"良い脚"}, none},
      {"twelfth favourite", "12", "アオイ", 1, "レース（12番人気）終了後の騎手･厩舎コメント", {"良い脚"}, none},
      {"no popularity", "00", "アオイ", 1, plain, {"良い脚"}, none},
      {"blank popularity", "  ", "アオイ", 1, plain, {"良い脚"}, none},
      {"runner without record", "03", "イブキ", 1, plain, none, noData},
      {"no records", "03", "アオイ", 0, plain, noData, noData},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    // The paper comment is a single blank, so the right memo reads as no comment whenever the
    // record is found.
    const std::string buf = Record(KolName("アオイ"), c.ninki, "良い脚", " ");
    const SeisekiCommentView view = FormatSeisekiComments(buf, c.count, kRec, StoreName(c.name).substr(0, 18));
    EXPECT_EQ(view.heading, c.heading);
    EXPECT_EQ(view.left, c.left);
    EXPECT_EQ(view.right, c.right);
  }
}

// --- The comment pane in the window, and the day's archive. ---

void Put16(std::string& out, unsigned v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>((v >> 8) & 0xFF);
}

// One stored (-lh0-) member of a level-0 archive, named as given.
std::string StoredMember(const std::string& name, const std::string& data) {
  std::string header = "-lh0-";
  for (int twice = 0; twice < 2; ++twice) Put16(header, data.size()), Put16(header, 0);
  // The time comes before the date, low byte first. In the date, the low five bits hold day 1, the
  // next four month 1, and the rest the years since 1980.
  Put16(header, 0), Put16(header, 0x0021);  // 1980-01-01
  header += '\x20';
  header += '\0';
  header += static_cast<char>(name.size());
  header += name;
  Put16(header, sys::Crc16(0, data.data(), data.size()));
  // The checksum covers the header from the method name to the CRC, without the two bytes put in
  // front of it, and keeps its low 8 bits.
  unsigned sum = 0;
  for (char ch : header) sum += static_cast<unsigned char>(ch);
  return std::string(1, static_cast<char>(header.size())) + static_cast<char>(sum & 0xFF) + header + data;
}

// Arrays are filled from index 1, as runner numbers and grid rows start there. The discard at the
// end of SetUp keeps records read by an earlier test out of the next one.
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
    SeiSelUma = 0;
    DiscardSeisekiComments();
  }

  std::string DayFile() const { return KolDataDir + "/2024/LB/LB320240526.dat"; }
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
  // Two of the three runners have a record in the day file, and runners without one are not
  // counted.
  EXPECT_EQ(SeisekiCommentCount, 2);

  // The records stay read: another runner needs no file.
  ASSERT_TRUE(sys::DeleteFile(DayFile()));
  SeiSelUma = 1;
  ShowSeisekiComments();
  EXPECT_EQ(Lines(f.CommentMemo), (std::vector<std::string>{"", "(コメントなし)"}));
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
  for (const char* jyo : {"30", "A4"}) {
    SCOPED_TRACE(jyo);
    SeiJyoCD = jyo;
    // Without the discard the second venue could be answered from the state the first one left.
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
    ASSERT_TRUE(sys::WriteWholeFile(folder + "/kd3_lb240526.lzh", archive + std::string(1, '\0')));
    DiscardSeisekiComments();
    // Back to no selection, so that each case picks the winner anew and the memo checked below is
    // イブキ's.
    SeiSelUma = 0;
    // Declared outside the block because the callback fills it and the checks read it after the
    // script is gone.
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
      EXPECT_EQ(script.Pending(), 0u);
    }
    // Holds for accepted and refused archives alike: unpacking must clear its temporary files and
    // folders in either case.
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
      // The stored file must equal the member byte for byte. In the sub-folder case this also
      // shows that the second member of the same name did not replace the first.
      EXPECT_EQ(sys::ReadWholeFile(DayFile()).value_or(""), day);
      EXPECT_EQ(sys::ListFiles(KolDataDir + "/2024/LB"), std::vector<std::string>{"LB320240526.dat"});
      EXPECT_EQ(Lines(SeisekiForm->CommentMemo), std::vector<std::string>{"スタートで出遅れ"});
    }
    sys::DeleteFile(DayFile());
    sys::DeleteFile(folder + "/kd3_lb240526.lzh");
  }
}

}  // namespace
}  // namespace tavrin
