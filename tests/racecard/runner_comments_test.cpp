// Comments after each runner's previous race: the day's KOL comment file,
// else the post-race comment file of each runner's last race, and the
// wrapping of a comment into memo lines.
#include "racecard/runner_comments.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/folders.h"
#include "racecard/comment_wrap.h"
#include "racecard/odds_state.h"
#include "racecard/race_card_state.h"
#include "racecard/race_day_state.h"
#include "store/kol_layouts.h"
#include "tests/core/engine_reset.h"
#include "tests/racecard/kol_records.h"
#include "tests/sys/fixtures.h"

namespace tavrin {
namespace {

using Lines = std::vector<std::string>;

// kNoData is shown for a runner without a record, kNoComment for a record whose comment is blank.
// Both begin with an empty line.
const Lines kNoData{"", "(データ未登録)"};
const Lines kNoComment{"", "(コメントなし)"};

// One runner's comment record.
struct CommentRec {
  std::string name;  // as the KOL file writes it
  std::string raceName = "皐月賞";
  // Two characters: "03" is shown as ３人気 and "12" as 12人気, while blanks leave the popularity out
  // of the label.
  std::string ninki{};
  std::string kishu = "いい動きでした。";
  std::string book = "次も期待。";
};

// Records follow each other without a separator, so the length must suit the file written: kLength
// for MB3 and LB3, kOldLength for LB.
std::string Record(const CommentRec& c, int length = KOL::Comment::kLength) {
  return test::KolRecord(length)
      .Put(KOL::Comment::Bamei, c.name)
      .Put(KOL::Comment::RaceName, c.raceName)
      .Put(KOL::Comment::Ninki, c.ninki)
      .Put(KOL::Comment::KishuComment, c.kishu)
      .Put(KOL::Comment::BookComment, c.book)
      .Build();
}

// Tokyo 11R of 2024-05-26 with three runners and an empty KOL folder.
class RunnerCommentsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetEngineState();
    KolDataDir = dir_.Path("KolData");
    CardKind = kCardRegular;
    CardHiduke = "20240526";
    RaceHiduke = "20240526";
    RunnerCount = 3;
    // Full-width names padded with "　"; the KOL files pad with blanks and
    // write a "　" inside a name as two blanks.
    UmaNameArr[1] = "テストホース　　　　　　　　　　　　";
    UmaNameArr[2] = "ミスター　ルービー　　　　　　　　　";
    UmaNameArr[3] = "ノンビリ　　　　　　　　　　　　　　";
  }
  void TearDown() override { ResetEngineState(); }

  // Indexed from 0, while the runner arrays start at 1, so runner 2 is kKolNames[1].
  static constexpr const char* kKolNames[] = {"テストホース", "ミスター  ルービー", "ノンビリ"};

  static CommentView Shown(std::uint8_t runner) {
    // ShownComments takes no argument; the runner it shows is the one selected here.
    OddsSelUma = runner;
    return ShownComments();
  }

  sys::test::TempDir dir_;
};

