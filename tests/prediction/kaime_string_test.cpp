// Tickets as KaimeStrings: the display text, points and "各" prefix of every
// bet type and buying method, the formation count and its line breaks, the
// builders and the refusal of unreadable tickets.
#include "prediction/kaime_string.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "prediction/kaime_parse.h"
#include "racecard/race_card_state.h"
#include "tests/core/engine_reset.h"

namespace tavrin {
namespace {

class KaimeStringTest : public ::testing::Test {
 protected:
  // Win and place texts look up the horse's name in a global array. The reset clears what other
  // tests left there before two known names are set.
  void SetUp() override {
    ResetEngineState();
    // Padded with full-width blanks, which must not show up in the text; the name of horse 12 has
    // none to remove.
    UmaNameArr[7] = "サクラホース　　　";
    UmaNameArr[12] = "ジュウニ";
  }
};

// Both ends are included, so Span(1, 9) gives nine numbers. If from is larger than to, the result
// is empty.
std::vector<std::int32_t> Span(std::int32_t from, std::int32_t to) {
  std::vector<std::int32_t> numbers;
  for (std::int32_t n = from; n <= to; ++n) numbers.push_back(n);
  return numbers;
}

// One table drives three functions over the same ticket, so the text, the points and the prefix of
// a buying method are kept in step.
TEST_F(KaimeStringTest, TextPointsAndPrefixOfEveryBetAndMethod) {
  struct Case {
    const char* kaime;
    const char* text;  // mode 0
    // Points for one unit: the number of combinations bought.
    std::int64_t points;
    const char* kaku;
  };
  // A trifecta multi of one axis and three partners has six ordered partner pairs and three places
  // for the axis, 18 points; with two axes and two partners it is six orders for each partner, 12.
  // Numbers below 10 are shown full-width, larger ones half-width. The formation with 'x3' keeps
  // its prefix though it has no points, so the prefix does not depend on the numbers being
  // readable.
  const Case cases[] = {
      {"単勝　07", "単勝:７サクラホース", 1, ""},
      {"複勝　12", "複勝:12ジュウニ", 1, ""},
      {"枠連　普0308", "枠連:３－８", 1, ""},
      {"馬連　普0307", "馬連:３－７", 1, ""},
      {"ワイド普0110", "ワイド:１－10", 1, ""},
      {"馬単　普0503", "馬単:５－３", 1, ""},
      {"３連複普010203", "３連複:１-２-３", 1, ""},
      {"３連単普050102", "３連単:５-１-２", 1, ""},
      {"枠連　流0103020406", "枠連:１流し２,４,６へ", 3, "各"},
      {"馬連　流10020112", "馬連:10流し１,12へ", 2, "各"},
      {"ワイド流030109", "ワイド:３流し９へ", 1, "各"},
      {"馬単　流１0503010206", "馬単:５[１着流し]１,２,６へ", 3, "各"},
      {"馬単　流２0503010206", "馬単:５[２着流し]１,２,６へ", 3, "各"},
      {"馬単　マ１0503010206", "馬単:５[ﾏﾙﾁ流し]１,２,６へ[６点]", 6, "各"},
      {"３連複流010203040506", "３連複:１,２流し４,５,６へ", 3, "各"},
      {"３連単流0506020102", "３連単:５,６[１･２着流し]１,２へ", 2, "各"},
      {"３連複F10603020709", "３連複:６流し２,７,９へ[３点]", 3, "各"},
      {"３連単T10603020709", "３連単:６[１着流し]２,７,９へ[６点]", 6, "各"},
      {"３連単T206020102", "３連単:６[２着流し]１,２へ[２点]", 2, "各"},
      {"３連単M10603020709", "３連単:６[ﾏﾙﾁ流し]２,７,９へ[18点]", 18, "各"},
      {"３連単M20102020304", "３連単:１,２[ﾏﾙﾁ流し]３,４へ[12点]", 12, "各"},
      {"枠連　ボ0401020304", "枠連:ボックス１,２,３,４[６点]", 6, "各"},
      {"馬連　ボ050102030405", "馬連:ボックス１,２,３,４,５[５頭10点]", 10, "各"},
      {"馬連　ボ1001020304050607080910", "馬連:ボックス１,２,３,４,５,６,７,８,９,10[10頭45点]", 45, "各"},
      {"ワイドボ03010203", "ワイド:ボックス１,２,３[３頭３点]", 3, "各"},
      {"馬単　ボ03010203", "馬単:ボックス１,２,３[３頭６点(表＆裏)]", 6, "各"},
      {"３連複ボ050102030405", "３連複:ボックス１,２,３,４,５[５頭10点]", 10, "各"},
      {"３連単ボ03010203", "３連単:ボックス１,２,３[３頭６点]", 6, "各"},
      {"枠連　フ0102000102x3", nullptr, 0, "各"},
      {"枠連　フ010200010203", "枠連:ﾌｫｰﾒｰｼｮﾝ[１着]１[２着]２,３ [2点]", 2, "各"},
      {"馬連　フ02020001020304", "馬連:ﾌｫｰﾒｰｼｮﾝ[１着]１,２[２着]３,４ [4点]", 4, "各"},
      {"ワイドフ010200010203", "ワイド:ﾌｫｰﾒｰｼｮﾝ[１着]１[２着]２,３ [2点]", 2, "各"},
      {"馬単　フ010200010203", "馬単:ﾌｫｰﾒｰｼｮﾝ[１着]１[２着]２,３ [2点]", 2, "各"},
      {"３連複フ01010201020304", "３連複:ﾌｫｰﾒｰｼｮﾝ[１着]１[２着]２[３着]３,４ [2点]", 2, "各"},
      {"３連単フ01010201020304", "３連単:ﾌｫｰﾒｰｼｮﾝ[１着]１[２着]２[３着]３,４ [2点]", 2, "各"},
      // A method the bet type is not sold with is no ticket: no point.
      {"馬連　ZZ0307", "馬連:ZZ0307", 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kaime);
    // A null text leaves out the display check for that ticket; its points and prefix are still
    // compared.
    if (c.text) {
      EXPECT_EQ(FormatKaimeText(c.kaime, 0), c.text);
    }
    EXPECT_EQ(CountKaimePointsEx(c.kaime, 1), c.points);
    // The second argument is the stake in units and multiplies the points, so an unreadable ticket
    // stays at 0.
    EXPECT_EQ(CountKaimePointsEx(c.kaime, 3), 3 * c.points);
    EXPECT_EQ(KaimeKakuPrefix(c.kaime), c.kaku);
  }
}

TEST_F(KaimeStringTest, FormationCountsEachCombinationOnceButNotRotations) {
  struct Case {
    const char* kaime;
    std::int64_t points;
  };
  // Three counts come first, then the numbers of the columns: 02 02 00 and 01 02 01 02 mean 1,2 in
  // both columns. For the trio the count depends on the columns and not on the set alone: three
  // columns of 1,2,3 give one point, while 2,3 with 1,3 and 1,2 gives two.
  const Case cases[] = {
      {"馬連　フ02020001020102", 1},  // the pair 1-2 once
      {"枠連　フ02020001020102", 1},
      {"ワイドフ02020001020102", 1},
      {"馬単　フ02020001020102", 2},  // 1-2 and 2-1
      {"馬連　フ030300010203010203", 3},
      {"３連複フ020202020301030102", 2},  // one set, found twice by rotation
      {"３連単フ020202020301030102", 2},  // 2-3-1 and 3-1-2
      {"３連複フ030303010203010203010203", 1},
      {"３連単フ030303010203010203010203", 6},
      {"３連単フ01010101010101", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kaime);
    // Both counting functions must agree at one unit, or the display and the purchase would
    // differ.
    EXPECT_EQ(CountKaimePoints(c.kaime), c.points);
    EXPECT_EQ(CountKaimePointsEx(c.kaime, 1), c.points);
  }
}

TEST_F(KaimeStringTest, LongFormationTextBreaksIntoIndentedLines) {
  // The indents put a column under the end of the head. Counting a full-width character as two,
  // "馬連:" takes 5 and the half-width formation word 8, together 13; the labels of three characters
  // take 7 and lead to 15.
  const std::string in13(13, ' '), in15(15, ' ');
  const std::string nine = "１,２,３,４,５,６,７,８,９";
  const std::string teens = "10,11,12,13,14,15,16,17,18";
  const std::string umarenHead = "馬連:ﾌｫｰﾒｰｼｮﾝ[１着]" + nine;
  const std::string wideHead = "ワイド:ﾌｫｰﾒｰｼｮﾝ[１着]" + nine;
  const std::string trioHead = "３連単:ﾌｫｰﾒｰｼｮﾝ[１着]" + nine;
  struct Case {
    std::string kaime;
    // Modes 0 and 1 put the points after the last column, behind a blank. Mode 2 puts them at the
    // start of the last line when the text breaks, and at the end without a blank when it fits on
    // one line.
    std::uint8_t mode;
    std::string text;
  };
  // In mode 2 the points are padded to the width of the indent, so the columns stay aligned:
  // "[81点]" is 6 wide and gets 7 blanks for 13, "[180点]" is 7 wide and gets 8 for 15. The 72
  // points are 9 × 9 less the nine orders in which horse 1 would be both first and third; likewise
  // 9 × 9 × 8 gives 648.
  const Case cases[] = {
      {MakeKaimeFormation(KaimeBet::kUmaren, {Span(1, 9), Span(10, 18), {}}), 0,
       umarenHead + "//" + in13 + "[２着]" + teens + " [81点]"},
      {MakeKaimeFormation(KaimeBet::kUmaren, {Span(1, 9), Span(10, 18), {}}), 2,
       umarenHead + "//" + "[81点]       " + "[２着]" + teens},
      {MakeKaimeFormation(KaimeBet::kWide, {Span(1, 9), Span(10, 18), {}}), 1,
       wideHead + "//" + in15 + "[２着]" + teens + " [81点]"},
      {MakeKaimeFormation(KaimeBet::kWide, {Span(1, 9), Span(10, 18), {}}), 2,
       wideHead + "//" + "[81点]         " + "[２着]" + teens},
      {MakeKaimeFormation(KaimeBet::kUmaren, {{{1, 2}, {3, 4}, {}}}), 2, "馬連:ﾌｫｰﾒｰｼｮﾝ[１着]１,２[２着]３,４[4点]"},
      // Head and column 2 fit: column 3 on its own line.
      {MakeKaimeFormation(KaimeBet::kSanrentan, {Span(1, 9), Span(10, 14), Span(15, 18)}), 0,
       trioHead + "[２着]10,11,12,13,14//" + in15 + "[３着]15,16,17,18 [180点]"},
      {MakeKaimeFormation(KaimeBet::kSanrentan, {Span(1, 9), Span(10, 14), Span(15, 18)}), 2,
       trioHead + "[２着]10,11,12,13,14//" + "[180点]        " + "[３着]15,16,17,18"},
      // Columns 2 and 3 together on the second line.
      {MakeKaimeFormation(KaimeBet::kSanrentan, {Span(1, 9), Span(10, 18), {1}}), 0,
       trioHead + "//" + in15 + "[２着]" + teens + "[３着]１ [72点]"},
      {MakeKaimeFormation(KaimeBet::kSanrentan, {Span(1, 9), Span(10, 18), {1}}), 2,
       trioHead + "//" + "[72点]         " + "[２着]" + teens + "[３着]１"},
      // Three lines.
      {MakeKaimeFormation(KaimeBet::kSanrentan, {Span(1, 9), Span(10, 18), Span(1, 9)}), 0,
       trioHead + "//" + in15 + "[２着]" + teens + "//" + in15 + "[３着]" + nine + " [648点]"},
      {MakeKaimeFormation(KaimeBet::kSanrentan, {Span(1, 9), Span(10, 18), Span(1, 9)}), 2,
       trioHead + "//" + in15 + "[２着]" + teens + "//" + "[648点]        " + "[３着]" + nine},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FormatKaimeText(c.kaime, c.mode), c.text);
  }
}

TEST_F(KaimeStringTest, WinAndPlaceTakeTheGivenNamesInTheResultWindow) {
  // This lookup knows horse 7 only, under a name that differs from the global one, so the text
  // shows which source was used.
  const KaimeHorseName shown = [](std::int32_t n) { return n == 7 ? std::string("ケッカノウマ　　") : std::string(); };
  // The given lookup takes precedence over the global names, and its trailing blanks are removed
  // as well.
  EXPECT_EQ(FormatKaimeText("単勝　07", 1, shown), "単勝:７ケッカノウマ");
  EXPECT_EQ(FormatKaimeText("複勝　07", 0), "複勝:７サクラホース");
  // No race has a horse 19, so the number is shown as stored, without a name.
  EXPECT_EQ(FormatKaimeText("単勝　19", 0), "単勝:19");
}

TEST_F(KaimeStringTest, BuildersWriteTheStoredLayout) {
  struct Case {
    std::string built;
    const char* kaime;
  };
  // Numbers are written with two digits in the order given, so 5, 1, 2 stays a trifecta of that
  // order. A pair formation still writes a count for its third column, 00. The exacta wheel adds
  // its place as a full-width digit after the method.
  const Case cases[] = {
      {MakeKaimeTanFuku(KaimeBet::kTansho, 7), "単勝　07"},
      {MakeKaimeFutsuu(KaimeBet::kUmaren, {3, 7}), "馬連　普0307"},
      {MakeKaimeFutsuu(KaimeBet::kSanrentan, {5, 1, 2}), "３連単普050102"},
      {MakeKaimeBox(KaimeBet::kWide, {1, 2, 3}), "ワイドボ03010203"},
      {MakeKaimeWheel(KaimeBet::kWakuren, kKaimeNagashi, 1, {2, 4, 6}), "枠連　流0103020406"},
      {MakeKaimeWheel(KaimeBet::kSanrenpuku, kKaimeF1, 6, {2, 7, 9}), "３連複F10603020709"},
      {MakeKaimeWheel(KaimeBet::kSanrentan, kKaimeT2, 6, {1, 2}), "３連単T206020102"},
      {MakeKaimeUmatanWheel(kKaimeNagashi, 2, 5, {1, 2, 6}), "馬単　流２0503010206"},
      {MakeKaimeUmatanWheel(kKaimeMulti, 1, 5, {1, 2, 6}), "馬単　マ１0503010206"},
      {MakeKaimeTwoAxisWheel(KaimeBet::kSanrentan, kKaimeM2, 1, 2, {3, 4}), "３連単M20102020304"},
      {MakeKaimeTwoAxisWheel(KaimeBet::kSanrenpuku, kKaimeNagashi, 1, 2, {4, 5, 6}), "３連複流010203040506"},
      {MakeKaimeFormation(KaimeBet::kUmaren, {{{1, 2}, {3, 4}, {}}}), "馬連　フ02020001020304"},
      {MakeKaimeFormation(KaimeBet::kSanrenpuku, {{{2, 3}, {1, 3}, {1, 2}}}), "３連複フ020202020301030102"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.built, c.kaime);
}

// These are tickets whose fields cannot be read as numbers, counts or a bet type. The message
// quotes the very piece that failed, which shows where the reading stopped.
TEST_F(KaimeStringTest, UnreadableTicketsAreRefusedWithTheConversionMessage) {
  struct Case {
    const char* kaime;
    const char* error;
  };
  // Fields are cut two characters at a time, so "03x7" fails at 'x7', and a half field at the end
  // fails as '0'. The count 19 is refused before a horse is read, as a box has at most 18. In the
  // F1 ticket the bad number is told although the trifecta has no such method: the numbers are
  // read before the method is judged.
  const Case cases[] = {
      {"馬連　普03", "'' は整数ではありません"},
      {"馬連　普03x7", "'x7' は整数ではありません"},
      {"単勝　", "'' は整数ではありません"},
      {"３連単F10603020Z09", "'0Z' は整数ではありません"},
      {"馬連　ボ19", "'19' は点数の範囲外です"},
      {"馬連　フ02020001020", "'0' は整数ではありません"},
      {"競艇　普0102", "'競艇　' は券種ではありません"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kaime);
    std::string error;
    EXPECT_FALSE(ParseKaime(c.kaime, &error));
    EXPECT_EQ(error, c.error);
    // An unreadable ticket buys nothing at any stake.
    EXPECT_EQ(CountKaimePointsEx(c.kaime, 5), 0);
  }
  // The display shows what is stored after the label.
  EXPECT_EQ(FormatKaimeText("馬連　普03x7", 0), "馬連:普03x7");
}

TEST_F(KaimeStringTest, PurchaseOfABigTicketDoesNotOverflow) {
  // All 18 horses in a trifecta box give 18 × 17 × 16 = 4896 orders, the largest ticket of a race.
  const std::string box18 = MakeKaimeBox(KaimeBet::kSanrentan, Span(1, 18));
  EXPECT_EQ(CountKaimePointsEx(box18, 1), 4896);
  // A million units are far above the stake a ticket may have. They push the result past 32 bits,
  // so the multiplication itself has to be done in 64 bits.
  EXPECT_EQ(CountKaimePointsEx(box18, 1'000'000), 4'896'000'000LL);
}

}  // namespace
}  // namespace tavrin
