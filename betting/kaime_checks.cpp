/*
 * Turns the stake field's text into a number and refuses input that the ticket list cannot take.
 * KaimeStakeValue is the one parser; the check and the final stake both rest on it. The Check
 * functions return true for a refusal, after showing their message.
 */
#include "betting/kaime_checks.h"

#include "core/message_windows.h"
#include "core/settings.h"

namespace tavrin {
namespace {

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::optional<std::int32_t> KaimeStakeValue(const std::string& text) {
  const std::string t = Trimmed(text);
  // Five characters at most keep v at 99999 or less. Leading zeros count towards them: "00012"
  // reads as 12, "000012" is refused.
  if (t.empty() || t.size() > 5) return std::nullopt;
  std::int32_t v = 0;
  for (char ch : t) {
    if (ch < '0' || ch > '9') return std::nullopt;
    v = v * 10 + (ch - '0');
  }
  if (v < 1 || v > kKaimeStakeMax) return std::nullopt;
  return v;
}

bool KaimeStakeBlank(const std::string& text) { return Trimmed(text).empty(); }

std::int32_t KaimeStakeOf(const std::string& text) {
  if (auto v = KaimeStakeValue(text)) return *v;
  if (auto v = KaimeStakeValue(KaimeTanka)) return *v;
  return 1;
}

bool CheckKaimeStake(const std::string& text) {
  // A blank field passes, because KaimeStakeOf then supplies the default stake.
  if (KaimeStakeBlank(text) || KaimeStakeValue(text)) return false;
  ShowMessage({"金額欄が「0」か、数字以外の文字が", "入力されています。修正してください。"});
  return true;
}

bool CheckKaimeLimit(std::int64_t lines, std::int64_t adding) {
  if (lines >= kKaimeLineLimit) {
    ShowMessage({"すでに30000行以上の買い目が入力されています。", "１つのレースに、これ以上は入力できません。",
                 "流しやボックスをご利用ください。"});
    return true;
  }
  // Reaching the limit exactly is allowed: 29990 lines take 10 more, but not 11.
  if (lines + adding > kKaimeLineLimit) {
    ShowMessage({"この買い目を加えると30000行を超えます。", "１つのレースに、これ以上は入力できません。",
                 "流しやボックスをご利用ください。"});
    return true;
  }
  return false;
}

bool CheckWakurenLimit(std::int64_t lines, std::int64_t /*adding*/) {
  if (lines < kWakurenLineLimit) return false;
  ShowMessage({"すでに30000通りの買い目が入力されています。", "１つのレースに、これ以上は入力できません。",
               "流しやボックスをご利用ください。"});
  return true;
}

}  // namespace tavrin
