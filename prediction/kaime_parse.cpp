/*
 * Takes a ticket string apart: the bet type first, then the method and the two-digit fields at
 * fixed byte positions, then the checks of length and rules. One FieldReader carries the first
 * failure and the furthest byte asked for through ReadBody, which picks the field layout by
 * method. Reading goes on after a failure, so the parts count only once ok() has been asked after
 * End.
 */
#include "prediction/kaime_parse.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "prediction/kaime_rules.h"

namespace tavrin {

namespace {

// Reads the two-digit fields of a KaimeString from a byte position on; the
// first failure keeps its message.
class FieldReader {
 public:
  // Keeps a reference, so the string must outlive the reader.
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
    // After a failure the count is 0, so that the loops and offsets built on it add nothing.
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
    // The place stays text here and passes no digit check; the size test keeps substr from
    // throwing on a short string.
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
    // With counts 1, 2 and 3 the columns start at bytes 14, 16 and 20, and the text must end at
    // 26.
    const std::int32_t a = in.Count(8), b = in.Count(10), c = in.Count(12);
    parts.columns[0] = in.Numbers(14, a);
    parts.columns[1] = in.Numbers(14 + 2 * static_cast<size_t>(a), b);
    parts.columns[2] = in.Numbers(14 + 2 * static_cast<size_t>(a + b), c);
  }
}

}  // namespace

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
  // 8 is the floor for a body of which no field was read; a single number at byte 6 ends there
  // too.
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

}  // namespace tavrin
