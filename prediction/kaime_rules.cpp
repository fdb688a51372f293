/*
 * Decides whether a parsed ticket may be bought and gives the first reason against it as display
 * text, or an empty string. RuleCheck derives the highest allowed number from the field, then
 * tests bet type, method, number range, repeats and finally the number of combinations. The later
 * tests rely on the earlier ones, because the method decides which fields of the parts mean
 * anything. KaimeStakeUnits stands apart and reads a stake line strictly.
 */
#include "prediction/kaime_rules.h"

#include <algorithm>
#include <vector>

namespace tavrin {
namespace {

using Numbers = std::vector<std::int32_t>;

// The methods each bet type is sold with.
bool MethodFits(KaimeBet bet, const std::string& m) {
  if (m == kKaimeFutsuu || m == kKaimeNagashi || m == kKaimeBox || m == kKaimeFormation) return true;
  if (m == kKaimeMulti) return bet == KaimeBet::kUmatan;
  if (m == kKaimeF1) return bet == KaimeBet::kSanrenpuku;
  if (m == kKaimeT1 || m == kKaimeT2 || m == kKaimeM1 || m == kKaimeM2) return bet == KaimeBet::kSanrentan;
  return false;
}

// Compares each entry with those after it, so an empty or one-number list has no repeat.
bool Twice(const Numbers& numbers) {
  for (std::size_t i = 0; i < numbers.size(); ++i)
    if (std::count(numbers.begin() + static_cast<std::ptrdiff_t>(i) + 1, numbers.end(), numbers[i]) > 0) return true;
  return false;
}

bool Holds(const Numbers& numbers, std::int32_t n) { return std::find(numbers.begin(), numbers.end(), n) != numbers.end(); }

class RuleCheck {
 public:
  RuleCheck(const KaimeParts& parts, std::int32_t runners) : p_(parts) {
    const std::int32_t field = runners >= 1 && runners <= kKaimeMaxHorse ? runners : kKaimeMaxHorse;
    brackets_ = parts.bet == KaimeBet::kWakuren;
    // Brackets can't outnumber the runners: 6 runners allow brackets 1 to 6, 12 runners allow 1 to
    // 8.
    max_ = brackets_ ? std::min(field, kKaimeMaxBracket) : field;
  }

  std::string Fault() {
    if (p_.bet == KaimeBet::kNone) return "券種が読めません";
    // Win and place have no buying method, so they must leave before MethodFits, and their one
    // horse is in axis1.
    if (p_.bet == KaimeBet::kTansho || p_.bet == KaimeBet::kFukusho) return InRange({p_.axis1});
    if (!MethodFits(p_.bet, p_.method)) return "買い方「" + p_.method + "」はこの券種にありません";
    std::string fault = InRange(AllNumbers());
    if (fault.empty()) fault = Repeats();
    // Catches lists that are valid but too short, such as a one-horse box, a trio wheel on one
    // axis with a single partner, or a formation of 3 against 3.
    if (fault.empty() && KaimePoints(p_) < 1) fault = "買い目が１点もありません";
    return fault;
  }

 private:
  std::string Name() const { return brackets_ ? "枠番" : "馬番"; }

  Numbers AllNumbers() const {
    Numbers all = p_.numbers;
    const std::string& m = p_.method;
    if (m == kKaimeFormation) {
      for (const Numbers& column : p_.columns) all.insert(all.end(), column.begin(), column.end());
    } else if (m != kKaimeFutsuu && m != kKaimeBox) {
      all.push_back(p_.axis1);
      // axis2 joins only for two-axis wheels. Elsewhere it may still hold its default 0, which
      // InRange would report. The condition must stay the same as twoAxes in Repeats.
      if (m == kKaimeM2 || (m == kKaimeNagashi && KaimeThreeNumbers(p_.bet))) all.push_back(p_.axis2);
    }
    return all;
  }

  std::string InRange(const Numbers& numbers) const {
    for (std::int32_t n : numbers)
      if (n < 1 || n > max_) return Name() + std::to_string(n) + "は範囲外です";
    return {};
  }

  std::string Repeats() const {
    const std::string twice = "同じ" + Name() + "が重なっています";
    const std::string& m = p_.method;
    const Numbers& v = p_.numbers;
    if (m == kKaimeFutsuu) {
      // A bracket quinella may pair a bracket with itself.
      return Twice(v) && !brackets_ ? twice : "";
    }
    // Only repeats within a column are refused. The same number may stand in several columns,
    // since the count leaves out combinations that use it twice.
    if (m == kKaimeFormation) {
      for (const Numbers& column : p_.columns)
        if (Twice(column)) return twice;
      if (KaimeTwoNumbers(p_.bet) && !p_.columns[2].empty()) return "２着までの券種に３着の欄があります";
      return {};
    }
    if (Twice(v)) return twice;
    if (m == kKaimeBox) return {};
    // "１" passes for both methods; "２" passes for the plain wheel but not for the multi wheel,
    // whose first alternative is already true.
    if (p_.bet == KaimeBet::kUmatan && p_.place != "１" && (m == kKaimeMulti || p_.place != "２"))
      return "着順の指定「" + p_.place + "」が読めません";
    const bool twoAxes = m == kKaimeM2 || (m == kKaimeNagashi && KaimeThreeNumbers(p_.bet));
    if (twoAxes && p_.axis1 == p_.axis2) return twice;
    // A bracket wheel may pair the axis bracket with itself.
    if (!brackets_ && (Holds(v, p_.axis1) || (twoAxes && Holds(v, p_.axis2)))) return twice;
    return {};
  }

  // Held by reference, so the parts must outlive the checker; KaimeRuleFault uses it within a
  // single expression.
  const KaimeParts& p_;
  bool brackets_ = false;
  std::int32_t max_ = kKaimeMaxHorse;
};

}  // namespace

std::string KaimeRuleFault(const KaimeParts& parts, std::int32_t runners) { return RuleCheck(parts, runners).Fault(); }

std::optional<std::int32_t> KaimeStakeUnits(std::string_view line) {
  // The empty test must come before line[0] is read. The length limit keeps the value at 99999 or
  // less, so the sum below can't overflow, and the zero test refuses "0" as well as "007".
  if (line.empty() || line.size() > 5 || line[0] == '0') return std::nullopt;
  std::int32_t value = 0;
  for (char c : line) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace tavrin
