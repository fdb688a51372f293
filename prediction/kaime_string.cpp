#include "prediction/kaime_string.h"

#include <algorithm>
#include <cstdio>

#include "core/text_routines.h"
#include "prediction/kaime_rules.h"

namespace tavrin {

namespace {

struct BetName {
  KaimeBet bet;
  const char* shurui;
  const char* label;
};

constexpr BetName kBetNames[] = {
    {KaimeBet::kTansho, "単勝　", "単勝"},     {KaimeBet::kFukusho, "複勝　", "複勝"},
    {KaimeBet::kWakuren, "枠連　", "枠連"},    {KaimeBet::kUmaren, "馬連　", "馬連"},
    {KaimeBet::kWide, "ワイド", "ワイド"},     {KaimeBet::kUmatan, "馬単　", "馬単"},
    {KaimeBet::kSanrenpuku, "３連複", "３連複"}, {KaimeBet::kSanrentan, "３連単", "３連単"},
};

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

// Reads the two-digit fields of a KaimeString from a byte position on; the
// first failure keeps its message.
class FieldReader {
 public:
  explicit FieldReader(const std::string& kaime) : kaime_(kaime) {}

  // Two ASCII digits: no sign, no blank.
  std::int32_t Number(size_t pos) {
    end_ = std::max(end_, pos + 2);
    const std::string field = pos < kaime_.size() ? kaime_.substr(pos, 2) : std::string();
    if (field.size() != 2 || !IsDigit(field[0]) || !IsDigit(field[1])) {
      Fail("'" + field + "' は整数ではありません");
      return 0;
    }
    return (field[0] - '0') * 10 + (field[1] - '0');
  }

  // The text ends where its last field ends.
  void End(size_t least) {
    end_ = std::max(end_, least);
    if (ok_ && kaime_.size() != end_) Fail("買い目の文字数が合いません");
  }

  // A count of at most 18 numbers.
  std::int32_t Count(size_t pos) {
    const std::int32_t n = Number(pos);
    if (n < 0 || n > kKaimeMaxNumbers) Fail("'" + kaime_.substr(pos, 2) + "' は点数の範囲外です");
    return ok_ ? n : 0;
  }

  std::vector<std::int32_t> Numbers(size_t pos, std::int32_t count) {
    std::vector<std::int32_t> numbers;
    for (std::int32_t i = 0; i < count && ok_; ++i) numbers.push_back(Number(pos + 2 * static_cast<size_t>(i)));
    return numbers;
  }

  bool ok() const { return ok_; }
  const std::string& error() const { return error_; }

 private:
  static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
  void Fail(const std::string& message) {
    if (ok_) error_ = message;
    ok_ = false;
  }
  const std::string& kaime_;
  bool ok_ = true;
  std::string error_;
  size_t end_ = 0;
};

void ReadBody(FieldReader& in, KaimeParts& parts, const std::string& kaime) {
  const std::string& m = parts.method;
  if (m == kKaimeFutsuu) {
    parts.numbers = in.Numbers(8, KaimeThreeNumbers(parts.bet) ? 3 : 2);
  } else if (m == kKaimeMulti || (m == kKaimeNagashi && parts.bet == KaimeBet::kUmatan)) {
    parts.place = kaime.size() > 8 ? kaime.substr(8, 2) : std::string();
    parts.axis1 = in.Number(10);
    parts.numbers = in.Numbers(14, in.Count(12));
  } else if (m == kKaimeM2 || (m == kKaimeNagashi && KaimeThreeNumbers(parts.bet))) {
    parts.axis1 = in.Number(8);
    parts.axis2 = in.Number(10);
    parts.numbers = in.Numbers(14, in.Count(12));
  } else if (m == kKaimeNagashi || m == kKaimeF1 || m == kKaimeT1 || m == kKaimeT2 || m == kKaimeM1) {
    parts.axis1 = in.Number(8);
    parts.numbers = in.Numbers(12, in.Count(10));
  } else if (m == kKaimeBox) {
    parts.numbers = in.Numbers(10, in.Count(8));
  } else if (m == kKaimeFormation) {
    const std::int32_t a = in.Count(8), b = in.Count(10), c = in.Count(12);
    parts.columns[0] = in.Numbers(14, a);
    parts.columns[1] = in.Numbers(14 + 2 * static_cast<size_t>(a), b);
    parts.columns[2] = in.Numbers(14 + 2 * static_cast<size_t>(a + b), c);
  }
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
  if (n >= 0 && n < 100) return {static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)};
  char code[16];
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
  return KaimeShurui(bet) + kKaimeFormation + Count(columns[0]) + Count(columns[1]) + Count(columns[2]) +
         Codes(columns[0]) + Codes(columns[1]) + Codes(columns[2]);
}

std::optional<KaimeParts> ParseKaime(const std::string& kaime, std::string* error, std::int32_t runners) {
  KaimeParts parts;
  parts.bet = KaimeBetOf(kaime);
  FieldReader in(kaime);
  if (parts.bet == KaimeBet::kNone) {
    if (error) *error = "'" + kaime.substr(0, 6) + "' は券種ではありません";
    return std::nullopt;
  }
  if (parts.bet == KaimeBet::kTansho || parts.bet == KaimeBet::kFukusho) {
    parts.axis1 = in.Number(6);
  } else {
    parts.method = KaimeHoushiki(kaime);
    ReadBody(in, parts, kaime);
  }
  in.End(8);
  if (!in.ok()) {
    if (error) *error = in.error();
    return std::nullopt;
  }
  if (std::string fault = KaimeRuleFault(parts, runners); !fault.empty()) {
    if (error) *error = std::move(fault);
    return std::nullopt;
  }
  return parts;
}

std::string KaimeKakuPrefix(const std::string& kaime) {
  const KaimeBet bet = KaimeBetOf(kaime);
  if (!KaimeTwoNumbers(bet) && !KaimeThreeNumbers(bet)) return {};
  const std::string m = KaimeHoushiki(kaime);
  for (const char* each : {kKaimeNagashi, kKaimeMulti, kKaimeBox, kKaimeFormation, kKaimeF1, kKaimeT1, kKaimeT2,
                           kKaimeM1, kKaimeM2})
    if (m == each) return "各";
  return {};
}

}  // namespace tavrin
