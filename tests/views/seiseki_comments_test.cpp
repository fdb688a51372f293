// The race-result window's post-race comments: the records of the shown
// runners picked from the day file, the comments cut and wrapped, and the
// pane of a runner.
#include "views/seiseki_comments.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/views/comment_records.h"

namespace tavrin {
namespace {

using test::KolName;
using test::kRec;
using test::Record;
using test::Repeat;
using test::StoreName;

// The two name fields are padded differently, so each pair of half-width blanks becomes one
// full-width blank: 8 bytes of name and 10 blanks end in five full-width ones. A blank left over
// from an odd run stays half-width, as the last of the three after イ does.
TEST(SeisekiComments, KolNamesReadAsTheStoredNames) {
  EXPECT_EQ(KolCommentName(KolName("ディープ")), "ディープ　　　　　");
  EXPECT_EQ(KolCommentName(KolName("ディープ")), StoreName("ディープ").substr(0, 18));
  EXPECT_EQ(KolCommentName("ア  イ   "), "ア　イ　 ");
}

TEST(SeisekiComments, RecordsArePickedInTheRunnersOrderFirstMatchOnly) {
  const std::string file = Record(KolName("ウララ"), "01", "first", "") + Record(KolName("アオイ"), "02", "a", "") +
                           Record(KolName("ウララ"), "03", "second", "");
  // ナイ has no record and is skipped without leaving a gap, and the second ウララ record is ignored,
  // so three names give two records.
  const std::string picked =
      PickCommentRecords(file, kRec, {StoreName("ウララ").substr(0, 18), StoreName("ナイ").substr(0, 18),
                                      StoreName("アオイ").substr(0, 18)});
  ASSERT_EQ(picked.size(), 2u * kRec);
  // Record puts the jockey comment at offset 91, so this text tells which of the two ウララ records
  // was taken.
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
  // The full stop would open the second line. The first line gives up its last character to stand
  // before it and ends at 60 bytes instead of 62.
  stop.replace(62, 2, "。");
  const std::vector<Case> cases = {
      {"blank first", " 好位から", {}},
      {"cut before two blanks", "好位から伸びた  次は", {14}},
      {"130 bytes, 63rd and 64th a full stop", stop, {60, 62, 8}},
      {"odd byte before the double-byte text", "A" + ka, {61, 62, 8}},
      {"full 960 bytes", Repeat("か", 480), {62, 62, 62, 62, 62, 62, 62, 62, 62, 62, 62, 62, 62, 62, 62, 30}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    // Fills the field with blanks to its fixed 960 bytes; the min keeps the unsigned subtraction
    // from wrapping if a case is longer.
    std::string field = c.field + std::string(960 - std::min<size_t>(960, c.field.size()), ' ');
    const std::vector<std::string> lines = CommentMemoLines(field.substr(0, 960));
    // A blank in the first byte means no comment, even with text after it.
    if (c.lengths.empty()) {
      EXPECT_EQ(lines, (std::vector<std::string>{"", "(コメントなし)"}));
      continue;
    }
    std::vector<size_t> lengths;
    std::string joined;
    for (const std::string& line : lines) {
      lengths.push_back(line.size());
      joined += line;
    }
    EXPECT_EQ(lengths, c.lengths);
    // Wrapping must neither lose nor add a byte up to the first two blanks in a row. Without such
    // a pair find gives npos and the whole field is compared.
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
  // A record whose comment is blank and a missing record read differently. For a runner without a
  // record the left pane still shows the first text and only the right one the second; with no
  // records at all both show the second.
  const std::vector<std::string> none = {"", "(コメントなし)"}, noData = {"", "(データ未登録)"};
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
    // The paper comment is a single blank, so the right pane has no comment wherever the runner is
    // found.
    const std::string buf = Record(KolName("アオイ"), c.ninki, "良い脚", " ");
    // The buffer holds アオイ's record in every case; a count of 0 alone must keep it from being
    // read.
    const SeisekiCommentView view = FormatSeisekiComments(buf, c.count, kRec, StoreName(c.name).substr(0, 18));
    EXPECT_EQ(view.heading, c.heading);
    EXPECT_EQ(view.left, c.left);
    EXPECT_EQ(view.right, c.right);
  }
}

}  // namespace
}  // namespace tavrin
