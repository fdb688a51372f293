/*
 * Translates between bet types and their stored names, and builds ticket strings by joining
 * fixed-width fields. Every builder starts with the six bytes from KaimeShurui and, except for win
 * and place, adds a two-byte method, then axes, counts and numbers as two digits each. Counts go
 * before the lists they measure, so the end of a list can be found without separators. The
 * builders check nothing: range, repeats and the fit of method and bet are up to the caller.
 */
#include "prediction/kaime_string.h"

#include <cstdio>

#include "core/text_routines.h"

namespace tavrin {

namespace {

struct BetName {
  KaimeBet bet;
  // Must be exactly six bytes, padded with a full-width space where the name is shorter, or the
  // six-byte slice in KaimeBetOf would never match it.
  const char* shurui;
  const char* label;
};

constexpr BetName kBetNames[] = {
    {KaimeBet::kTansho, "単勝　", "単勝"},     {KaimeBet::kFukusho, "複勝　", "複勝"},
    {KaimeBet::kWakuren, "枠連　", "枠連"},    {KaimeBet::kUmaren, "馬連　", "馬連"},
    {KaimeBet::kWide, "ワイド", "ワイド"},     {KaimeBet::kUmatan, "馬単　", "馬単"},
    {KaimeBet::kSanrenpuku, "３連複", "３連複"}, {KaimeBet::kSanrentan, "３連単", "３連単"},
};

// Gives a pointer into the constant table, or null for kNone, which the callers turn into "".
const BetName* NameOf(KaimeBet bet) {
  for (const BetName& name : kBetNames)
    if (name.bet == bet) return &name;
  return nullptr;
}

std::string Codes(const std::vector<std::int32_t>& numbers) {
  std::string codes;
  for (std::int32_t n : numbers) codes += KaimeNumberCode(n);
  return codes;
}

std::string Count(const std::vector<std::int32_t>& numbers) {
  return KaimeNumberCode(static_cast<std::int32_t>(numbers.size()));
}

}  // namespace

std::string KaimeShurui(KaimeBet bet) {
  const BetName* name = NameOf(bet);
  return name ? name->shurui : "";
}

std::string KaimeLabel(KaimeBet bet) {
  const BetName* name = NameOf(bet);
  return name ? name->label : "";
}

KaimeBet KaimeBetOf(const std::string& kaime) {
  // A text shorter than six bytes is taken whole and matches no name, so it ends as kNone.
  const std::string shurui = kaime.substr(0, 6);
  for (const BetName& name : kBetNames)
    if (shurui == name.shurui) return name.bet;
  return KaimeBet::kNone;
}

std::string KaimeHoushiki(const std::string& kaime) {
  const KaimeBet bet = KaimeBetOf(kaime);
  if (bet == KaimeBet::kNone || bet == KaimeBet::kTansho || bet == KaimeBet::kFukusho) return {};
  return kaime.size() > 6 ? kaime.substr(6, 2) : std::string();
}

bool KaimeTwoNumbers(KaimeBet bet) {
  return bet == KaimeBet::kWakuren || bet == KaimeBet::kUmaren || bet == KaimeBet::kWide || bet == KaimeBet::kUmatan;
}

bool KaimeThreeNumbers(KaimeBet bet) { return bet == KaimeBet::kSanrenpuku || bet == KaimeBet::kSanrentan; }

std::string KaimeNumberCode(std::int32_t n) {
  // 7 gives "07" and 18 gives "18". The casts are needed because char plus int is an int, which
  // braces won't narrow.
  if (n >= 0 && n < 100) return {static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)};
  char code[16];
  // A number outside 0 to 99 doesn't fit two digits: 100 becomes "100" and shifts every field
  // behind it.
  std::snprintf(code, sizeof code, "%02d", n);
  return code;
}

std::string MakeKaimeTanFuku(KaimeBet bet, std::int32_t horse) { return KaimeShurui(bet) + KaimeNumberCode(horse); }

std::string MakeKaimeFutsuu(KaimeBet bet, const std::vector<std::int32_t>& numbers) {
  return KaimeShurui(bet) + kKaimeFutsuu + Codes(numbers);
}

std::string MakeKaimeBox(KaimeBet bet, const std::vector<std::int32_t>& numbers) {
  return KaimeShurui(bet) + kKaimeBox + Count(numbers) + Codes(numbers);
}

std::string MakeKaimeWheel(KaimeBet bet, const std::string& method, std::int32_t axis,
                           const std::vector<std::int32_t>& partners) {
  return KaimeShurui(bet) + method + KaimeNumberCode(axis) + Count(partners) + Codes(partners);
}

std::string MakeKaimeUmatanWheel(const std::string& method, std::int32_t place, std::int32_t axis,
                                 const std::vector<std::int32_t>& partners) {
  return KaimeShurui(KaimeBet::kUmatan) + method + (place == 2 ? "２" : "１") + KaimeNumberCode(axis) + Count(partners) +
         Codes(partners);
}

std::string MakeKaimeTwoAxisWheel(KaimeBet bet, const std::string& method, std::int32_t axis1, std::int32_t axis2,
                                  const std::vector<std::int32_t>& partners) {
  return KaimeShurui(bet) + method + KaimeNumberCode(axis1) + KaimeNumberCode(axis2) + Count(partners) +
         Codes(partners);
}

std::string MakeKaimeFormation(KaimeBet bet, const std::array<std::vector<std::int32_t>, 3>& columns) {
  // All three counts come before the first number, also for an empty column. Columns 1,2 and 3
  // with no third give "020100" followed by "010203".
  return KaimeShurui(bet) + kKaimeFormation + Count(columns[0]) + Count(columns[1]) + Count(columns[2]) +
         Codes(columns[0]) + Codes(columns[1]) + Codes(columns[2]);
}

std::string KaimeKakuPrefix(const std::string& kaime) {
  const KaimeBet bet = KaimeBetOf(kaime);
  if (!KaimeTwoNumbers(bet) && !KaimeThreeNumbers(bet)) return {};
  const std::string m = KaimeHoushiki(kaime);
  // Goes by method alone, so a wheel with a single partner gets the prefix too; the single "普" is
  // left out.
  for (const char* each : {kKaimeNagashi, kKaimeMulti, kKaimeBox, kKaimeFormation, kKaimeF1, kKaimeT1, kKaimeT2,
                           kKaimeM1, kKaimeM2})
    if (m == each) return "各";
  return {};
}

}  // namespace tavrin