TEST_F(RunnerCommentsTest, TheDaysCommentFileInHorseNumberOrderMatchesEveryRunner) {
  // This horse is not in the race. Its records, before runner 1 and between runners 2 and 3, must
  // be passed over without ending the search.
  CommentRec other{"ヨソノウマ"};
  CommentRec first{kKolNames[0]};
  first.ninki = "03";
  first.raceName = "青葉賞            ";
  CommentRec second{kKolNames[1]};
  second.ninki = "12";
  second.kishu = "";
  CommentRec third{kKolNames[2]};
  third.ninki = "  ";
  third.kishu = "道中は折り合いを欠いた。  直線ではよく伸びた";
  ASSERT_TRUE(test::WriteKolDayFile("MB", "MB3", "20240526",
                                    Record(other) + Record(first) + Record(second) + Record(other) + Record(third)));
  LoadComments();
  EXPECT_TRUE(CommentLoaded);
  EXPECT_EQ(CommentRecLen, 3010);
  // Counts the runners matched, not the five records in the file.
  EXPECT_EQ(CommentCount, 3);

  const CommentView one = Shown(1);
  // The blanks padding the race name are cut, and only this first label carries the popularity.
  EXPECT_EQ(one.label, "前走（青葉賞・３人気）終了後の騎手･厩舎コメント");
  EXPECT_EQ(one.label2, "前走（青葉賞）終了後の競馬ブック紙コメント");
  EXPECT_EQ(one.lines, Lines{"いい動きでした。"});
  EXPECT_EQ(one.lines2, Lines{"次も期待。"});
  const CommentView two = Shown(2);
  EXPECT_EQ(two.label, "前走（皐月賞・12人気）終了後の騎手･厩舎コメント");
  EXPECT_EQ(two.lines, kNoComment);
  EXPECT_EQ(two.lines2, Lines{"次も期待。"});
  // The comment ends at its first two blanks; no popularity without one.
  const CommentView three = Shown(3);
  EXPECT_EQ(three.label, "前走（皐月賞）終了後の騎手･厩舎コメント");
  EXPECT_EQ(three.lines, Lines{"道中は折り合いを欠いた。"});

  // Runner 4 lies past RunnerCount: its labels name no race and its lines are empty, without even
  // the kNoData text.
  const CommentView none = Shown(4);
  EXPECT_EQ(none.label, "前走終了後の騎手･厩舎コメント");
  EXPECT_EQ(none.label2, "前走終了後の競馬ブック紙コメント");
  EXPECT_TRUE(none.lines.empty());
  EXPECT_TRUE(none.lines2.empty());
}

TEST_F(RunnerCommentsTest, WithoutTheDaysFileEachRunnerTakesThePostRaceFileOfItsLastRace) {
  // Runner 1 ran on a day of the older files with shorter records, runner 2
  // on one of the current files; runner 3 has no last race.
  GosouKeibajou[1][1] = "京都";
  // The first index is the runner; the second is the past race, 1 being the last one.
  GosouHiduke[1][1] = "20240505";
  GosouKeibajou[2][1] = "東京";
  GosouHiduke[2][1] = "20240512";
  CommentRec first{kKolNames[0]};
  first.raceName = "ＮＨＫマイルＣ";
  CommentRec second{kKolNames[1]};
  second.book = "叩いて良くなる。";
  CommentRec stranger{kKolNames[2]};
  // The stranger in front makes runner 1 the second record, so it is found only if the scan steps
  // by the old, shorter length.
  ASSERT_TRUE(test::WriteKolDayFile("LB", "LB", "20240505",
                                    Record(stranger, KOL::Comment::kOldLength) +
                                        Record(first, KOL::Comment::kOldLength)));
  ASSERT_TRUE(test::WriteKolDayFile("LB", "LB3", "20240512", Record(stranger) + Record(second)));
  LoadComments();

  EXPECT_TRUE(CommentLoaded);
  // Runner 3 is not counted: the stranger's records bear its name, but without a last race no file
  // is searched for it.
  EXPECT_EQ(CommentCount, 2);
  const CommentView one = Shown(1);
  EXPECT_EQ(one.label2, "前走（ＮＨＫマイルＣ）終了後の競馬ブック紙コメント");
  EXPECT_EQ(one.lines, Lines{"いい動きでした。"});
  const CommentView two = Shown(2);
  EXPECT_EQ(two.label2, "前走（皐月賞）終了後の競馬ブック紙コメント");
  EXPECT_EQ(two.lines2, Lines{"叩いて良くなる。"});
  const CommentView three = Shown(3);
  EXPECT_EQ(three.lines, kNoData);
  EXPECT_EQ(three.lines2, kNoData);
}

