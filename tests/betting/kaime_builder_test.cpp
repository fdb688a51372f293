// The ticket builder: which tickets a selection makes, and which selections
// it refuses with which message.
#include "betting/kaime_builder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavrin {
namespace {

using Col = std::vector<std::int32_t>;

// Rows are filled in member order, and axisAnswer may be left off because it has a default. A row
// expects either tickets or a refusal text; both are empty only in the row where the exacta
// question is closed.
struct Case {
  const char* name;
  std::int32_t kind;
  bool formation, box, multi;
  Col a, b, c;
  std::vector<std::string> tickets;  // the tickets made, or
  std::string refusal;               // the first line of the refusal
  // Answer 2 puts the axis in first place (流１), 1 puts it in second place (流２), and 0 stands for a
  // question closed without an answer.
  std::int32_t axisAnswer = 2;       // the exacta question's answer
};

// Hands over all three columns, so a bet type that uses fewer gets empty ones. The axis answer is
// not part of the pick; it reaches the builder through the callback.
KaimePick PickOf(const Case& c) {
  KaimePick p;
  p.kind = c.kind;
  p.formation = c.formation;
  p.box = c.box;
  p.multi = c.multi;
  p.cols = {c.a, c.b, c.c};
  return p;
}

// Both texts are each expected by a quinella or trio row and by a trifecta row, and are compared
// whole, full-width characters included.
const std::string kInvalid = "無効な買い目（ゾロ目など）が選択されています。";
const std::string kTooFew = "軸馬と相手馬の頭数が足りません。";

TEST(KaimeBuilder, SelectionsMakeTheirTicketsOrAreRefused) {
  // Horse numbers and counts in the ticket text are two digits each. A wheel gives axis, number of
  // partners, partners: axes 3 and 5 with partner 7 make 03 02 05 07 and then 05 01 07, so the
  // pair 3-5 is not bought twice. An exacta keeps both orders, so axes 1 and 2 each list the other
  // as partner. A formation puts its three column counts first: 02 02 02, then 0203, 0103, 0102.
  const Case cases[] = {
      {"win, one ticket a horse", kTansho, false, false, false, {2, 9}, {}, {}, {"単勝　02", "単勝　09"}, ""},
      {"place ignores the modes", kFukusho, true, true, false, {4}, {}, {}, {"複勝　04"}, ""},
      {"win without a horse", kTansho, false, false, false, {}, {}, {}, {}, "馬名が選択されていません。"},
      {"quinella single, smaller first", kUmaren, false, false, false, {7}, {3}, {}, {"馬連　普0307"}, ""},
      {"quinella two axes", kUmaren, false, false, false, {3, 5}, {7}, {}, {"馬連　流03020507", "馬連　流050107"}, ""},
      {"wide wheel", kWide, false, false, false, {1}, {4, 6}, {}, {"ワイド流01020406"}, ""},
      {"quinella without axis", kUmaren, false, false, false, {}, {3}, {}, {}, "軸馬が選択されていません。"},
      {"quinella without partner", kUmaren, false, false, false, {3}, {}, {}, {}, "相手馬が選択されていません。"},
      {"quinella axis also partner", kUmaren, false, false, false, {3}, {3, 4}, {}, {}, kInvalid},
      {"exacta single", kUmatan, false, false, false, {5}, {2}, {}, {"馬単　普0502"}, ""},
      {"exacta multi of one each", kUmatan, false, false, true, {5}, {2}, {}, {"馬単　マ１050102"}, ""},
      {"exacta fewer in second: axis 2nd", kUmatan, false, false, false, {1, 2, 6}, {5}, {}, {"馬単　流２0503010206"}, ""},
      {"exacta equal columns, axis 1st", kUmatan, false, false, false, {1, 2}, {3, 4}, {},
       {"馬単　流１0103020304", "馬単　流１0203010304"}, "", 2},
      {"exacta equal columns, axis 2nd", kUmatan, false, false, false, {1, 2}, {3, 4}, {},
       {"馬単　流２0303010204", "馬単　流２0403010203"}, "", 1},
      {"exacta question closed", kUmatan, false, false, false, {1, 2}, {3, 4}, {}, {}, "", 0},
      {"exacta multi takes larger axes only", kUmatan, false, false, true, {1, 2}, {3, 4, 5}, {},
       {"馬単　マ１010402030405", "馬単　マ１0203030405"}, ""},
      {"exacta without second", kUmatan, false, false, false, {1}, {}, {}, {}, "２着馬が選択されていません。"},
      {"trio single", kSanrenpuku, false, false, false, {9}, {2}, {5}, {"３連複普020509"}, ""},
      {"trio two axes", kSanrenpuku, false, false, false, {6}, {2}, {7, 9}, {"３連複流0206020709"}, ""},
      {"trio one-axis wheels", kSanrenpuku, false, false, false, {2, 4}, {}, {6, 8},
       {"３連複F10203040608", "３連複F104020608"}, ""},
      {"trio second axis list keeps its first row", kSanrenpuku, false, false, false, {6}, {2, 3}, {7, 9},
       {"３連複流0206020709"}, ""},
      {"trio two axes with several first", kSanrenpuku, false, false, false, {1, 6}, {2}, {7, 9}, {},
       "軸馬１と軸馬２が複数選択されています。"},
      {"trio too few horses", kSanrenpuku, false, false, false, {1}, {}, {5}, {}, kTooFew},
      {"trio without partner", kSanrenpuku, false, false, false, {1}, {}, {}, {}, "相手馬が選択されていません。"},
      {"trifecta single", kSanrentan, false, false, false, {4}, {1}, {7}, {"３連単普040107"}, ""},
      {"trifecta two axes", kSanrentan, false, false, false, {4}, {1}, {7, 8}, {"３連単流0401020708"}, ""},
      {"trifecta two axes multi", kSanrentan, false, false, true, {4}, {1}, {7}, {"３連単M204010107"}, ""},
      {"trifecta same horse in both axes", kSanrentan, false, false, false, {1}, {1}, {2, 3},
       {"３連単T101020203", "３連単T201020203"}, ""},
      {"trifecta one axis 2nd multi", kSanrentan, false, false, true, {}, {5}, {1, 2}, {"３連単M105020102"}, ""},
      {"trifecta axes on both sides", kSanrentan, false, false, false, {1, 2}, {3}, {5}, {},
       "１着軸馬と２着軸馬が複数選択されています。"},
      {"trifecta too few", kSanrentan, false, false, false, {1}, {}, {5}, {}, kTooFew},
      {"trifecta partner is axis", kSanrentan, false, false, false, {1}, {}, {1, 2}, {}, kInvalid},
      {"trifecta without axis", kSanrentan, false, false, false, {}, {}, {1, 2}, {}, "軸馬が選択されていません。"},
      {"quinella box", kUmaren, false, true, false, {1, 2, 3, 4, 5}, {}, {}, {"馬連　ボ050102030405"}, ""},
      {"exacta box of one", kUmatan, false, true, false, {1}, {}, {}, {}, "馬名が選択されていません。"},
      {"trifecta box of two", kSanrentan, false, true, false, {1, 2}, {}, {}, {}, "馬名が選択されていません。"},
      {"trio box", kSanrenpuku, false, true, false, {1, 2, 3}, {}, {}, {"３連複ボ03010203"}, ""},
      {"quinella formation", kUmaren, true, false, false, {1, 2}, {3, 4}, {}, {"馬連　フ02020001020304"}, ""},
      {"quinella formation of one horse", kUmaren, true, false, false, {5}, {5}, {}, {},
       "有効な買い目がありません。"},
      {"formation without second column", kUmatan, true, false, false, {5}, {}, {}, {},
       "２着馬名が選択されていません。"},
      {"trifecta formation", kSanrentan, true, false, false, {2, 3}, {1, 3}, {1, 2},
       {"３連単フ020202020301030102"}, ""},
      {"trio formation without third column", kSanrenpuku, true, false, false, {2}, {1}, {}, {},
       "３着馬名が選択されていません。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int asked = 0;
    // The callback stands in for the question to the user, so the builder runs without a window
    // and each row can fix the answer.
    const KaimeBuild b = BuildKaime(PickOf(c), [&] {
      ++asked;
      return c.axisAnswer;
    });
    // This runs for refused rows too, where the expected list is empty: a refusal must not leave
    // some tickets behind.
    EXPECT_EQ(b.tickets, c.tickets);
    // A closed question also counts as refused, although its row expects no message; without the
    // second condition that row would fail.
    EXPECT_EQ(b.refused, !c.refusal.empty() || c.axisAnswer == 0);
    if (!c.refusal.empty()) {
      // Stops the test before the first line is read from an empty list.
      ASSERT_FALSE(b.refusal.empty());
      EXPECT_EQ(b.refusal[0], c.refusal);
    }
  }
}

// The question is needed only when the column sizes do not settle which side is the axis. Two
// against two asks; two against one does not, and neither does one against one, which is a single
// ticket.
TEST(KaimeBuilder, ExactaAsksOnlyForEqualColumnsOfSeveral) {
  const struct {
    Col a, b;
    bool asks;
  } cases[] = {{{1, 2}, {3, 4}, true}, {{1}, {3}, false}, {{1, 2}, {3}, false}, {{1}, {3, 4}, false}};
  for (const auto& c : cases) {
    KaimePick p;
    p.kind = kUmatan;
    p.cols = {c.a, c.b, {}};
    bool asked = false;
    BuildKaime(p, [&] {
      asked = true;
      // Any valid answer would do here, since only the fact of being asked is checked.
      return 2;
    });
    // These rows have no name, so a failure prints the column sizes instead, such as 2/1.
    EXPECT_EQ(asked, c.asks) << c.a.size() << "/" << c.b.size();
  }
}

TEST(WakurenBuild, SelectionsMakeOneTicketOrAreRefused) {
  // Exactly one of ticket and refusal is set in each row; the other is null, and the loop picks
  // its checks by that. Box rows put their brackets in left and leave right empty.
  const struct {
    const char* name;
    // Decides which brackets hold two horses and so allow a double. With 9 to 16 runners the
    // horses beyond eight fill up from bracket 8 downwards: 9 runners double bracket 8 only, 14
    // double brackets 3 to 8, and 15 reach bracket 2. That is why 2-2 is refused with 14 runners
    // but accepted with 15.
    int runners;
    bool box;
    Col left, right;
    const char* ticket;   // or
    const char* refusal;  // the first message line
  } cases[] = {
      {"pair, smaller first", 12, false, {5}, {3}, "枠連　普0305", nullptr},
      {"wheel", 12, false, {5}, {1, 3}, "枠連　流05020103", nullptr},
      {"box", 12, true, {1, 4, 7}, {}, "枠連　ボ03010407", nullptr},
      {"double of a two-horse bracket", 15, false, {2}, {2}, "枠連　普0202", nullptr},
      {"double of a single bracket, 12 runners", 12, false, {2}, {2}, nullptr,
       "単枠（１頭の枠）のゾロ目が選択されています。"},
      {"double of a single bracket, 14 runners", 14, false, {2}, {2, 5}, nullptr,
       "単枠（１頭の枠）のゾロ目が選択されています。"},
      {"wheel to itself when bracket 8 holds two", 9, false, {8}, {1, 8}, "枠連　流08020108", nullptr},
      {"box of one", 12, true, {3}, {}, nullptr, "枠が選択されていません。"},
      {"no axis", 12, false, {}, {3}, nullptr, "軸枠が選択されていません。"},
      {"no partner", 12, false, {3}, {}, nullptr, "相手枠が選択されていません。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const KaimeBuild b = BuildWakuren(c.runners, c.box, c.left, c.right);
    if (c.ticket) {
      EXPECT_FALSE(b.refused);
      // Compares with a list of one, because a wheel or box of brackets is also written as a
      // single ticket.
      EXPECT_EQ(b.tickets, std::vector<std::string>{c.ticket});
    } else {
      EXPECT_TRUE(b.refused);
      EXPECT_TRUE(b.tickets.empty());
      ASSERT_FALSE(b.refusal.empty());
      EXPECT_EQ(b.refusal[0], c.refusal);
    }
  }
}

}  // namespace
}  // namespace tavrin
