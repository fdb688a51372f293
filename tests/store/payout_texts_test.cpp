// The payout lines of the results tab's race summary.
#include "store/payout_texts.h"

#include <gtest/gtest.h>

#include <string>

#include "store/layouts_race.h"
#include "store/record_builder.h"

namespace tavrin {
namespace {

// A payout record of an ordinary race: every type sold once, place three
// times, wide three times.
RecordBuilder Ordinary() {
  RecordBuilder b("HR", '2');
  b.Set(HR::PayTansyoUmaban.At(1), "05").Set(HR::PayTansyoPay.At(1), 150);
  b.Set(HR::PayFukusyoUmaban.At(1), "05").Set(HR::PayFukusyoPay.At(1), 110);
  b.Set(HR::PayFukusyoUmaban.At(2), "12").Set(HR::PayFukusyoPay.At(2), 230);
  b.Set(HR::PayFukusyoUmaban.At(3), "01").Set(HR::PayFukusyoPay.At(3), 1450);
  b.Set(HR::PayWakurenUmaban.At(1), "36").Set(HR::PayWakurenPay.At(1), 880);
  b.Set(HR::PayUmarenKumi.At(1), "0512").Set(HR::PayUmarenPay.At(1), 1230);
  b.Set(HR::PayUmatanKumi.At(1), "0512").Set(HR::PayUmatanPay.At(1), 2010);
  b.Set(HR::PaySanrenpukuKumi.At(1), "010512").Set(HR::PaySanrenpukuPay.At(1), 15600);
  b.Set(HR::PaySanrentanKumi.At(1), "051201").Set(HR::PaySanrentanPay.At(1), 70120);
  b.Set(HR::PayWideKumi.At(1), "0512").Set(HR::PayWidePay.At(1), 450);
  b.Set(HR::PayWideKumi.At(2), "0105").Set(HR::PayWidePay.At(2), 3100);
  b.Set(HR::PayWideKumi.At(3), "0112").Set(HR::PayWidePay.At(3), 5230);
  return b;
}

TEST(PayoutTexts, EveryBetTypeOfAnOrdinaryRace) {
  const PayoutTexts t = FormatPayoutTexts(Ordinary().Build());
  struct Case {
    const char* name;
    std::string got, want;
  } cases[] = {
      {"win", t.tan[0], "単 150円"},
      {"no second win", t.tan[1], ""},
      {"place", t.fuku[0], "複 110円"},
      {"place 2", t.fuku[1], " 230円"},
      {"place 3 of four digits", t.fuku[2], "1450円"},
      {"no place 4", t.fuku[3], ""},
      {"quinella and exacta", t.umaren, "馬連 (５－12)1230円   馬単 (５－12)2010円"},
      {"bracket quinella and trio", t.wakuren, "枠連 (３－６)880円   三連複 (１-５-12)15600円"},
      {"trifecta", t.sanren, "三連単 (５-12-１)70120円"},
      {"wide 1 and 2", t.wide[0], "ワイド (５－12)450円 (１－５)3100円"},
      {"wide 3 and 4", t.wide[1], " (１－12)5230円"},
      {"wide 5 to 7", t.wide[2], ""},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.name;
  // Five digits stand as they are.
  EXPECT_EQ(FormatPayoutTexts(Ordinary().Set(HR::PayTansyoPay.At(1), 10500).Build()).tan[0], "単10500円");
}

TEST(PayoutTexts, TypesNotSoldAndDeadHeats) {
  // A small field: no place, bracket quinella or wide sold; a dead heat
  // for first: two win payouts and two quinella-less exacta entries.
  RecordBuilder b("HR", '2');
  b.Set(HR::PayTansyoUmaban.At(1), "02").Set(HR::PayTansyoPay.At(1), 300);
  b.Set(HR::PayTansyoUmaban.At(2), "04").Set(HR::PayTansyoPay.At(2), 420);
  b.Set(HR::PayUmatanKumi.At(1), "0204").Set(HR::PayUmatanPay.At(1), 900);
  b.Set(HR::PayUmatanKumi.At(2), "0402").Set(HR::PayUmatanPay.At(2), 1100);
  b.Set(HR::PayUmarenKumi.At(1), "  ").Set(HR::PaySanrenpukuKumi.At(1), "000000");
  const PayoutTexts t = FormatPayoutTexts(b.Build());
  EXPECT_EQ(t.tan[0], "単 300円");
  EXPECT_EQ(t.tan[1], " 420円");
  EXPECT_EQ(t.fuku[0], "複 発売なし");
  EXPECT_EQ(t.umaren, "馬連 発売なし   馬単 (２－４)900円 (４－２)1100円");
  // The bracket quinella has no sales test: an empty entry writes nothing.
  EXPECT_EQ(t.wakuren, "枠連   三連複 発売なし");
  EXPECT_EQ(t.sanren, "三連単 発売なし");
  EXPECT_EQ(t.wide[0], "ワイド 発売なし");
  EXPECT_EQ(t.wide[1], "");
}

}  // namespace
}  // namespace tavrin