TEST_F(RunnerCommentsTest, WhereTheCommentsComeFrom) {
  // Both files hold a record of runner 1 with different texts, so the line shown tells which was
  // read. For a card of 20240526 the day file is that of the 26th, or with CardZenjitsu 1 that of
  // the 25th.
  struct Case {
    const char* name;
    std::uint8_t cardKind, zenjitsu;
    const char* dayFileDate;  // the MB3 file written
    bool dayFileUsed;
  } cases[] = {
      {"the day's file", 1, 0, "20240526", true},
      {"published the day before: that day's file", 1, 1, "20240525", true},
      {"not published the day before: not the day before's file", 1, 0, "20240525", false},
      {"special registration: no day file", 3, 0, "20240526", false},
  };
  GosouKeibajou[1][1] = "東京";
  GosouHiduke[1][1] = "20240512";
  CommentRec fromDay{kKolNames[0]};
  fromDay.kishu = "当日ファイル";
  CommentRec fromLast{kKolNames[0]};
  fromLast.kishu = "前走ファイル";
  int folder = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new folder for each case, or the day file written for an earlier case could be found
    // again.
    KolDataDir = dir_.Path("KolData" + std::to_string(++folder));
    CardKind = c.cardKind;
    CardZenjitsu = c.zenjitsu;
    // The load of the previous case left this true; each case has to start as not loaded.
    CommentLoaded = false;
    ASSERT_TRUE(test::WriteKolDayFile("MB", "MB3", c.dayFileDate, Record(fromDay)));
    ASSERT_TRUE(test::WriteKolDayFile("LB", "LB3", "20240512", Record(fromLast)));
    LoadComments();
    EXPECT_EQ(Shown(1).lines, Lines{c.dayFileUsed ? "当日ファイル" : "前走ファイル"});
  }
}

TEST_F(RunnerCommentsTest, RecordsAreMatchedInTheRunnersOrder) {
  // Runner 2's record comes before runner 1's: after runner 1 is matched the
  // scan goes on from there, so runner 2 is missed and the scan restarts
  // for runner 3.
  ASSERT_TRUE(test::WriteKolDayFile("MB", "MB3", "20240526",
                                    Record({kKolNames[1]}) + Record({kKolNames[0]}) + Record({kKolNames[2]})));
  LoadComments();
  // Positions count from 1: runner 1's record is the second, so it starts at 3010 + 1 = 3011, and
  // runner 3's, the third, at 6021. The -1 marks a runner without a match, which is then shown as
  // kNoData.
  EXPECT_EQ(CommentPosArr[1], 3010 + 1);
  EXPECT_EQ(CommentPosArr[2], -1);
  EXPECT_EQ(CommentPosArr[3], 2 * 3010 + 1);
  EXPECT_EQ(Shown(2).lines, kNoData);
}

TEST(CommentWrap, LinesOf76BytesNeverSplitACharacterNorBeginWithPunctuation) {
  // Repeats a double-byte character, so zen(38) fills a line of 76 bytes exactly.
  const auto zen = [](int count, const std::string& c = "あ") {
    std::string text;
    for (int i = 0; i < count; ++i) text += c;
    return text;
  };
  // In "a" + zen(40) byte 76 is the first half of a character, so the line ends at 75 bytes, "a" +
  // zen(37), and three characters follow. In zen(38) + "。い" a cut at 76 would put 。 at the start
  // of a line, so the cut goes back one character to 74 and the last あ moves down with it. Both
  // rules can apply: "a" + zen(37) + "、い" is cut at 75 for the odd offset, then at 73 for the 、.
  struct Case {
    const char* name;
    std::string text;
    Lines lines;
  } cases[] = {
      {"ASCII of one line", std::string(76, 'a'), {std::string(76, 'a')}},
      {"ASCII of two lines", std::string(77, 'a'), {std::string(76, 'a'), "a"}},
      {"all double-byte", zen(80), {zen(38), zen(38), zen(4)}},
      {"an odd offset cuts one byte earlier", "a" + zen(40), {"a" + zen(37), zen(3)}},
      {"。 at bytes 77-78 moves the cut to 74", zen(38) + "。" + "い", {zen(37), "あ。い"}},
      {"、 too", zen(38) + "、い", {zen(37), "あ、い"}},
      {"？ too", zen(38) + "？", {zen(37), "あ？"}},
      {"… too", zen(38) + "…", {zen(37), "あ…"}},
      {"punctuation ending a 76-byte text stays", zen(37) + "。", {zen(37) + "。"}},
      {"punctuation after an odd cut", "a" + zen(37) + "、い", {"a" + zen(36), "あ、い"}},
      {"a blank cut is no punctuation", zen(38) + " x", {zen(38), " x"}},
      {"empty", "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(WrapComment(c.text), c.lines);
  }
}

}  // namespace
}  // namespace tavrin
