// The rules every ticket keeps, wherever it comes from: numbers within the
// race, no number twice where the ticket forbids it, the methods of its bet
// type, the exact length of its fields, and stakes of 1 to 99,999 units.
#include "prediction/kaime_rules.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "prediction/kaime_parse.h"
#include "prediction/kaime_string.h"

namespace tavrin {
namespace {

// The reasons are compared word for word, so a case also fixes which rule speaks first when a
// ticket breaks more than one.
TEST(KaimeRules, TicketsThatCannotBeBoughtAreRefusedWithTheirReason) {
  struct Case {
    const char* name;
    std::string kaime;
    // The highest horse number allowed; 0 stands for an unknown field and leaves the limit at 18.
    // Brackets follow a smaller limit: 9 is refused with 18 runners, and 7 with 6 runners.
    std::int32_t runners;
    const char* error;  // "" for a ticket that may be bought
  };
  // After the method come fields of two digits. A wheel such as 03020305 reads as axis 3, two
  // partners, 3 and 5: fine for brackets, which may pair with themselves, but a repeated horse for
  // a quinella. A box of 04 followed by two horses fails at the third with an empty field. A
  // one-axis trio wheel needs two partners, so a single one leaves no combination.
  const Case cases[] = {
      {"win on horse 18", "単勝　18", 18, ""},
      {"win on horse 0", "単勝　00", 18, "馬番0は範囲外です"},
      {"win on horse 19", "単勝　19", 18, "馬番19は範囲外です"},
      {"place on horse 99", "複勝　99", 18, "馬番99は範囲外です"},
      {"a signed number", "単勝　-1", 18, "'-1' は整数ではありません"},
      {"a blank in a number", "単勝　 7", 18, "' 7' は整数ではありません"},
      {"a horse beyond the field", "馬連　普0312", 10, "馬番12は範囲外です"},
      {"the same horse twice", "馬連　普0303", 18, "同じ馬番が重なっています"},
      {"an unordered single written larger first", "馬連　普0703", 18, ""},
      {"an exacta either way round", "馬単　普0703", 18, ""},
      {"a bracket with itself", "枠連　普0303", 18, ""},
      {"bracket 9", "枠連　普0309", 18, "枠番9は範囲外です"},
      {"brackets beyond a small field", "枠連　普0107", 6, "枠番7は範囲外です"},
      {"a bracket wheel onto its own bracket", "枠連　流03020305", 18, ""},
      {"a horse wheel onto its own axis", "馬連　流03020305", 18, "同じ馬番が重なっています"},
      {"a partner twice", "ワイド流03020505", 18, "同じ馬番が重なっています"},
      {"a box horse twice", "３連複ボ03010201", 18, "同じ馬番が重なっています"},
      {"a trio single repeating a horse", "３連複普010102", 18, "同じ馬番が重なっています"},
      {"a trifecta single repeating a horse", "３連単普050105", 18, "同じ馬番が重なっています"},
      {"two axes alike", "３連単M20303020405", 18, "同じ馬番が重なっています"},
      {"a formation column repeating a horse", "馬連　フ020100010102", 18, "同じ馬番が重なっています"},
      {"the same horse in two formation columns", "馬連　フ02020001020102", 18, ""},
      {"a trio marked with a trifecta method", "３連複T10603020709", 18, "買い方「T1」はこの券種にありません"},
      {"a quinella marked multi", "馬連　マ１0503010206", 18, "買い方「マ」はこの券種にありません"},
      {"an exacta marked F1", "馬単　F10603020709", 18, "買い方「F1」はこの券種にありません"},
      {"an exacta wheel to third place", "馬単　流３0503010206", 18, "着順の指定「３」が読めません"},
      {"an exacta multi wheel to second place", "馬単　マ２0503010206", 18, "着順の指定「２」が読めません"},
      {"a third formation column of a pair bet", "馬連　フ010101020304", 18, "２着までの券種に３着の欄があります"},
      {"a wheel without partners", "馬連　流0300", 18, "買い目が１点もありません"},
      {"a box of one horse", "馬連　ボ0101", 18, "買い目が１点もありません"},
      {"a one-axis trio wheel of one partner", "３連複F1060101", 18, "買い目が１点もありません"},
      {"bytes after the last field", "馬連　普030799", 18, "買い目の文字数が合いません"},
      {"a win ticket with more after its horse", "単勝　0701", 18, "買い目の文字数が合いません"},
      {"a count that promises more than follows", "３連単ボ040102", 18, "'' は整数ではありません"},
      {"an unknown field size keeps 18", "３連単ボ03161718", 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    const bool read = ParseKaime(c.kaime, &error, c.runners).has_value();
    // An empty reason in the table means that the ticket must be accepted; the next check then
    // also requires that accepting it wrote no error.
    EXPECT_EQ(read, std::string(c.error).empty());
    EXPECT_EQ(error, c.error);
    // Counted as a ticket of any race, it buys nothing.
    if (!read && c.runners == 18) {
      // The point count takes no runner count, so it is checked only for tickets refused at the
      // full field of 18. The quinella 3-12 is refused for ten runners but is a proper ticket in a
      // larger race, where it has a point.
      EXPECT_EQ(CountKaimePointsEx(c.kaime, 1), 0);
    }
  }
}

// The limit is one of digits and not of the integer type: 2147483647 fits into 32 bits and is
// refused all the same. Blanks on either side are not trimmed away, and "05" is refused although
// its value would be allowed.
TEST(KaimeRules, AStakeIsOneToFiveDigitsWithoutSignOrLeadingZero) {
  struct Case {
    const char* line;
    std::optional<std::int32_t> units;
  };
  const Case cases[] = {
      {"5", 5},         {"99999", 99999},    {"10000", 10000}, {"-5", std::nullopt},
      {"0", std::nullopt}, {"05", std::nullopt}, {"100000", std::nullopt}, {"2147483647", std::nullopt},
      {" 5", std::nullopt}, {"5 ", std::nullopt}, {"", std::nullopt},     {"+5", std::nullopt},
  };
  // The line itself is printed on failure, since the cases have no names.
  for (const Case& c : cases) EXPECT_EQ(KaimeStakeUnits(c.line), c.units) << c.line;
}

}  // namespace
}  // namespace tavrin
