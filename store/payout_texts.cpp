/*
 * Turns the fixed fields of one payout record into the lines shown for a race. FormatPayoutTexts
 * writes win and place amounts slot by slot, and joins the paid combinations of the other bet
 * types through Part and PairEntry. Unused combination slots drop out because their first number
 * reads as none.
 */
#include "store/payout_texts.h"

#include <vector>

#include "core/text_routines.h"
#include "store/layouts_race.h"
#include "store/record.h"
#include "sys/text.h"

namespace tavrin {
namespace {

const std::string kNotSold = " 発売なし";

// A payout right-aligned in at least four characters.
std::string Amount(std::int64_t yen) {
  // 150 becomes " 150"; longer amounts are not cut.
  std::string s = std::to_string(yen);
  if (s.size() < 4) s.insert(0, 4 - s.size(), ' ');
  return s;
}

std::int64_t Pay(std::string_view hr, Field f) { return ValInt64(std::string(FieldText(hr, f))); }

// A type counts as not sold when its first combination starts with zeros or blanks, or when the
// record is too short to hold it.
bool NotSold(std::string_view hr, const RepeatedField& kumi) {
  const std::string_view first = FieldText(hr, kumi.At(1)).substr(0, 2);
  return first == "00" || first == "  " || first.size() < 2;
}

// " (a－b)1230円", or empty when the first number is none.
std::string PairEntry(const std::string& a, const std::string& b, std::int64_t pay) {
  // Horse numbers that are none arrive empty; the full-width zero and space are tested for the
  // bracket digits, which do not pass through PayoutHorseNumber.
  if (a.empty() || a == "  " || a == "０" || a == "　") return "";
  return " (" + a + "－" + b + ")" + std::to_string(pay) + "円";
}

std::string Part(std::string_view hr, const RepeatedField& kumi, const RepeatedField& pay, bool triple,
                 bool testSold) {
  if (testSold && NotSold(hr, kumi)) return kNotSold;
  std::string out;
  for (int i = 1; i <= kumi.count; ++i) {
    const std::string_view k = FieldText(hr, kumi.At(i));
    // A combination needs two characters for each horse; a shorter one is skipped, as the cuts
    // below would reach past its end.
    if (k.size() < (triple ? 6u : 4u)) continue;
    if (!triple) {
      // "0512" paying 1230 gives " (５－12)1230円".
      out += PairEntry(PayoutHorseNumber(k.substr(0, 2)), PayoutHorseNumber(k.substr(2, 2)), Pay(hr, pay.At(i)));
      continue;
    }
    const std::string a = PayoutHorseNumber(k.substr(0, 2));
    if (a.empty()) continue;
    out += " (" + a + "-" + PayoutHorseNumber(k.substr(2, 2)) + "-" + PayoutHorseNumber(k.substr(4, 2)) + ")" +
           std::to_string(Pay(hr, pay.At(i))) + "円";
  }
  return out;
}

}  // namespace

std::string PayoutHorseNumber(std::string_view two) {
  if (two.size() < 2 || two == "  " || two == "00") return "";
  if (two[0] == '0') return ToZenkaku(std::string(1, two[1]));
  return std::string(two);
}

PayoutTexts FormatPayoutTexts(std::string_view hr) {
  PayoutTexts t;
  for (int i = 1; i <= 3; ++i) {
    const std::int64_t pay = Pay(hr, HR::PayTansyoPay.At(i));
    if (i == 1)
      t.tan[0] = "単" + Amount(pay) + "円";
    else if (pay != 0)
      t.tan[i - 1] = Amount(pay) + "円";
  }
  // Place bets are judged by the first amount: zero there means not sold. Later slots without a
  // payout stay empty, so each text keeps the index of its slot.
  for (int i = 1; i <= 5; ++i) {
    const std::int64_t pay = Pay(hr, HR::PayFukusyoPay.At(i));
    if (i == 1)
      t.fuku[0] = pay == 0 ? "複" + kNotSold : "複" + Amount(pay) + "円";
    else if (pay != 0)
      t.fuku[i - 1] = Amount(pay) + "円";
  }
  // Bracket numbers are always one full-width digit.
  std::string wakuren;
  for (int i = 1; i <= HR::PayWakurenUmaban.count; ++i) {
    const std::string_view k = FieldText(hr, HR::PayWakurenUmaban.At(i));
    if (k.size() < 2) continue;
    // Here one character is one bracket, so "36" gives (３－６).
    wakuren += PairEntry(ToZenkaku(std::string(1, k[0])), ToZenkaku(std::string(1, k[1])),
                         Pay(hr, HR::PayWakurenPay.At(i)));
  }
  t.umaren = "馬連" + Part(hr, HR::PayUmarenKumi, HR::PayUmarenPay, false, true) + "   馬単" +
             Part(hr, HR::PayUmatanKumi, HR::PayUmatanPay, false, true);
  t.wakuren = "枠連" + wakuren + "   三連複" + Part(hr, HR::PaySanrenpukuKumi, HR::PaySanrenpukuPay, true, true);
  t.sanren = "三連単" + Part(hr, HR::PaySanrentanKumi, HR::PaySanrentanPay, true, true);
  if (NotSold(hr, HR::PayWideKumi)) {
    t.wide[0] = "ワイド" + kNotSold;
    return t;
  }
  std::vector<std::string> wide;
  for (int i = 1; i <= HR::PayWideKumi.count; ++i) {
    const std::string_view k = FieldText(hr, HR::PayWideKumi.At(i));
    // An empty text holds the place of a slot that is too short, since the lines below pick the
    // entries by index.
    if (k.size() < 4) {
      wide.emplace_back();
      continue;
    }
    // Brackets, numbers, dash and 円 take 11 bytes with the leading blank, so 19 bytes leave room
    // for a payout of 8 digits.
    wide.push_back(sys::SjisSafeLeft(
        PairEntry(PayoutHorseNumber(k.substr(0, 2)), PayoutHorseNumber(k.substr(2, 2)), Pay(hr, HR::PayWidePay.At(i))),
        19));
  }
  // Indexes 0 to 6 are used, so the layout must have at least seven wide slots.
  t.wide[0] = "ワイド" + wide[0] + wide[1];
  t.wide[1] = wide[2] + wide[3];
  t.wide[2] = wide[4] + wide[5] + wide[6];
  return t;
}

}  // namespace tavrin
