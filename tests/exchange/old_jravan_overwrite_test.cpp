/*
 * Checks when an existing archive may be overwritten and how an answer for all carries over to
 * later archives. AskOldJravanOverwrite may open the selection window;
 * OldJravanOverwriteWithoutAsking and TakeOldJravanOverwriteAnswer make the decision without one.
 * All of them share the flags OldJravanOverwriteAll and OldJravanSkipAll.
 */
#include "exchange/old_jravan_overwrite.h"

#include <gtest/gtest.h>

#include <string>

#include "core/message_windows.h"
#include "sys/whole_file.h"
#include "tests/core/core_fixture.h"
#include "ui/testing.h"

namespace tavrin {
namespace {

namespace ut = ui::testing;

class OldJravanOverwriteTest : public CoreTest {
 protected:
  void TearDown() override {
    OldJravanOverwriteAll = false;
    OldJravanSkipAll = false;
    CoreTest::TearDown();
  }
};

TEST_F(OldJravanOverwriteTest, AsksOnlyForAnArchiveThatExistsUntilAnAnswerForAll) {
  const std::string path = dir_.Path("du261213.lzh");
  std::int32_t answer = -1;
  // No file: written without a question.
  EXPECT_TRUE(AskOldJravanOverwrite(path, answer));
  EXPECT_EQ(answer, 2);

  ASSERT_TRUE(sys::WriteWholeFile(path, "x"));
  ut::ModalScript script;
  // The press is queued before the call, because the window is modal and the call returns only
  // after an answer.
  script.Press("TSelectForm", "S1Btn");
  EXPECT_FALSE(AskOldJravanOverwrite(path, answer));
  EXPECT_EQ(answer, 1);
  EXPECT_EQ(MsgLine1, "du261213.lzh は、すでに存在しています。");
  EXPECT_EQ(MsgLine2, "上書きしますか？");
  EXPECT_EQ(SelCaption3, "全ていいえ");
  script.Press("TSelectForm", "S2Btn");
  EXPECT_TRUE(AskOldJravanOverwrite(path, answer));
  EXPECT_EQ(answer, 2);
  // "全ていいえ": this and every later archive of the run stays, unasked.
  script.Press("TSelectForm", "S3Btn");
  EXPECT_FALSE(AskOldJravanOverwrite(path, answer));
  EXPECT_EQ(answer, 3);
  EXPECT_FALSE(AskOldJravanOverwrite(path, answer));
  // The answer reads 2 although the archive is to be kept: no question was asked. Callers have to
  // go by the return value.
  EXPECT_EQ(answer, 2);
  // Every queued press was used, one for each question.
  EXPECT_EQ(script.Pending(), 0u);
}

TEST(OldJravanOverwriteDecision, AnswersForTheWholeRun) {
  // This test has no fixture to reset the flags, so it clears them itself here and at its end.
  OldJravanOverwriteAll = OldJravanSkipAll = false;
  EXPECT_EQ(OldJravanOverwriteWithoutAsking(false), OldJravanOverwriteStep::kWrite);
  EXPECT_EQ(OldJravanOverwriteWithoutAsking(true), OldJravanOverwriteStep::kAsk);
  EXPECT_FALSE(TakeOldJravanOverwriteAnswer(0));  // closed without a choice
  EXPECT_TRUE(TakeOldJravanOverwriteAnswer(4));
  EXPECT_TRUE(OldJravanOverwriteAll);
  EXPECT_EQ(OldJravanOverwriteWithoutAsking(true), OldJravanOverwriteStep::kWrite);
  OldJravanOverwriteAll = false;
}

}  // namespace
}  // namespace tavrin
